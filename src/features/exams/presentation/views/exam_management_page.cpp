/*
 * Builds the exam-management page and drives it from the shared management cubit. The constructor
 * stacks a header with the filter bar over a status stack whose content is the summary, the export
 * bar and the table, then opens on the current month. Filter-bar signals pick the period, the
 * colleges and the search text; reload asks the cubit for the period and then re-applies the kept
 * college choice and search text. Every cubit state change passes through showState, which picks
 * what the body shows. The exports and the delete read the cubit's current filtered list, and
 * m_start and m_end are the one period used for loading, titles and file names.
 */
#include "features/exams/presentation/views/exam_management_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "app/date_time/date_dialogs.h"
#include "app/dialogs/college_multi_select_dialog.h"
#include "app/dialogs/confirmation_dialog.h"
#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"
#include "app/widgets/common_texts.h"
#include "app/widgets/snack_bar.h"
#include "app/widgets/status_stack.h"
#include "core/export/save_csv_file.h"
#include "core/failure_message_of.h"
#include "features/accounts/presentation/state/auth_cubit.h"
#include "features/exams/export/exam_schedule_exporter.h"
#include "features/exams/presentation/state/can_delete_exam.h"
#include "features/exams/presentation/state/exam_list_period.h"
#include "features/exams/presentation/state/exam_management_cubit.h"
#include "features/exams/presentation/views/copy_exam_schedule_to_clipboard.h"
#include "features/exams/presentation/views/exam_filter_bar.h"
#include "features/exams/presentation/views/exam_summary_bar.h"
#include "features/exams/presentation/views/exam_table_export_bar.h"
#include "features/exams/presentation/views/exams_table.h"

using namespace Qt::StringLiterals;

namespace {

const QString pageTitle = u"إدارة الاختبارات"_s;
const QString idleText = u"الرجاء تحديد فترة زمنية لعرض الاختبارات"_s;

} // namespace

ExamManagementPage::ExamManagementPage(AuthCubit& auth, std::shared_ptr<ExamManagementCubit> cubit, QWidget* parent)
    : QWidget(parent), m_auth(auth), m_cubit(std::move(cubit)), m_filterBar(new ExamFilterBar(this)),
      m_body(new StatusStack(this))
{
    setObjectName(u"examManagementPage"_s);
    setProperty("surfaceRole", u"pageBody"_s);
    auto* icon = new QLabel(this);
    icon->setPixmap(materialPixmap(u"manage_search", AppTheme::primary, 28));
    auto* title = new QLabel(pageTitle, this);
    title->setProperty("textRole", u"pageTitle"_s);
    auto* header = new QHBoxLayout;
    header->setSpacing(0);
    header->addWidget(icon);
    header->addSpacing(8);
    header->addWidget(title);
    header->addSpacing(24);
    header->addWidget(m_filterBar, 1);

    // This must run before showState below, which uses m_summary, m_exportBar and m_table; they
    // stay null until buildLoadedView creates them.
    m_body->setContent(buildLoadedView());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(16);
    layout->addLayout(header);
    layout->addWidget(m_body, 1);

    connect(m_filterBar, &ExamFilterBar::pickPeriodRequested, this, &ExamManagementPage::pickPeriod);
    connect(m_filterBar, &ExamFilterBar::chooseCollegesRequested, this, &ExamManagementPage::chooseColleges);
    // A search edit goes straight to the cubit's filter without reloading the period.
    connect(m_filterBar, &ExamFilterBar::searchChanged, m_cubit.get(), &ExamManagementCubit::setQuery);
    connect(m_filterBar, &ExamFilterBar::refreshRequested, this, &ExamManagementPage::reload);
    connect(m_body, &StatusStack::statusButtonClicked, this, &ExamManagementPage::reload);
    // Connected before the first showState and reload, so states set by the initial load reach the
    // view.
    connect(m_cubit.get(), &StateHolder::stateChanged, this, &ExamManagementPage::showState);

    // The page opens on the month that monthOf gives for today, with both ends kept as the start
    // of their days.
    const DateRange month = ExamListPeriod::monthOf(QDate::currentDate());
    m_start = month.start.startOfDay();
    m_end = month.end.startOfDay();
    m_filterBar->setPeriod(month);
    // Shows the cubit's current state at once, before any load has run, such as the idle message
    // for the initial state.
    showState();
    // The college list only fills the filter bar's choices; its failure does not stop the exam
    // load that follows.
    loadColleges();
    reload();
}

