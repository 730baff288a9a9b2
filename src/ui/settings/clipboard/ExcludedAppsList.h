#pragma once

#include <QStringList>
#include <QWidget>

namespace kelto {

class AppDirectory;

// The applications whose copies are never read, one row each with a button
// that removes it. Its value is the list of desktop-file ids; the user
// changes it by adding and removing applications.
class ExcludedAppsList : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QStringList apps READ apps WRITE setApps NOTIFY appsChanged USER true)

public:
    // `apps` names and draws installed applications; without it every row
    // shows its id.
    explicit ExcludedAppsList(const AppDirectory* apps, QWidget* parent = nullptr);

    QStringList apps() const { return m_ids; }
    void setApps(const QStringList& ids);
    // Appends the applications described by `desktopFiles` that are not
    // listed yet, in order.
    void addApps(const QStringList& desktopFiles);
    void removeApp(const QString& appId);

Q_SIGNALS:
    // The user added or removed an application.
    void appsChanged(const QStringList& ids);

private:
    QWidget* makeRow(const QString& appId);
    void choose(const QStringList& ids);
    void showApps();

    const AppDirectory* m_directory;
    QStringList m_ids;
};

}  // namespace kelto
