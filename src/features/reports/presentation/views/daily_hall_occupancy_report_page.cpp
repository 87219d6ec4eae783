/*
 * Builds the daily hall occupancy page: a date field, a college field filled through the cubit,
 * and a six-column table following DailyHallUtilizationLoaded. The chosen day lives in m_date and
 * starts as today. On search the cubit receives the user, that day and the selected college id, if
 * any. Each row's status chip takes its text and colour role from occupancyStatus on occupied
 * seats against capacity. The summary line counts the used halls.
 */
#include "features/reports/presentation/views/daily_hall_occupancy_report_page.h"

#include <QVBoxLayout>

#include "app/date_time/date_input_field.h"
#include "features/accounts/presentation/state/auth_cubit.h"
#include "features/reports/presentation/state/report_formats.h"
#include "features/reports/presentation/views/report_college_field.h"
#include "features/reports/presentation/views/report_page_frame.h"
#include "features/reports/presentation/views/report_texts.h"

using namespace Qt::StringLiterals;
using namespace report_formats;

// m_date is set before the widgets are built and stays today until a valid date is entered.
DailyHallOccupancyReportPage::DailyHallOccupancyReportPage(ReportsCubit& reports, AuthCubit& auth, QWidget* parent)
    : QWidget(parent), m_reports(reports), m_auth(auth), m_date(QDate::currentDate()),
      m_frame(new ReportPageFrame({ReportTexts::idle, ReportTexts::notSearched, u"لا توجد بيانات متاحة لهذا اليوم"_s},
                                  this)),
      m_college(new ReportCollegeField(this))
{
    setObjectName(u"dailyHallOccupancyReportPage"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);

    // The field is seeded with m_date, so field and member agree from the start.
    auto* dateField = new DateInputField(u"تاريخ التقرير"_s, u"مثال: 15/6/2026"_s, m_date, this);
    dateField->setObjectName(u"reportDate"_s);
    // A text that is no date keeps the last date.
    connect(dateField, &DateInputField::dateChanged, this, [this](std::optional<QDate> date) {
        if (date)
            m_date = *date;
    });
    // An empty caption is passed, since the field carries its own label.
    m_frame->addFilter({}, dateField);
    m_frame->addFilter(ReportTexts::collegeCaption, m_college);
    // The college choices come from the same cubit that runs the report.
    m_college->loadFrom(reports);
    connect(m_frame, &ReportPageFrame::searchRequested, this, &DailyHallOccupancyReportPage::search);

    using Item = HallUtilizationItem;
    auto* model = new RowTableModel<Item>(
        {
            {.title = u"القاعة"_s,
             .text = [](const Item& i) { return i.hallName; },
             .width = 2,
             .weight = QFont::DemiBold},
            {.title = u"السعة"_s, .text = [](const Item& i) { return QString::number(i.capacity); }},
            {.title = u"المقاعد المشغولة"_s,
             .text = [](const Item& i) { return QString::number(i.occupiedSeats); },
             .weight = QFont::Bold},
            {.title = u"الامتحان الحالي"_s, .text = [](const Item& i) { return orDash(i.examName); }, .width = 2},
            {.title = u"الكلية"_s, .text = [](const Item& i) { return orDash(i.collegeName); }, .width = 2},
            {.title = u"الحالة"_s,
             .text = [](const Item& i) { return occupancyStatus(i.occupiedSeats, i.capacity).text; },
             .alignment = Qt::AlignCenter,
             .kind = CellKind::Chip,
             .textRole = [](const Item& i) { return occupancyStatus(i.occupiedSeats, i.capacity).role; }},
        },
        this);
    m_frame->follow<DailyHallUtilizationLoaded, Item>(
        reports, model,
        [](const std::vector<Item>& items) {
            // usedHallCount decides which rows count. For example, a count of 3 gives 'إشغالات
            // اليوم: 3 قاعة مستخدمة'.
            return u"إشغالات اليوم: "_s + QString::number(usedHallCount(items)) + u" قاعة مستخدمة"_s;
        },
        {.fileName = u"daily_utilization_report"_s,
         .printTitle = u"تقرير الإشغال اليومي للقاعات"_s,
         .copyMessage = u"تم نسخ تقرير الإشغال اليومي"_s,
         .headers = {u"#"_s, u"القاعة"_s, u"السعة"_s, u"المقاعد المحجوزة"_s, u"الامتحان الحالي"_s, u"الكلية"_s},
         .cells = [](const Item& i) -> QStringList {
             // The export has no status column, and its seat header differs in wording from the
             // table's. The '#' header has no cell here.
             return {i.hallName, QString::number(i.capacity), QString::number(i.occupiedSeats), orDash(i.examName),
                     orDash(i.collegeName)};
         }});
}

void DailyHallOccupancyReportPage::search()
{
    // Without an Authenticated state, a search request is ignored.
    if (const auto* signedIn = std::get_if<Authenticated>(&m_auth.state()))
        m_reports.loadDailyHallUtilization(signedIn->user, m_date, m_college->selectedCollegeId());
}
