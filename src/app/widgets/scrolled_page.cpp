#include "app/widgets/scrolled_page.h"

#include <QScrollArea>
#include <QVBoxLayout>

#include "app/widgets/page_bar.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int pageMargin = 24;

} // namespace

ScrolledPage::ScrolledPage(const QString& title, QWidget* parent)
    : QWidget(parent), m_bar(new PageBar(title, this)), m_scroll(new QScrollArea(this))
{
    auto* body = new QWidget;
    body->setObjectName(u"scrolledPageBody"_s);
    body->setProperty("surfaceRole", u"pageBody"_s);
    m_column = new QVBoxLayout(body);
    m_column->setContentsMargins(pageMargin, pageMargin, pageMargin, pageMargin);
    m_column->setSpacing(16);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidget(body);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_bar);
    layout->addWidget(m_scroll, 1);
}

void ScrolledPage::setMaximumColumnWidth(int width)
{
    m_maximumColumnWidth = width;
    placeColumn();
}

void ScrolledPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeColumn();
}

// The side margins grow with the window so that the column keeps its width in the middle.
void ScrolledPage::placeColumn()
{
    if (m_maximumColumnWidth <= 0)
        return;
    const int available = m_scroll->viewport()->width();
    const int side = std::max(pageMargin, (available - m_maximumColumnWidth) / 2);
    m_column->setContentsMargins(side, pageMargin, side, pageMargin);
}
