#include "app/dialogs/responsive_dialog.h"

#include <algorithm>

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "app/dialogs/responsive_helper.h"
#include "app/dialogs/responsive_text.h"
#include "app/widgets/tab_stops.h"

namespace {

constexpr int contentMargin = 24;
constexpr int buttonBarMargin = 16;

} // namespace

ResponsiveDialog::ResponsiveDialog(const QString& title, QWidget* parent)
    : CentredDialog(parent), m_titleIcon(new QLabel(this)), m_contentArea(new QScrollArea(this))
{
    QFont bold = font();
    bold.setBold(true);
    m_title = new ResponsiveText(title, 20, bold, std::nullopt, this);
    m_title->setObjectName(QStringLiteral("dialogTitle"));
    setWindowTitle(title);

    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFixedHeight(1);
    divider->setProperty("surfaceRole", QStringLiteral("divider"));

    m_contentArea->setObjectName(QStringLiteral("dialogContentArea"));
    m_contentArea->setWidgetResizable(true);
    m_contentArea->setFrameShape(QFrame::NoFrame);
    m_contentArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_contentArea->viewport()->setBackgroundRole(QPalette::Base);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(contentMargin, contentMargin, contentMargin, contentMargin);
    m_titleIcon->setObjectName(QStringLiteral("dialogTitleIcon"));
    m_titleIcon->hide();
    titleRow->addWidget(m_titleIcon);
    titleRow->addWidget(m_title, 1);
    layout->addLayout(titleRow);
    layout->addWidget(divider);
    layout->addWidget(m_contentArea, 1);
    setFixedWidth(qRound(ResponsiveHelper::instance().dialogWidth(parent)));
}

void ResponsiveDialog::setContent(QWidget* content)
{
    content->setContentsMargins(contentMargin, contentMargin, contentMargin, contentMargin);
    m_contentArea->setWidget(content);
    content->installEventFilter(this);
}

void ResponsiveDialog::setButtonBar(QWidget* bar)
{
    m_buttonBar = bar;
    bar->setObjectName(QStringLiteral("dialogButtonBar"));
    bar->setContentsMargins(contentMargin, buttonBarMargin, contentMargin, buttonBarMargin);
    layout()->addWidget(bar);
}

void ResponsiveDialog::setDialogWidth(int width)
{
    setFixedWidth(qMin(width, ResponsiveHelper::instance().windowWidth(parentWidget())));
}

void ResponsiveDialog::setTitle(const QString& title)
{
    m_title->setText(title);
    setWindowTitle(title);
}

void ResponsiveDialog::setTitleIcon(const QPixmap& icon)
{
    m_titleIcon->setPixmap(icon);
    m_titleIcon->show();
}

// The column takes only the height it needs, up to the window's and with its frame inside the
// screen (a window as tall as a 600-pixel screen leaves its title bar no room). Wrapped lines are measured at
// the width left beside a scroll bar: one shown during an earlier layout narrows the text, and the
// lines it wraps anew would keep it shown.
void ResponsiveDialog::fitHeight()
{
    m_fitPending = false;
    QWidget* content = m_contentArea->widget();
    if (!content)
        return;
    const int textWidth = width() - m_contentArea->verticalScrollBar()->sizeHint().width();
    const int contentHeight =
        content->hasHeightForWidth() ? content->heightForWidth(textWidth) : content->sizeHint().height();
    const int bar = m_buttonBar ? m_buttonBar->sizeHint().height() : 0;
    const int needed = m_title->sizeHint().height() + 2 * contentMargin + 1 + contentHeight + 2 + bar;
    m_fittedFrame = ownFrameMargins();
    const int height = std::min({needed, windowRoomHeight(), screenRoomHeight()});
    // The dialog sizes itself: a frame the user cannot resize offers no maximising either.
    if (height != this->height() || minimumHeight() != maximumHeight())
        setFixedHeight(height);
}

// The frame is known only once the window system has drawn it, after the first fit: the dialog
// fits again within its window with the frame it got.
void ResponsiveDialog::moveEvent(QMoveEvent* event)
{
    CentredDialog::moveEvent(event);
    if (isVisible() && ownFrameMargins() != m_fittedFrame)
        fitHeight();
}

void ResponsiveDialog::showEvent(QShowEvent* event)
{
    fitHeight();
    placeButtonsAfterContent();
    CentredDialog::showEvent(event);
}

// The bar is made before the content is filled, and Tab would reach its buttons before the fields
// they act on; a row added to the content later would come after them.
void ResponsiveDialog::placeButtonsAfterContent()
{
    if (!m_buttonBar || !m_contentArea->widget() || !m_buttonBar->layout())
        return;
    const QList<QWidget*> contentStops = tabStopsIn(*m_contentArea->widget());
    QWidget* previous = contentStops.isEmpty() ? nullptr : contentStops.last();
    // The bar's layout holds its buttons in their reading order, whichever the direction.
    const QLayout& bar = *m_buttonBar->layout();
    for (int index = 0; index < bar.count(); ++index) {
        QWidget* button = bar.itemAt(index)->widget();
        if (!button || !(button->focusPolicy() & Qt::TabFocus))
            continue;
        if (previous)
            QWidget::setTabOrder(previous, button);
        previous = button;
    }
}

// Tab goes round from the bar's last button to the content's first control: the content's first
// control is the dialog's first.
void ResponsiveDialog::focusFirstControl()
{
    QWidget* first = m_contentArea->widget() ? firstTabStopIn(m_contentArea->widget()) : nullptr;
    if (first)
        first->setFocus(Qt::TabFocusReason);
    else
        CentredDialog::focusFirstControl();
}

// Lines that appear or go (an error, a preview) refit the dialog once the layout settles.
bool ResponsiveDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_contentArea->widget() && event->type() == QEvent::LayoutRequest && isVisible() && !m_fitPending) {
        m_fitPending = true;
        QTimer::singleShot(0, this, [this] {
            fitHeight();
            placeButtonsAfterContent();
        });
    }
    return CentredDialog::eventFilter(watched, event);
}
