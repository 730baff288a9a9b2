#pragma once

#include "platform/Pasteboard.h"

#include <QMimeData>

#include <memory>

namespace kelto {

// A clipboard in memory: every copy, by the test or the program, is one change.
class FakePasteboard : public Pasteboard {
    Q_OBJECT

public:
    bool isAvailable() const override { return true; }
    int changeCount() const override { return m_changeCount; }
    const QMimeData* content() const override { return m_content.get(); }
    void setContent(QMimeData* content) override {
        m_content.reset(content);
        Q_EMIT changed(++m_changeCount);
    }

    // What another program copies.
    void copyText(const QString& text) {
        auto* content = new QMimeData;
        content->setText(text);
        setContent(content);
    }
    void clear() { setContent(nullptr); }

private:
    std::unique_ptr<QMimeData> m_content;
    int m_changeCount = 0;
};

}  // namespace kelto
