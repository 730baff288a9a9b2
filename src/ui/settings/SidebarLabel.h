#pragma once

#include "model/settings/SettingsPage.h"

#include <QString>
#include <QWidget>

#include <optional>

class QLabel;

namespace kelto {

// One row of the settings sidebar: the page's symbol on a small notch tile,
// its title and, on the providers row while something is left to set up, an
// orange attention sign whose tooltip says what.
class SidebarLabel : public QWidget {
    Q_OBJECT

public:
    explicit SidebarLabel(SettingsPage page, QWidget* parent = nullptr);

    SettingsPage page() const { return m_page; }
    // Shows the attention sign with `text` as its tooltip, or hides it.
    void setBadge(const std::optional<QString>& text);
    std::optional<QString> badge() const { return m_badgeText; }
    // The title takes the selection's text colour while the row is chosen.
    void setSelected(bool selected);
    // A ring in the accent colour marks the row while the keyboard is on it.
    void setFocusRing(bool shown);
    bool hasFocusRing() const { return m_focusRing; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SettingsPage m_page;
    QLabel* m_title;
    QLabel* m_badge;
    std::optional<QString> m_badgeText;
    bool m_focusRing = false;
};

}  // namespace kelto
