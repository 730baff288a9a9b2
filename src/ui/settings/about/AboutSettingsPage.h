#pragma once

#include <QWidget>

namespace kelto {

// The settings page that presents the program: its mark, name, version and
// a sentence on what it does, then the details of this build and the system
// it runs on. Everything is read from the running program when the page is
// made; the page has no settings.
class AboutSettingsPage : public QWidget {
    Q_OBJECT

public:
    explicit AboutSettingsPage(QWidget* parent = nullptr);

    // The program's version, "–" when it has none.
    static QString version();
    // The build's name as the build system knew it, "–" when it knew none.
    static QString build();
    // The application's id, its desktop file's name; "–" when it has none.
    static QString applicationId();

private:
    QWidget* makePresentation();
    QWidget* makeDetails();
};

}  // namespace kelto
