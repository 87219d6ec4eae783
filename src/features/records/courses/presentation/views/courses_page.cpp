/*
 * Ties a list frame, a filter bar and a course table to one course holder. The frame shows the
 * table's model through its filter proxy. The filter bar's college, program and level choices are
 * kept as the page's own selections and turned into holder loads. Each holder state change
 * refreshes the rows and filters, then shows a snack bar for any outcome state. Title buttons
 * start the template download, CSV import and add dialog, and row actions open editing or a delete
 * confirmation. Copy, print and export all read shownCourses, the rows the proxy lets through.
 */
#include "features/records/courses/presentation/views/courses_page.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialogs/confirmation_dialog.h"
#include "app/dialogs/notice_dialog.h"
#include "app/dialogs/open_modal.h"
#include "app/widgets/snack_bar.h"
#include "app/widgets/table/list_page_frame.h"
#include "app/widgets/table/row_filter_proxy.h"
#include "core/overloaded.h"
#include "features/records/courses/domain/course_csv_exporter.h"
#include "features/records/courses/domain/courses_report_exporter.h"
#include "features/records/courses/presentation/state/course_cubit.h"
#include "features/records/courses/presentation/views/course_filter_bar.h"
#include "features/records/courses/presentation/views/course_form_dialog.h"
#include "features/records/courses/presentation/views/course_list_view.h"
#include "features/records/courses/presentation/views/course_table.h"
#include "platform/file_picker.h"

using namespace Qt::StringLiterals;

// m_listView is built from *m_frame in the initializer list, which works only because m_frame is
// declared before m_listView in the class; reordering those members would hand it an unbuilt
// frame.
CoursesPage::CoursesPage(Navigator& navigator, std::shared_ptr<CourseCubit> cubit,
                         std::shared_ptr<FilePicker> filePicker, QWidget* parent)
    : QWidget(parent), m_cubit(std::move(cubit)), m_filePicker(std::move(filePicker)),
      m_frame(new ListPageFrame(navigator,
                                {.title = u"إدارة المقررات الدراسية"_s,
                                 .refreshToolTip = u"تحديث"_s,
                                 .searchHint = u"بحث بالاسم أو الكود..."_s,
                                 .idleText = {},
                                 .zebraRows = true},
                                this)),
      m_filterBar(new CourseFilterBar(this)), m_table(new CourseTable(this)), m_listView(new CourseListView(*m_frame))
{
    setObjectName(u"coursesPage"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);
    m_frame->setFilterBar(m_filterBar);
    m_frame->setModel(m_table->model());
    m_frame->setTableBar(m_table);
    // connectParts runs before showState, so the proxy's row-count handlers are already connected
    // when the first state fills the model. loadColleges also runs before showState, so the filter
    // bar and table hold the colleges before any rows are shown.
    buildTitleButtons();
    connectParts();
    loadColleges();
    showState();
}

void CoursesPage::buildTitleButtons()
{
    // Each entry pairs a title button with a pointer-to-member handler; buttons are added in array
    // order, template first and add last.
    const struct {
        QString text;
        QString icon;
        QString objectName;
        void (CoursesPage::*handler)();
    } buttons[] = {
        {u"تنزيل القالب"_s, u"download"_s, u"templateButton"_s, &CoursesPage::downloadTemplate},
        {u"إدراج (CSV)"_s, u"upload_file"_s, u"importButton"_s, &CoursesPage::importCsv},
        {u"إضافة مقرر"_s, u"add"_s, u"addButton"_s, &CoursesPage::openAddDialog},
    };
    for (const auto& button : buttons) {
        QPushButton* shown = m_frame->addTitleButton(button.text, button.icon);
        shown->setObjectName(button.objectName);
        connect(shown, &QPushButton::clicked, this, button.handler);
    }
}

