/*
 * Builds the college distribution page: a ReportPageFrame with one range filter, and a four-column
 * table bound to the shared ReportsCubit's CollegeDistributionLoaded states. Picking a range only
 * stores it in the field. The frame's search request then sends the signed-in user and the range
 * bounds to the cubit. The export spec repeats the table's columns, but shows the share with two
 * decimals instead of one.
 */
#include "features/reports/presentation/views/college_distribution_report_page.h"

#include <QVBoxLayout>

#include "features/accounts/presentation/state/auth_cubit.h"
#include "features/reports/presentation/state/report_formats.h"
#include "features/reports/presentation/views/report_page_frame.h"
#include "features/reports/presentation/views/report_range_field.h"
#include "features/reports/presentation/views/report_texts.h"

using namespace Qt::StringLiterals;
using namespace report_formats;

// The frame's idle, not-searched and empty texts are the shared report texts.
CollegeDistributionReportPage::CollegeDistributionReportPage(ReportsCubit& reports, AuthCubit& auth, QWidget* parent)
    : QWidget(parent), m_reports(reports), m_auth(auth),
      m_frame(new ReportPageFrame({ReportTexts::idle, ReportTexts::notSearched, ReportTexts::emptyRange}, this)),
      m_range(new ReportRangeField(this))
{
    setObjectName(u"collegeDistributionReportPage"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);
    m_frame->addFilter(ReportTexts::rangeCaption, m_range);
    // Clicking the range field opens the picker, and its answer comes back through the callback.
    connect(m_range, &ReportRangeField::clicked, this, [this] {
        m_range->pick([this](std::optional<DateRange> range) {
            // A cancelled pick gives nullopt and keeps the current range. No search runs until the
            // frame requests one.
            if (range)
                m_range->setRange(range);
        });
    });
    connect(m_frame, &ReportPageFrame::searchRequested, this, &CollegeDistributionReportPage::search);

    using Item = CollegeDistributionItem;
    auto* model = new RowTableModel<Item>(
        {
            {.title = u"الكلية"_s,
             .text = [](const Item& i) { return i.collegeName; },
             .width = 3,
             .weight = QFont::DemiBold},
            {.title = u"عدد الامتحانات"_s, .text = [](const Item& i) { return QString::number(i.examCount); }},
            {.title = u"عدد الطلاب"_s, .text = [](const Item& i) { return QString::number(i.studentCount); }},
            {.title = u"الحصة النسبية"_s,
             .text = [](const Item& i) { return percentText(i.percentage * 100.0, 1); },
             .width = 2,
             .kind = CellKind::Progress,
             .textRole = [](const Item&) { return u"primary"_s; },
             .progress = [](const Item& i) { return i.percentage; }},
        },
        this);
    // The summary ignores the rows and shows a fixed caption.
    m_frame->follow<CollegeDistributionLoaded, Item>(
        reports, model, [](const std::vector<Item>&) { return u"تحليل توزيع الأعباء بين الكليات"_s; },
        {.fileName = u"college_exam_distribution"_s,
         .printTitle = u"تقرير التوزيع الهيكلي للامتحانات"_s,
         .copyMessage = u"تم نسخ تقرير توزيع الامتحانات"_s,
         .headers = {u"#"_s, u"الكلية"_s, u"عدد الامتحانات"_s, u"عدد الطلاب"_s, u"النسبة المئوية"_s},
         .cells = [](const Item& i) -> QStringList {
             // These four cells go with five headers, and no cell is given for the '#' column
             // here.
             return {i.collegeName, QString::number(i.examCount), QString::number(i.studentCount),
                     percentText(i.percentage * 100.0, 2)};
         }});
}

void CollegeDistributionReportPage::search()
{
    // When the auth state is not Authenticated, a search request does nothing: no load runs and
    // the state stays as it was.
    if (const auto* signedIn = std::get_if<Authenticated>(&m_auth.state()))
        m_reports.loadCollegeDistribution(signedIn->user, m_range->startDate(), m_range->endDate());
}
