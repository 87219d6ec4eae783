/*
 * Draws the overview's range bar: three chips and a period button built from labels, all in one
 * row inside a horizontal scroll area of fixed height. The bar only emits a request signal when
 * something is clicked. Its owner works out the new range and calls setRange, which marks the
 * matching chips and writes the period text. naturalWidth gives the row's unscrolled width, so the
 * owner can lay the bar out before it would need to scroll.
 */
#include "features/exams/presentation/views/overview_range_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"
#include "app/theme/style_role.h"
#include "features/exams/presentation/state/exam_list_period.h"
#include "features/exams/presentation/state/overview_period.h"

using namespace Qt::StringLiterals;

namespace {

// Shared by the chips' icons and the period button's icons, so they all line up at one size.
constexpr int chipIconSize = 20;

// A raised chip whose icon turns white with its text while it is selected.
QPushButton* rangeChip(const QString& text, const QString& icon, const QString& objectName, QWidget* parent)
{
    auto* chip = new QPushButton(text, parent);
    chip->setObjectName(objectName);
    // The style sheet matches on buttonKind. The icon name is stored on the chip so that
    // setSelected can repaint the icon later in another colour.
    chip->setProperty("buttonKind", u"chip"_s);
    chip->setProperty("iconName", icon);
    chip->setCursor(Qt::PointingHandCursor);
    return chip;
}

void setSelected(QPushButton* chip, bool selected)
{
    // The icon is drawn again at each call, in the on-primary colour when selected and the primary
    // colour otherwise, to match the chip's text.
    const QColor iconColor = selected ? AppTheme::onPrimary : AppTheme::primary;
    chip->setIcon(materialIcon(chip->property("iconName").toString(), iconColor, chipIconSize));
    setStyleRole(chip, "selected", selected);
}

QLabel* rangeIcon(QStringView icon, QStringView role, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setPixmap(materialPixmap(icon, AppTheme::roleColor(role), chipIconSize));
    // The icon lets clicks through to the period button underneath it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

OverviewRangeBar::OverviewRangeBar(QWidget* parent)
    : QWidget(parent), m_today(rangeChip(u"اختبارات اليوم"_s, u"today"_s, u"todayChip"_s, this)),
      m_week(rangeChip(u"اختبارات هذا الأسبوع"_s, u"view_week"_s, u"weekChip"_s, this)),
      m_month(rangeChip(u"اختبارات هذا الشهر"_s, u"calendar_month"_s, u"monthChip"_s, this))
{
    // The period button has no text of its own: its icon, text and drop-down arrow are child
    // labels placed by a layout, so the label m_period can be rewritten without touching the
    // button.
    auto* period = new QPushButton(this);
    period->setObjectName(u"periodButton"_s);
    period->setProperty("buttonKind", u"periodPicker"_s);
    period->setCursor(Qt::PointingHandCursor);
    auto* periodLayout = new QHBoxLayout(period);
    // A button does not size itself by its layout; the layout holds it at least as large as the text.
    periodLayout->setSizeConstraint(QLayout::SetMinimumSize);
    periodLayout->setContentsMargins(16, 8, 12, 8);
    periodLayout->setSpacing(8);
    periodLayout->addWidget(rangeIcon(u"date_range", u"primary", period));
    periodLayout->addSpacing(4);
    m_period = new QLabel(period);
    m_period->setObjectName(u"periodText"_s);
    m_period->setProperty("textRole", u"strong"_s);
    m_period->setAttribute(Qt::WA_TransparentForMouseEvents);
    periodLayout->addWidget(m_period);
    periodLayout->addWidget(rangeIcon(u"arrow_drop_down", u"textVariant", period));

    // The chips and the period scroll sideways when the window is too narrow for them.
    auto* row = m_row = new QWidget;
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(12);
    // The chips were created as children of the bar itself and are moved into the row, so they
    // scroll together with the period button.
    for (QPushButton* chip : {m_today, m_week, m_month}) {
        chip->setParent(row);
        rowLayout->addWidget(chip);
    }
    rowLayout->addSpacing(4);
    period->setParent(row);
    rowLayout->addWidget(period);
    rowLayout->addStretch(1);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(u"rangeBarScroll"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setWidget(row);
    // The height leaves room for the horizontal scroll bar, so a scroll bar that appears on a
    // narrow window never covers the chips.
    scroll->setFixedHeight(row->sizeHint().height() + scroll->horizontalScrollBar()->sizeHint().height());
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);

    connect(m_today, &QPushButton::clicked, this, &OverviewRangeBar::todayRequested);
    connect(m_week, &QPushButton::clicked, this, &OverviewRangeBar::thisWeekRequested);
    connect(m_month, &QPushButton::clicked, this, &OverviewRangeBar::thisMonthRequested);
    connect(period, &QPushButton::clicked, this, &OverviewRangeBar::customRequested);
}

// Every chip's state is set again on each call, so a chip that matched the previous range is
// cleared once the range no longer matches it.
void OverviewRangeBar::setRange(const DateRange& range, const QDate& today)
{
    setSelected(m_today, overview_period::isToday(range, today));
    setSelected(m_week, overview_period::isThisWeek(range, today));
    // The month chip is judged by whether the range spans whole months, not by today's date.
    setSelected(m_month, overview_period::isWholeMonths(range));
    m_period->setText(u"الفترة: "_s + ExamListPeriod::shownText(range));
    // The period's button is drawn by its labels: it reads the period.
    m_period->parentWidget()->setAccessibleName(m_period->text());
}

// The row's size hint is the width it needs with nothing squeezed, whatever the scroll area
// currently shows.
int OverviewRangeBar::naturalWidth() const
{
    return m_row->sizeHint().width();
}