void CoursesPage::connectParts()
{
    // showState runs before showMessage, so the rows and filters are current when an outcome's
    // snack bar appears.
    connect(m_cubit.get(), &StateHolder::stateChanged, this, [this] {
        showState();
        showMessage();
    });
    connect(m_frame, &ListPageFrame::refreshRequested, this, &CoursesPage::refresh);
    connect(m_frame, &ListPageFrame::retryRequested, this, &CoursesPage::refresh);
    // The course is copied out of the model before any dialog opens, so the dialog and the delete
    // confirmation keep their own value. Actions other than edit and remove are ignored.
    connect(m_frame, &ListPageFrame::actionTriggered, this, [this](int row, const QString& action) {
        const Course course = m_table->model()->row(row);
        if (action == RowActions::edit)
            openEditDialog(course);
        else if (action == RowActions::remove)
            confirmDelete(course);
    });
    connect(m_filterBar, &CourseFilterBar::collegeChosen, this, &CoursesPage::selectCollege);
    connect(m_filterBar, &CourseFilterBar::programChosen, this, &CoursesPage::selectProgram);
    connect(m_filterBar, &CourseFilterBar::levelChosen, this, &CoursesPage::selectLevel);
    // The copy uses the same shown rows and college list as print and export, so the clipboard
    // text matches what the table shows.
    connect(m_table, &CourseTable::copyRequested, this,
            [this] { CourseTable::copyToClipboard(shownCourses(), m_colleges, this); });
    connect(m_table, &CourseTable::printRequested, this, &CoursesPage::printCourses);
    connect(m_table, &CourseTable::exportRequested, this, &CoursesPage::exportCsv);

    RowFilterProxy* proxy = m_frame->proxy();
    // The count follows the proxy, not the model, so search and filters are reflected. For
    // example, 40 loaded courses with 7 matching a search show 7. The four signals cover a reset,
    // a reorder, added rows and removed rows.
    const auto count = [this, proxy] { m_table->setShownCount(proxy->rowCount()); };
    connect(proxy, &QAbstractItemModel::modelReset, this, count);
    connect(proxy, &QAbstractItemModel::layoutChanged, this, count);
    connect(proxy, &QAbstractItemModel::rowsInserted, this, count);
    connect(proxy, &QAbstractItemModel::rowsRemoved, this, count);
}

// A failure leaves the list empty without a message: the drop-down then offers all colleges only.
void CoursesPage::loadColleges()
{
    if (const Result<std::vector<College>> colleges = m_cubit->colleges())
        m_colleges = *colleges;
    // Both parts get the same list, so a college index from the filter bar is a position in
    // m_colleges; selectCollege relies on this.
    m_filterBar->setColleges(m_colleges);
    m_table->setColleges(m_colleges);
}

void CoursesPage::selectCollege(std::optional<int> index)
{
    // The index is read with at(), which throws for a position outside m_colleges. Program, level
    // and search are cleared because they belong to the previous college. For example, index 2
    // selects m_colleges[2], loads its programs, then loads all its courses with no program or
    // level.
    m_selectedCollege = index ? std::optional<College>(m_colleges.at(static_cast<size_t>(*index))) : std::nullopt;
    m_selectedProgram.reset();
    m_selectedLevel.reset();
    m_frame->clearSearch();
    // Clearing the college resets the holder instead of loading; nothing is listed until a college
    // is chosen again.
    if (!m_selectedCollege) {
        m_cubit->reset();
        return;
    }
    m_cubit->loadPrograms(m_selectedCollege->id);
    m_cubit->loadCoursesFlexible({m_selectedCollege->id});
}

void CoursesPage::selectProgram(const std::optional<QString>& program)
{
    m_selectedProgram = program;
    m_selectedLevel.reset();
    // The filters are redrawn at once, so the level drop-down shows the cleared level before the
    // holder emits anything.
    showFilters();
    if (!m_selectedCollege)
        return;
    // Levels are loaded only for a chosen program. The courses load runs either way, and a cleared
    // program lists the whole college.
    if (program)
        m_cubit->loadLevels(m_selectedCollege->id, *program);
    m_cubit->loadCoursesFlexible({m_selectedCollege->id, program});
}

void CoursesPage::selectLevel(const std::optional<QString>& level)
{
    m_selectedLevel = level;
    // The program is kept, so a level narrows the current program; without a college the choice is
    // only remembered.
    if (m_selectedCollege)
        m_cubit->loadCoursesFlexible({m_selectedCollege->id, m_selectedProgram, level});
}

