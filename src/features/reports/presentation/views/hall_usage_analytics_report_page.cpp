/*
 * Builds the hall usage page: range and college filters, added with weights 2 and 1, and a
 * five-column table following HallAnalyticsLoaded. Picking a range only stores it, and the frame's
 * search request runs search. avgUtilization is read as a percentage from 0 to 100. It is shown as
 * text with one decimal, divided by 100 for the density bar, and passed whole to densityRole for
 * the bar's colour role.
 */
#include "features/reports/presentation/views/hall_usage_analytics_report_page.h"

#include <QVBoxLayout>

#include "features/accounts/presentation/state/auth_cubit.h"
#include "features/reports/presentation/state/report_formats.h"
#include "features/reports/presentation/views/report_college_field.h"
#include "features/reports/presentation/views/report_page_frame.h"
#include "features/reports/presentation/views/report_range_field.h"
#include "features/reports/presentation/views/report_texts.h"

using namespace Qt::StringLiterals;
using namespace report_formats;

HallUsageAnalyticsReportPage::HallUsageAnalyticsReportPage(ReportsCubit& reports, AuthCubit& auth, QWidget* parent)
    : QWidget(parent), m_reports(reports), m_auth(auth),
      m_frame(new ReportPageFrame({ReportTexts::idle, ReportTexts::notSearched, ReportTexts::emptyRange}, this)),
      m_range(new ReportRangeField(this)), m_college(new ReportCollegeField(this))
{
    setObjectName(u"hallUsageAnalyticsReportPage"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);
    m_frame->addFilter(ReportTexts::rangeCaption, m_range, 2);
    m_frame->addFilter(ReportTexts::collegeCaption, m_college, 1);
    // The college choices come from the same cubit that runs the report.
    m_college->loadFrom(reports);
    connect(m_range, &ReportRangeField::clicked, this, [this] {
        m_range->pick([this](std::optional<DateRange> range) {
            // A cancelled pick keeps the current range. No search runs here.
            if (range)
                m_range->setRange(range);
        });
    });
    connect(m_frame, &ReportPageFrame::searchRequested, this, &HallUsageAnalyticsReportPage::search);

    using Item = HallAnalyticsItem;
    auto* model = new RowTableModel<Item>(
        {
            {.title = u"القاعة"_s,
             .text = [](const Item& i) { return i.hallName; },
             .width = 2,
             .weight = QFont::DemiBold},
            {.title = u"إجمالي الامتحانات"_s, .text = [](const Item& i) { return QString::number(i.totalExams); }},
            {.title = u"إجمالي الطلاب"_s, .text = [](const Item& i) { return QString::number(i.totalStudents); }},
            {.title = u"نسبة الإشغال"_s, .text = [](const Item& i) { return percentText(i.avgUtilization, 1); }},
            {.title = u"الكثافة"_s,
             .width = 2,
             .kind = CellKind::Progress,
             .textRole = [](const Item& i) { return densityRole(i.avgUtilization); },
             .progress = [](const Item& i) { return i.avgUtilization / 100.0; }},
        },
        this);
    m_frame->follow<HallAnalyticsLoaded, Item>(
        reports, model,
        [](const std::vector<Item>& items) { return u"إجمالي القاعات: "_s + QString::number(items.size()); },
        {.fileName = u"hall_usage_analytics"_s,
         .printTitle = u"تقرير الاستخدام الشامل للقاعات"_s,
         .copyMessage = u"تم نسخ تقرير استخدام القاعات"_s,
         .headers = {u"#"_s, u"القاعة"_s, u"إجمالي الامتحانات"_s, u"إجمالي الطلاب"_s, u"متوسط الإشغال"_s},
         .cells = [](const Item& i) -> QStringList {
             // The export shows the average with two decimals, where the table shows one.
             return {i.hallName, QString::number(i.totalExams), QString::number(i.totalStudents),
                     percentText(i.avgUtilization, 2)};
         }});
}

void HallUsageAnalyticsReportPage::search()
{
    // Without an Authenticated state, a search request is ignored.
    if (const auto* signedIn = std::get_if<Authenticated>(&m_auth.state()))
        m_reports.loadHallAnalytics(signedIn->user, m_range->startDate(), m_range->endDate(),
                                    m_college->selectedCollegeId());
}
