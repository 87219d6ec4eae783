/*
 * Shows the exams of a chosen date range: a header with copy, print and CSV buttons, a row with
 * the period bar and totals, and an exams table inside a StatusStack. Every period choice goes
 * through showPeriod, which records m_range, updates the bar and asks the ExamManagementCubit to
 * load; the cubit's stateChanged then drives showState, which fills the totals and table or shows
 * loading or an error. The export actions read the loaded state's filteredExams through
 * shownExams, and the CSV name uses m_range. arrangePeriodRow runs on every resize and show to put
 * the totals beside or under the period chips.
 */
#include "features/exams/presentation/views/overview_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/date_time/date_dialogs.h"
#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"
#include "app/widgets/after_first_paint.h"
#include "app/widgets/common_texts.h"
#include "app/widgets/labelled_button.h"
#include "app/widgets/snack_bar.h"
#include "app/widgets/status_stack.h"
#include "core/export/save_csv_file.h"
#include "core/failure_message_of.h"
#include "core/overloaded.h"
#include "features/accounts/presentation/views/change_password_dialog.h"
#include "features/exams/export/exam_schedule_exporter.h"
#include "features/exams/presentation/state/exam_list_period.h"
#include "features/exams/presentation/state/exam_management_cubit.h"
#include "features/exams/presentation/state/exam_totals.h"
#include "features/exams/presentation/state/overview_period.h"
#include "features/exams/presentation/views/copy_exam_schedule_to_clipboard.h"
#include "features/exams/presentation/views/exams_table.h"
#include "features/exams/presentation/views/overview_range_bar.h"
#include "features/exams/presentation/views/overview_summary.h"
#include "features/exams/presentation/views/period_name_dialog.h"
#include "features/maintenance/presentation/views/check_for_update_quietly.h"

using namespace Qt::StringLiterals;

namespace {

// The same title is used for every print from this page; the period name is asked for each time.
const QString printTitle = u"نظرة عامة على الاختبارات"_s;

QPushButton* headerButton(const QString& text, const QString& icon, const QString& kind, const QString& objectName,
                          QWidget* parent)
{
    QPushButton* button = labelledButton(text, icon, kind, parent);
    button->setObjectName(objectName);
    return button;
}

} // namespace

// The cubit is connected before the first showState and showPeriod, so the current state is shown
// at once and the load started for this month is followed through stateChanged.
OverviewPage::OverviewPage(AuthCubit& auth, std::shared_ptr<ExamManagementCubit> exams,
                           std::shared_ptr<SilentUpdateCheckCubit> updateCheck, QWidget* parent)
    : QWidget(parent), m_auth(auth), m_exams(std::move(exams)), m_updateCheck(std::move(updateCheck))
{
    setObjectName(u"overviewPage"_s);
    setProperty("surfaceRole", u"pageBody"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(16);
    layout->addWidget(buildHeader());

    m_body = new StatusStack(this);
    m_loaded = buildLoadedView();
    // m_loaded is the stack's content; showLoading and showMessage cover it, and showContent
    // brings it back.
    m_body->setContent(m_loaded);
    layout->addWidget(m_body, 1);

    connect(m_exams.get(), &StateHolder::stateChanged, this, &OverviewPage::showState);
    showState();
    // The page opens on the month of today's date.
    showPeriod(ExamListPeriod::monthOf(QDate::currentDate()));

    // The warning first; neither waits for the other.
    afterFirstPaint(this, [this] {
        // Runs only after the page has been painted once, so the page is on screen before the
        // warning or the update check starts.
        warnIfDefaultAdminPassword(this, m_auth);
        checkForUpdateQuietly(this, m_updateCheck);
    });
}

QWidget* OverviewPage::buildHeader()
{
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    auto* icon = new QLabel(header);
    icon->setPixmap(materialPixmap(u"dashboard", AppTheme::primary, 28));
    row->addWidget(icon);
    auto* title = new QLabel(u"جدول امتحانات"_s, header);
    title->setProperty("textRole", u"pageTitle"_s);
    row->addWidget(title);
    row->addStretch(1);

    // The three export buttons share one widget, so showState can hide them all at once.
    m_exportButtons = new QWidget(header);
    auto* buttons = new QHBoxLayout(m_exportButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(8);
    auto* copy = headerButton(u"نسخ الجدول"_s, u"content_copy"_s, u"outlined"_s, u"copyButton"_s, m_exportButtons);
    auto* print = headerButton(CommonTexts::print, u"print"_s, u"outlined"_s, u"printButton"_s, m_exportButtons);
    auto* csv = headerButton(CommonTexts::exportCsv, u"download"_s, u"success"_s, u"exportButton"_s, m_exportButtons);
    buttons->addWidget(copy);
    buttons->addWidget(print);
    buttons->addWidget(csv);
    row->addWidget(m_exportButtons);
    connect(copy, &QPushButton::clicked, this, &OverviewPage::copySchedule);
    connect(print, &QPushButton::clicked, this, &OverviewPage::printSchedule);
    connect(csv, &QPushButton::clicked, this, &OverviewPage::exportCsv);
    return header;
}

QWidget* OverviewPage::buildLoadedView()
{
    auto* view = new QWidget(m_body);
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    // Tight gaps leave the list three whole rows at 1024x600, where the period and the summary stack.
    layout->setSpacing(8);
    // Kept so arrangePeriodRow can change this row's direction later.
    auto* top = m_periodRow = new QHBoxLayout;
    top->setSpacing(8);
    m_rangeBar = new OverviewRangeBar(view);
    m_summary = new OverviewSummary(view);
    top->addWidget(m_rangeBar, 1);
    top->addWidget(m_summary);
    layout->addLayout(top);
    // Default options: no actions column and no creator column.
    m_table = new ExamsTable({}, view);
    layout->addWidget(m_table, 1);

    // The date is read at each click, not when the view is built, so a page left open past
    // midnight uses the new day.
    const auto today = [] { return QDate::currentDate(); };
    connect(m_rangeBar, &OverviewRangeBar::todayRequested, this,
            [this, today] { showPeriod(overview_period::today(today())); });
    connect(m_rangeBar, &OverviewRangeBar::thisWeekRequested, this,
            [this, today] { showPeriod(overview_period::thisWeek(today())); });
    connect(m_rangeBar, &OverviewRangeBar::thisMonthRequested, this,
            [this, today] { showPeriod(ExamListPeriod::monthOf(today())); });
    connect(m_rangeBar, &OverviewRangeBar::customRequested, this, &OverviewPage::pickCustomRange);
    return view;
}

void OverviewPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrangePeriodRow();
}

void OverviewPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    arrangePeriodRow();
}

