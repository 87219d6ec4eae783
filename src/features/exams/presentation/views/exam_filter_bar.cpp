/*
 * Builds the exam page's filter row and turns its widgets into four signals: period chip, college
 * selector and refresh clicks, plus search text changes. The page pushes back what it holds
 * through setPeriod and setColleges, which set the period text and a summary of the chosen
 * colleges. The bar itself keeps no filter value beyond the text in its search field.
 */
#include "features/exams/presentation/views/exam_filter_bar.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"
#include "app/theme/style_role.h"
#include "app/widgets/common_texts.h"
#include "app/widgets/labelled_button.h"
#include "app/widgets/stored_text_label.h"
#include "features/exams/presentation/state/exam_list_period.h"

using namespace Qt::StringLiterals;

ExamFilterBar::ExamFilterBar(QWidget* parent)
    : QWidget(parent), m_period(labelledButton({}, u"date_range"_s, u"field"_s, this)),
      m_collegeSelector(new QPushButton(this)), m_collegeLabel(new StoredTextLabel(m_collegeSelector)),
      m_search(new QLineEdit(this))
{
    setObjectName(u"examFilterBar"_s);
    m_period->setObjectName(u"periodChip"_s);
    connect(m_period, &QPushButton::clicked, this, &ExamFilterBar::pickPeriodRequested);

    m_collegeSelector->setObjectName(u"collegeSelector"_s);
    m_collegeSelector->setProperty("buttonKind", u"field"_s);
    m_collegeSelector->setCursor(Qt::PointingHandCursor);
    // The width stays fixed whether the label holds one name or a count. setColleges puts the full
    // label in the tooltip.
    m_collegeSelector->setFixedWidth(collegeSelectorWidth);
    m_collegeLabel->setObjectName(u"collegeSelectorLabel"_s);
    auto* arrow = new QLabel(m_collegeSelector);
    arrow->setPixmap(materialPixmap(u"arrow_drop_down", AppTheme::grey, 24));
    auto* selectorLayout = new QHBoxLayout(m_collegeSelector);
    selectorLayout->setContentsMargins(12, 0, 4, 0);
    selectorLayout->addWidget(m_collegeLabel, 1);
    selectorLayout->addWidget(arrow);
    connect(m_collegeSelector, &QPushButton::clicked, this, &ExamFilterBar::chooseCollegesRequested);

    m_search->setObjectName(u"examSearchField"_s);
    m_search->setPlaceholderText(u"بحث باسم المادة أو الكلية..."_s);
    m_search->addAction(materialIcon(u"search", AppTheme::grey), QLineEdit::LeadingPosition);
    m_search->setClearButtonEnabled(true);
    m_search->setProperty("fieldShape", u"compact"_s);
    // Every change, typed or cleared, goes out at once as searchChanged. The bar does no delaying
    // of its own.
    connect(m_search, &QLineEdit::textChanged, this, &ExamFilterBar::searchChanged);

    auto* refresh = new QToolButton(this);
    refresh->setObjectName(u"refreshButton"_s);
    refresh->setIcon(materialIcon(u"refresh", AppTheme::primary));
    refresh->setToolTip(CommonTexts::update);
    connect(refresh, &QToolButton::clicked, this, &ExamFilterBar::refreshRequested);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(m_period);
    layout->addWidget(m_collegeSelector);
    layout->addWidget(m_search, 1);
    layout->addWidget(refresh);
    // Starts with no selection, so the label shows the all-colleges text in the muted role before
    // the page calls setColleges.
    setColleges(std::nullopt, {});
}

void ExamFilterBar::setPeriod(const DateRange& period)
{
    m_period->setText(ExamListPeriod::shownText(period));
}

QString ExamFilterBar::collegeLabel(const std::optional<QStringList>& selectedIds, const std::vector<College>& colleges)
{
    // An empty list counts as no selection, the same as nullopt.
    if (!selectedIds || selectedIds->isEmpty())
        return CommonTexts::allColleges;
    // Two or more ids show a count, so three ids give "3" followed by the suffix.
    if (selectedIds->size() > 1)
        return QString::number(selectedIds->size()) + u" كليات محددة"_s;
    const auto college = std::ranges::find_if(colleges, [&](const College& c) { return c.id == selectedIds->front(); });
    // A single id with no match among colleges shows the id itself, for example when colleges is
    // empty.
    return college != colleges.end() ? college->name.text() : selectedIds->front();
}

void ExamFilterBar::setColleges(const std::optional<QStringList>& selectedIds, const std::vector<College>& colleges)
{
    m_collegeLabel->setStoredText(collegeLabel(selectedIds, colleges));
    m_collegeLabel->setToolTip(m_collegeLabel->storedText());
    // The selector is drawn by its labels: it reads the colleges chosen.
    m_collegeSelector->setAccessibleName(m_collegeLabel->storedText());
    // An empty role clears the muted look once any college is chosen.
    setStyleRole(m_collegeLabel, "textRole", selectedIds && !selectedIds->isEmpty() ? u""_s : u"muted"_s);
}

void ExamFilterBar::clearSearch()
{
    // QLineEdit::clear emits textChanged, so searchChanged also reports the empty text.
    m_search->clear();
}

QString ExamFilterBar::searchText() const
{
    return m_search->text();
}
