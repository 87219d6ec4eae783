/*
 * Builds a page with a fixed bar above a scroll area whose body holds one vertical column of cards
 * inside a margined horizontal row. The scroll area resizes the body to its own width, and the
 * column's stretch of 1000 against the two side stretches that setMaximumColumnWidth adds keeps
 * the capped column centred.
 */
#include "app/widgets/scrolled_page.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/widgets/body_sized_first.h"
#include "app/widgets/page_bar.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int pageMargin = 24;
// Against the stretches beside it, the column takes nearly all of a narrow window.
constexpr int columnStretch = 1000;

} // namespace

ScrolledPage::ScrolledPage(const QString& title, QWidget* parent)
    : QWidget(parent), m_bar(new PageBar(title, this)), m_scroll(new QScrollArea(this))
{
    auto* body = new QWidget;
    body->setObjectName(u"scrolledPageBody"_s);
    body->setProperty("surfaceRole", u"pageBody"_s);
    m_columnWidget = new QWidget(body);
    m_column = new QVBoxLayout(m_columnWidget);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(16);
    m_bodyRow = new QHBoxLayout(body);
    m_bodyRow->setContentsMargins(pageMargin, pageMargin, pageMargin, pageMargin);
    // The stretch factor only matters once stretches stand beside it; alone, the column takes the
    // whole row.
    m_bodyRow->addWidget(m_columnWidget, columnStretch);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidget(body);
    sizeBodyFirst(m_scroll);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_bar);
    // Stretch 1 gives the scroll area all the height the bar leaves.
    layout->addWidget(m_scroll, 1);
}

void ScrolledPage::setMaximumColumnWidth(int width)
{
    m_columnWidget->setMaximumWidth(width);
    m_bodyRow->insertStretch(0, 1);
    m_bodyRow->addStretch(1);
}
