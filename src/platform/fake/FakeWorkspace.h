#pragma once

#include "platform/Workspace.h"

#include <QList>

namespace kelto {

// Records what was opened and revealed. URLs the workspace refuses never
// reach it, exactly as they never reach the desktop.
class FakeWorkspace : public Workspace {
public:
    bool openFile(const QString& path) override {
        m_openedFiles << path;
        return true;
    }
    void revealFiles(const QStringList& paths) override { m_revealed << paths; }
    void previewFiles(const QStringList& paths) override { m_previewed << paths; }

    QList<QUrl> openedUrls() const { return m_openedUrls; }
    QStringList openedFiles() const { return m_openedFiles; }
    // One entry per call.
    QList<QStringList> revealed() const { return m_revealed; }
    QList<QStringList> previewed() const { return m_previewed; }

protected:
    bool openPermittedUrl(const QUrl& url) override {
        m_openedUrls << url;
        return true;
    }

private:
    QList<QUrl> m_openedUrls;
    QStringList m_openedFiles;
    QList<QStringList> m_revealed;
    QList<QStringList> m_previewed;
};

}  // namespace kelto