void CoursesPage::refresh()
{
    // The reload uses all three current selections; with no college chosen, refresh does nothing.
    if (m_selectedCollege)
        m_cubit->refresh({m_selectedCollege->id, m_selectedProgram, m_selectedLevel});
}

void CoursesPage::openAddDialog()
{
    // The add form starts from the page's current college, program and level.
    openModal<CourseFormDialog>(new CourseFormDialog(m_cubit,
                                                     {.colleges = m_colleges,
                                                      .selectedCollege = m_selectedCollege,
                                                      .selectedProgram = m_selectedProgram,
                                                      .selectedLevel = m_selectedLevel},
                                                     this),
                                {});
}

void CoursesPage::openEditDialog(const Course& course)
{
    openModal<CourseFormDialog>(new CourseFormDialog(m_cubit, {.colleges = m_colleges, .course = course}, this), {});
}

void CoursesPage::confirmDelete(const Course& course)
{
    // The callback captures the holder pointer and the id by value, so it does not depend on the
    // course reference or the page. A dialog closed without an answer gives nullopt, which counts
    // as no.
    showConfirmationDialog(this, u"تأكيد الحذف"_s, u"هل أنت متأكد من حذف المقرر \"%1\"؟"_s.arg(course.name),
                           CommonTexts::remove, ConfirmationDialogType::Danger,
                           [cubit = m_cubit, id = course.id](std::optional<bool> confirmed) {
                               if (confirmed.value_or(false))
                                   cubit->deleteCourse(id);
                           });
}

void CoursesPage::downloadTemplate()
{
    const Result<SavedFile> saved = CourseCsvExporter::saveTemplate();
    // The success message appears only when the template was saved and opened. A failed save, or a
    // file saved but not opened, goes to showPrintOutcome.
    if (saved && saved->opened)
        SnackBar::show(this, u"تم تنزيل قالب الإدراج بنجاح"_s, SnackBar::Kind::Success);
    else
        SnackBar::showPrintOutcome(this, saved);
}

void CoursesPage::importCsv()
{
    // Import needs a chosen college because the review checks the file's rows against it.
    if (!m_selectedCollege) {
        SnackBar::show(this, u"الرجاء اختيار الكلية من الفلتر أولاً قبل رفع المقررات"_s, SnackBar::Kind::Error);
        return;
    }
    const std::optional<QString> path = m_filePicker->pickFile(
        {.title = u"اختر ملف المقررات"_s, .extensions = {u"csv"_s}, .startIn = FilePicker::StartFolder::Downloads});
    // No path means the picker was dismissed; nothing is shown.
    if (!path)
        return;
    showImportReview(m_cubit->reviewImport(*path, *m_selectedCollege));
}

void CoursesPage::showImportReview(const CourseImportReview& review)
{
    // Each review outcome is handled here. Empty, nothing-valid and unreadable files get an error
    // snack bar. Too-long fields, a college mismatch and duplicates open a notice dialog, with
    // duplicates also listing their entries. A ready review asks for confirmation and imports the
    // captured rows only on yes.
    std::visit(Overloaded{
                   [this](const CourseImportEmpty&) {
                       SnackBar::show(this, CourseImportEmpty::message(), SnackBar::Kind::Error);
                   },
                   [this](const CourseImportNothingValid&) {
                       SnackBar::show(this, CourseImportNothingValid::message(), SnackBar::Kind::Error);
                   },
                   [this](const CourseImportUnreadable& unreadable) {
                       SnackBar::show(this, unreadable.message(), SnackBar::Kind::Error);
                   },
                   [this](const CourseImportFieldTooLong& tooLong) {
                       showNoticeDialog(this, {.title = CourseImportFieldTooLong::title(),
                                               .content = {.message = tooLong.message()}});
                   },
                   [this](const CourseImportCollegeMismatch& mismatch) {
                       showNoticeDialog(this, {.title = CourseImportCollegeMismatch::title(),
                                               .content = {.message = mismatch.message()}});
                   },
                   [this](const CourseImportDuplicates& duplicates) {
                       showNoticeDialog(this, {.title = CourseImportDuplicates::title(),
                                               .content = {.message = CourseImportDuplicates::message(),
                                                           .listHeading = CourseImportDuplicates::listHeading(),
                                                           .listLines = duplicates.entries}});
                   },
                   [this](const CourseImportReady& ready) {
                       showConfirmationDialog(this, CourseImportReady::title(), ready.message(), u"نعم، استيراد"_s,
                                              ConfirmationDialogType::Information,
                                              [cubit = m_cubit, rows = ready.rows](std::optional<bool> confirmed) {
                                                  if (confirmed.value_or(false))
                                                      cubit->importCourses(rows);
                                              });
                   },
               },
               review);
}

