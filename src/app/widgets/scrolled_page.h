#pragma once

#include <QWidget>

class PageBar;
class QHBoxLayout;
class QScrollArea;
class QVBoxLayout;

// A page of one column of cards: the page bar over a scrolling body. With a maximum width the
// column stays that wide and centred on a wide window and takes the whole width of a narrow one.
// A page of cards derives from it, adds its cards to column() and its buttons to bar().
class ScrolledPage : public QWidget {
    Q_OBJECT
public:
    ScrolledPage(const QString& title, QWidget* parent);

    [[nodiscard]] PageBar* bar() const { return m_bar; }
    [[nodiscard]] QVBoxLayout* column() const { return m_column; }
    // The parent of the column's cards: a card made elsewhere and moved there is styled again.
    [[nodiscard]] QWidget* columnWidget() const { return m_columnWidget; }
    // Once, while the page is built.
    void setMaximumColumnWidth(int width);

private:
    PageBar* m_bar;
    QScrollArea* m_scroll;
    QHBoxLayout* m_bodyRow;
    QWidget* m_columnWidget;
    QVBoxLayout* m_column;
};
