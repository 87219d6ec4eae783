/*
 * Builds the e-exam statistics page: a range field, a colleges button that opens a multi-select
 * dialog, and a three-column table following EExamStatsLoaded, with a totals row added on export.
 * The colleges load on the first event-loop pass after construction. Until then the button shows a
 * loading text and ignores clicks. Choosing a range or colleges marks the frame searched and calls
 * search at once. That sends nullopt, not an empty list, when no college is chosen.
 */
#include "features/reports/presentation/views/e_exam_statistics_report_page.h"

#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/dialogs/college_multi_select_dialog.h"
#include "app/widgets/common_texts.h"
#include "app/widgets/labelled_button.h"
#include "features/accounts/presentation/state/auth_cubit.h"
#include "features/reports/presentation/state/report_formats.h"
#include "features/reports/presentation/state/reports_cubit.h"
#include "features/reports/presentation/views/report_page_frame.h"
#include "features/reports/presentation/views/report_range_field.h"
#include "features/reports/presentation/views/report_texts.h"

using namespace Qt::StringLiterals;
using namespace report_formats;

// Unlike the other pages, notSearched is left empty and a separate beforeFirstSearch hint is
// given.
EExamStatisticsReportPage::EExamStatisticsReportPage(ReportsCubit& reports, AuthCubit& auth, QWidget* parent)
    : QWidget(parent), m_reports(reports), m_auth(auth),
      m_frame(new ReportPageFrame(
          {.idle = u"الرجاء تحديد النطاق الزمني والكليات ثم الضغط على بحث"_s,
           .notSearched = {},
           .empty = u"لا توجد إحصائيات للاختبارات الإلكترونية في النطاق المحدد"_s,
           .beforeFirstSearch = u"الرجاء تحديد النطاق الزمني والكليات (اختياري) ثم الضغط على \"بحث وعرض\""_s},
          this)),
      m_range(new ReportRangeField(this)),
      m_collegesField(labelledButton(collegesText(true, 0, 0), u"arrow_drop_down"_s, u"field"_s, this))
{
    setObjectName(u"eExamStatisticsReportPage"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);
    m_collegesField->setObjectName(u"collegesField"_s);
    m_frame->addFilter(ReportTexts::rangeCaption, m_range);
    m_frame->addFilter(u"الكليات المستهدفة"_s, m_collegesField);
    connect(m_range, &ReportRangeField::clicked, this, &EExamStatisticsReportPage::pickRange);
    connect(m_collegesField, &QPushButton::clicked, this, &EExamStatisticsReportPage::pickColleges);
    connect(m_frame, &ReportPageFrame::searchRequested, this, &EExamStatisticsReportPage::search);
    // The zero-delay timer moves the repository read out of the constructor and onto the event
    // loop. A failed read leaves an empty list, and the button then reads 'all colleges'.
    QTimer::singleShot(0, this, [this] {
        Result<std::vector<College>> loaded = m_reports.colleges();
        m_colleges = loaded ? std::move(*loaded) : std::vector<College>{};
        m_loadingColleges = false;
        showColleges();
    });

    using Item = EExamStatItem;
    auto* model = new RowTableModel<Item>(
        {
            {.title = u"الكلية"_s,
             .text = [](const Item& i) { return i.collegeName; },
             .width = 3,
             .weight = QFont::DemiBold},
            {.title = u"عدد المقررات"_s,
             .text = [](const Item& i) { return QString::number(i.courseCount); },
             .alignment = Qt::AlignCenter},
            {.title = u"إجمالي الطلاب"_s,
             .text = [](const Item& i) { return QString::number(i.studentCount); },
             .alignment = Qt::AlignCenter},
        },
        this);
    m_frame->follow<EExamStatsLoaded, Item>(
        reports, model, [](const std::vector<Item>&) { return u"إحصائيات الاختبارات الإلكترونية المنعقدة"_s; },
        {.fileName = u"e_exam_statistics"_s,
         .printTitle = u"بيان إحصائي بالاختبارات الإلكترونية"_s,
         .copyMessage = u"تم نسخ الإحصائيات الإلكترونية"_s,
         .headers = {u"#"_s, u"الكلية"_s, u"عدد المقررات"_s, u"عدد الطلاب"_s},
         .cells = [](const Item& i) -> QStringList {
             return {i.collegeName, QString::number(i.courseCount), QString::number(i.studentCount)};
         },
         .closingRow = &eExamTotalsRow});
}

// Loading wins over any counts. For example, 2 chosen of 7 gives 'محدد (2) من 7 كليات', and 0
// chosen gives the all-colleges text.
QString EExamStatisticsReportPage::collegesText(bool loading, qsizetype selected, qsizetype colleges)
{
    if (loading)
        return u"جاري التحميل..."_s;
    if (selected >= 1)
        return u"محدد (%1) من %2 كليات"_s.arg(selected).arg(colleges);
    return CommonTexts::allColleges;
}

void EExamStatisticsReportPage::showColleges()
{
    // The total shown is the number of loaded colleges, not of selected ids.
    m_collegesField->setText(
        collegesText(m_loadingColleges, m_selectedCollegeIds.size(), qsizetype(m_colleges.size())));
}

void EExamStatisticsReportPage::search()
{
    // An empty selection becomes nullopt, so the use case never receives an empty id list from
    // this page.
    if (const auto* signedIn = std::get_if<Authenticated>(&m_auth.state()))
        m_reports.loadEExamStats(signedIn->user, m_range->startDate(), m_range->endDate(),
                                 m_selectedCollegeIds.isEmpty() ? std::nullopt : std::optional(m_selectedCollegeIds));
}

// A chosen range is stored and searched at once. A cancel with no range set changes nothing.
void EExamStatisticsReportPage::pickRange()
{
    m_range->pick([this](std::optional<DateRange> range) {
        // Closing without a range clears a set range and searches all dates.
        if (!range && !m_range->range())
            return;
        // range is either a new range or nullopt clearing the set one. Both lead to a search.
        m_range->setRange(range);
        // The frame is marked searched before the load, as if the search button had been pressed.
        m_frame->markSearched();
        search();
    });
}

void EExamStatisticsReportPage::pickColleges()
{
    // Clicks are ignored until the deferred college read has finished.
    if (m_loadingColleges)
        return;
    CollegeMultiSelectDialog::ask(
        this, idsAndNames(m_colleges), m_selectedCollegeIds,
        [this](std::optional<QStringList> ids) {
            // A dialog that returns nullopt empties the selection, which means all colleges, and
            // the search still runs.
            m_selectedCollegeIds = ids.value_or(QStringList());
            showColleges();
            m_frame->markSearched();
            search();
        },
        CollegeMultiSelectDialog::Kind::AllCollegesBox);
}