// The totals stand beside the period chips while both fit, under them otherwise. The row's room is
// the page's own width less its margins: the page's children take their new sizes only after this.
void OverviewPage::arrangePeriodRow()
{
    // Example: a bar of natural width 600, spacing 8 and totals 250 wide need 858; a page 900 wide
    // with margins of 16 each side has 868, so side by side, while one 850 wide has 818 and
    // stacks.
    const QMargins margins = layout()->contentsMargins();
    const int room = width() - margins.left() - margins.right();
    const int sideBySide = m_rangeBar->naturalWidth() + m_periodRow->spacing() + m_summary->sizeHint().width();
    m_periodRow->setDirection(room >= sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

void OverviewPage::showPeriod(const DateRange& range)
{
    // m_range is kept for the custom dialog's starting range and for the CSV file name.
    m_range = range;
    m_rangeBar->setRange(range, QDate::currentDate());
    // Both ends go to the cubit as the start of their day; how the last day itself counts is left
    // to the cubit's load.
    m_exams->load(range.start.startOfDay(), range.end.startOfDay());
}

void OverviewPage::reloadExamsAroundToday()
{
    // The page shows the period it lists, so its texts, file name and title name that period.
    const ExamReloadPeriod period = ExamReloadPeriod::around(QDateTime::currentDateTime());
    // The reload window's bounds are cut to dates, so the bar and m_range show that window.
    showPeriod({period.start.date(), period.end.date()});
}

void OverviewPage::pickCustomRange()
{
    // Choices run from 1 January 2024 to lastChoosableDay; the answer comes back through the
    // callback, where the QPointer makes it do nothing if the page is gone, and an empty answer
    // changes nothing.
    DateDialogs::showDateRangeEntryDialog(this, m_range, QDate(2024, 1, 1).startOfDay(),
                                          DateDialogs::lastChoosableDay(), u"اختر فترة زمنية مخصصة"_s,
                                          [page = QPointer<OverviewPage>(this)](std::optional<DateRange> chosen) {
                                              if (page && chosen)
                                                  page->showPeriod(*chosen);
                                          });
}

void OverviewPage::showState()
{
    const ExamManagementState& state = m_exams->state();
    const auto* loaded = std::get_if<ExamManagementLoaded>(&state);
    // The buttons show only in the loaded state with at least one exam; loading, error and any
    // other state hide them.
    m_exportButtons->setVisible(loaded && !loaded->filteredExams.isEmpty());
    std::visit(Overloaded{
                   [this](const ExamManagementLoading&) {
                       // The period shown before is let go before the next is read, not held beside it.
                       m_table->setExams({});
                       m_body->showLoading();
                   },
                   [this](const ExamManagementLoaded& list) {
                       m_summary->setTotals(ExamTotals::of(list.filteredExams));
                       m_table->setExams(list.filteredExams);
                       m_body->showContent();
                   },
                   [this](const ExamManagementError& failed) {
                       // The message covers the content; the table keeps whatever it held, which
                       // loading has already emptied.
                       m_body->showMessage(u"خطأ: "_s + failureMessageOf(failed), u"danger"_s);
                   },
                   [this](const auto&) { m_body->showMessage(u"جاري تحميل الاختبارات..."_s); },
               },
               state);
}

QList<Exam> OverviewPage::shownExams() const
{
    // Outside the loaded state this is an empty list, so a copy or export then works on no exams.
    const auto* loaded = std::get_if<ExamManagementLoaded>(&m_exams->state());
    return loaded ? loaded->filteredExams : QList<Exam>();
}

void OverviewPage::copySchedule()
{
    copyExamScheduleToClipboard(this, shownExams());
}

void OverviewPage::printSchedule()
{
    // The exams are read when the period name comes back, not at the click, and only if the page
    // still exists and a name was given.
    askPeriodName(this, [page = QPointer<OverviewPage>(this)](std::optional<QString> periodName) {
        if (!page || !periodName)
            return;
        const Result<SavedFile> printed =
            ExamScheduleExporter::printSchedule(page->shownExams(), printTitle, *periodName);
        SnackBar::showPrintOutcome(page, printed);
    });
}

void OverviewPage::exportCsv()
{
    // The file name joins the prefix with the shown period m_range, and the rows come from the
    // same exams the table shows; the outcome appears as a snack bar.
    const Result<SavedFile> saved = saveCsvFile(ExamListPeriod::csvFileName(u"overview_exams_"_s, m_range),
                                                ExamScheduleExporter::buildCsvRows(shownExams()));
    SnackBar::showExportOutcome(this, saved);
}