void CoursesPage::exportCsv()
{
    const std::vector<Course> courses = shownCourses();
    // With no shown rows the export does nothing and shows no message, unlike print, which always
    // calls the exporter.
    if (courses.empty())
        return;
    const Result<SavedFile> saved = CourseCsvExporter::exportCsv(courses, m_colleges);
    SnackBar::showExportOutcome(this, saved);
}

void CoursesPage::printCourses()
{
    const Result<SavedFile> printed = CoursesReportExporter::printCourses(shownCourses(), m_colleges);
    SnackBar::showPrintOutcome(this, printed);
}

void CoursesPage::showState()
{
    const CourseState& state = m_cubit->state();
    // Rows are replaced only in the loaded and initial states. Loading, error and outcome states
    // keep the rows already shown.
    if (std::holds_alternative<CourseLoaded>(state) || std::holds_alternative<CourseInitial>(state))
        m_table->model()->setRows(m_cubit->courses());
    showFilters();
    // The list view is told whether a college is chosen, so it can tell "nothing chosen" apart
    // from an empty result.
    m_listView->show(state, m_selectedCollege.has_value());
}

void CoursesPage::showFilters()
{
    // In a loaded state the programs and levels come from the state itself; otherwise they come
    // from the lists the holder keeps.
    const auto* loaded = std::get_if<CourseLoaded>(&m_cubit->state());
    m_filterBar->showPrograms(loaded ? loaded->programs : m_cubit->programs(), m_selectedCollege.has_value(),
                              m_selectedProgram);
    m_filterBar->showLevels(loaded ? loaded->levels : m_cubit->levels(), m_selectedProgram.has_value(),
                            m_selectedLevel);
}

void CoursesPage::showMessage()
{
    // Only outcome states raise a message; every other state falls to the last, empty handler.
    std::visit(
        Overloaded{
            [this](const CourseOperationFailed& failed) {
                SnackBar::show(this, failed.message, SnackBar::Kind::Error);
            },
            [this](const CourseSavedWithDiskError& saved) {
                SnackBar::show(this, saved.message, SnackBar::Kind::Info);
            },
            [this](const CoursesImported& imported) {
                SnackBar::show(this, u"تم استيراد %1 مقرر بنجاح!"_s.arg(imported.count), SnackBar::Kind::Success);
            },
            [this](const CourseDeleted&) { SnackBar::show(this, u"تم حذف المقرر بنجاح"_s, SnackBar::Kind::Info); },
            [this](const CourseUpdated& updated) {
                SnackBar::show(this, u"تم تعديل المقرر \"%1\" بنجاح"_s.arg(updated.course.name),
                               SnackBar::Kind::Success);
            },
            [this](const CourseAdded& added) {
                SnackBar::show(this, u"تمت إضافة المقرر \"%1\" بنجاح"_s.arg(added.course.name),
                               SnackBar::Kind::Success);
            },
            [](const auto&) {},
        },
        m_cubit->state());
}

std::vector<Course> CoursesPage::shownCourses() const
{
    std::vector<Course> courses;
    // Each index the proxy gives is used as a row of the table's model, so the result holds just
    // the rows the search and filters let through.
    for (const int row : m_frame->proxy()->sourceRows())
        courses.push_back(m_table->model()->row(row));
    return courses;
}
