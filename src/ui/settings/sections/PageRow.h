#pragma once

#include "model/pages/NotchPage.h"

#include <QWidget>

class QToolButton;

namespace kelto {

class NotchPages;

// One page of the card in the settings list: a symbol (a house for the
// first page, else its first widget's), its title and its widgets, its
// Ctrl-digit, and buttons that move it left or right or remove it.
class PageRow : public QWidget {
    Q_OBJECT

public:
    // `index` counts from 0; `count` is the number of pages.
    PageRow(const NotchPage& page, int index, int count, NotchPages& store, QWidget* parent = nullptr);

    QString symbolName() const { return m_symbol; }
    QString title() const { return m_title; }
    QString widgetLine() const { return m_widgets; }
    QToolButton* upButton() const { return m_up; }
    QToolButton* downButton() const { return m_down; }
    QToolButton* removeButton() const { return m_remove; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QToolButton* makeButton(const QString& symbol, const QString& accessibleName, const QString& help);

    QString m_symbol;
    QString m_title;
    QString m_widgets;
    QToolButton* m_up = nullptr;
    QToolButton* m_down = nullptr;
    QToolButton* m_remove = nullptr;
};

}  // namespace kelto
