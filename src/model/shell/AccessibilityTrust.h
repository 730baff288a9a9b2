#pragma once

#include <QObject>

#include <optional>

namespace kelto {

class Accessibility;
class WorkPool;

// Whether the desktop lets the program read other applications' windows,
// as last read. The question may wait on a desktop service, so it is asked
// on a worker; an answer that a later question overtook is dropped.
// Main thread only.
class AccessibilityTrust : public QObject {
    Q_OBJECT

public:
    // Both outlive this object. Nothing is read until refresh().
    AccessibilityTrust(const Accessibility& accessibility, WorkPool& pool, QObject* parent = nullptr);

    // None until the first answer.
    std::optional<bool> trusted() const { return m_trusted; }
    void refresh();

Q_SIGNALS:
    void trustedChanged();

private:
    const Accessibility& m_accessibility;
    WorkPool& m_pool;
    std::optional<bool> m_trusted;
    quint64 m_generation = 0;
};

}  // namespace kelto
