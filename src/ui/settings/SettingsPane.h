#pragma once

#include "model/settings/SettingsPage.h"

#include <QScrollArea>

namespace kelto {

// One settings page as the window shows it: the page's header, then its
// sections, scrolling as a whole. The pane owns the page's content; the
// window makes a new pane each time a page is shown, so what a page holds
// while it is shown (a question asked, a half-typed text, the scroll
// position) starts afresh on the next visit.
class SettingsPane : public QScrollArea {
    Q_OBJECT

public:
    // `content` is the page's own view; the pane takes it over.
    SettingsPane(SettingsPage page, QWidget* content, QWidget* parent = nullptr);

    SettingsPage page() const { return m_page; }
    QWidget* content() const { return m_content; }

private:
    SettingsPage m_page;
    QWidget* m_content;
};

}  // namespace kelto