ExamManagementPage::~ExamManagementPage() = default;

QWidget* ExamManagementPage::buildLoadedView()
{
    auto* view = new QWidget(m_body);
    m_summary = new ExamSummaryBar(view);
    m_exportBar = new ExamTableExportBar(view);
    m_table =
        new ExamsTable({.canDelete = [this](const Exam& exam,
                                            const QDateTime& now) { return canDeleteExam(m_auth.state(), exam, now); },
                        .showCreatedBy = true},
                       view);
    connect(m_table, &ExamsTable::deleteRequested, this, &ExamManagementPage::confirmDelete);
    connect(m_exportBar, &ExamTableExportBar::printRequested, this, &ExamManagementPage::printList);
    connect(m_exportBar, &ExamTableExportBar::copyRequested, this, &ExamManagementPage::copyList);
    connect(m_exportBar, &ExamTableExportBar::csvRequested, this, &ExamManagementPage::exportCsv);

    auto* bars = new QHBoxLayout;
    bars->setSpacing(16);
    bars->addWidget(m_summary, 1);
    bars->addWidget(m_exportBar);
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addLayout(bars);
    layout->addWidget(m_table, 1);
    return view;
}

// After each load the page re-applies its own college choice and search text, but only if the load
// left the cubit loaded; after an error or any other state they are not sent.
void ExamManagementPage::reload()
{
    m_cubit->load(m_start, m_end);
    if (!std::holds_alternative<ExamManagementLoaded>(m_cubit->state()))
        return;
    // An empty id list is treated like no choice: no college filter is sent.
    if (m_selectedCollegeIds && !m_selectedCollegeIds->isEmpty())
        m_cubit->setCollegeFilter(m_selectedCollegeIds);
    if (const QString query = m_filterBar->searchText(); !query.isEmpty())
        m_cubit->setQuery(query);
}

void ExamManagementPage::reloadExamsAroundToday()
{
    const ExamReloadPeriod period = ExamReloadPeriod::around(QDateTime::currentDateTime());
    m_start = period.start;
    m_end = period.end;
    m_filterBar->setPeriod({m_start.date(), m_end.date()});
    // Resets both the kept choice and the filter bar's display; the cubit is not told, since the
    // load below starts unfiltered.
    setSelectedColleges(std::nullopt);
    {
        // The cleared search re-filters nothing: the load below starts unfiltered.
        const QSignalBlocker quiet(m_filterBar);
        m_filterBar->clearSearch();
    }
    // Calls load directly rather than reload, because there is no college choice or search text
    // left to re-apply.
    m_cubit->load(m_start, m_end);
}

// On failure the error goes to a snack bar and m_colleges keeps its earlier list, empty on first
// use, so the filter bar is left as it was.
void ExamManagementPage::loadColleges()
{
    Result<std::vector<College>> colleges = m_cubit->colleges();
    if (!colleges) {
        SnackBar::show(this, u"تعذر تحميل قائمة الكليات: "_s + colleges.error().userMessage(), SnackBar::Kind::Error);
        return;
    }
    m_colleges = std::move(*colleges);
    m_filterBar->setColleges(m_selectedCollegeIds, m_colleges);
}

// The dialog allows days from 1 January 2024 to lastChoosableDay and starts on the current period.
// If the page is gone when the callback runs, or the dialog returns no range, nothing changes; a
// range that isAllowed rejects shows tooLongMessage and keeps the old period.
void ExamManagementPage::pickPeriod()
{
    const QPointer<ExamManagementPage> page(this);
    DateDialogs::showDateRangeEntryDialog(
        this, {m_start.date(), m_end.date()}, QDate(2024, 1, 1).startOfDay(), DateDialogs::lastChoosableDay(),
        u"Select Date Range"_s, [page](std::optional<DateRange> range) {
            if (!page || !range)
                return;
            if (!ExamListPeriod::isAllowed(*range)) {
                SnackBar::show(page, ExamListPeriod::tooLongMessage, SnackBar::Kind::Error);
                return;
            }
            page->m_start = range->start.startOfDay();
            page->m_end = range->end.startOfDay();
            page->m_filterBar->setPeriod(*range);
            page->reload();
        });
}

// The dialog starts with the current choice ticked, or nothing ticked when there is none. A
// cancelled dialog keeps the choice; confirming with no college ticked becomes std::nullopt, so
// the cubit gets no college filter.
void ExamManagementPage::chooseColleges()
{
    const QPointer<ExamManagementPage> page(this);
    const QList<IdAndName> colleges = idsAndNames(m_colleges);
    CollegeMultiSelectDialog::ask(
        this, colleges, m_selectedCollegeIds.value_or(QStringList()), [page](std::optional<QStringList> ids) {
            if (!page || !ids)
                return;
            const std::optional<QStringList> chosen = ids->isEmpty() ? std::nullopt : std::optional(*ids);
            page->setSelectedColleges(chosen);
            page->m_cubit->setCollegeFilter(chosen);
        });
}

// Keeps the member and the filter bar's display in step; callers tell the cubit themselves.
void ExamManagementPage::setSelectedColleges(const std::optional<QStringList>& ids)
{
    m_selectedCollegeIds = ids;
    m_filterBar->setColleges(ids, m_colleges);
}

// Loaded fills the summary, export bar and table; an error shows a retry view wired to reload; a
// saved change with a disk error only shows a snack bar and leaves the body as it is; the initial
// state shows the idle text; any other state shows loading.
void ExamManagementPage::showState()
{
    const ExamManagementState& state = m_cubit->state();
    if (const auto* loaded = std::get_if<ExamManagementLoaded>(&state)) {
        m_summary->showCounts(*loaded);
        m_exportBar->setListEmpty(loaded->filteredExams.isEmpty());
        m_table->setExams(loaded->filteredExams);
        m_body->showContent();
    } else if (const auto* failed = std::get_if<ExamManagementError>(&state)) {
        m_body->showStatusView({.icon = u"error"_s,
                                .iconRole = u"danger"_s,
                                .title = u"خطأ: "_s + failureMessageOf(*failed),
                                .buttonText = CommonTexts::retry,
                                .buttonIcon = u"refresh"_s});
    } else if (const auto* saved = std::get_if<ChangeSavedWithDiskError>(&state)) {
        SnackBar::show(this, saved->message, SnackBar::Kind::Info);
    } else if (std::holds_alternative<ExamManagementInitial>(state)) {
        m_body->showMessage(idleText);
    } else {
        m_body->showLoading();
    }
}

// The callback keeps only the exam's id, not the reference, and deletes only on an explicit true.
// Nothing is sent unless the auth state is Authenticated when the answer comes.
void ExamManagementPage::confirmDelete(const Exam& exam)
{
    const QString message =
        u"هل أنت متأكد من حذف اختبار \"%1\"؟\nسيتم تحرير المقاعد المحجوزة تلقائياً."_s.arg(exam.subjectName.text());
    const QPointer<ExamManagementPage> page(this);
    showConfirmationDialog(this, u"حذف اختبار"_s, message, CommonTexts::remove, ConfirmationDialogType::Danger,
                           [page, id = exam.id](std::optional<bool> confirmed) {
                               if (!page || confirmed != true)
                                   return;
                               if (const auto* signedIn = std::get_if<Authenticated>(&page->m_auth.state()))
                                   page->m_cubit->deleteExam(id, signedIn->user);
                           });
}

// Outside the loaded state this returns a function-static empty list, so callers always get a
// valid reference. The returned reference points into the cubit's state, so it is read and used at
// once.
const QList<Exam>& ExamManagementPage::shownExams() const
{
    static const QList<Exam> none;
    const auto* loaded = std::get_if<ExamManagementLoaded>(&m_cubit->state());
    return loaded ? loaded->filteredExams : none;
}

// Print, copy and CSV all use shownExams, so they cover the filtered list, not every loaded exam.
// The title is the page title followed by the period's text in brackets.
void ExamManagementPage::printList()
{
    const QString title = pageTitle + u" ("_s + ExamListPeriod::titleText({m_start.date(), m_end.date()}) + u')';
    const Result<SavedFile> printed = ExamScheduleExporter::printSchedule(shownExams(), title);
    SnackBar::showPrintOutcome(this, printed);
}

void ExamManagementPage::copyList()
{
    copyExamScheduleToClipboard(this, shownExams(), true);
}

void ExamManagementPage::exportCsv()
{
    // The file name is built from the "exams_" prefix and the current period.
    const QString name = ExamListPeriod::csvFileName(u"exams_"_s, {m_start.date(), m_end.date()});
    const Result<SavedFile> saved = saveCsvFile(name, ExamScheduleExporter::buildCsvRows(shownExams(), true));
    SnackBar::showExportOutcome(this, saved);
}
