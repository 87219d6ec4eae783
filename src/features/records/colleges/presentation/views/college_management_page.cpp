/*
 * Shows the administration list of colleges in a searchable table and sends its actions to the
 * shared management holder. The page starts the live list when it is built and stops it when it is
 * destroyed. Each state change redraws the table status and shows a snack bar for states that
 * carry a message. Add and edit open CollegeFormDialog with a callback into the holder. Delete
 * opens a confirmation that lists the blockers when the row's counts are non-zero.
 */
#include "features/records/colleges/presentation/views/college_management_page.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialogs/open_modal.h"
#include "app/navigation/route_paths.h"
#include "app/widgets/delete_confirmation_dialog.h"
#include "app/widgets/snack_bar.h"
#include "app/widgets/table/list_page_frame.h"
#include "app/widgets/table/row_filter_proxy.h"
#include "core/date_time_texts.h"
#include "core/overloaded.h"
#include "features/records/colleges/presentation/state/college_management_cubit.h"
#include "features/records/colleges/presentation/views/college_form_dialog.h"

using namespace Qt::StringLiterals;

namespace {

[[nodiscard]] bool isInUse(const CollegeManagement& college)
{
    // A college is in use when either count is positive; this decides both the delete button's
    // style and the blockers in the confirmation.
    return college.activeUsers > 0 || college.activeExams > 0;
}

QString countText(qint64 count)
{
    return QString::number(count);
}

// Five columns: the name, the two counts, the creation date and the actions. Only the counts and
// the date have sort values. The date shows as a local date but sorts by the stored date-time, and
// the actions column is left out of exports.
RowTableModel<CollegeManagement>* collegeTableModel(QObject* parent)
{
    using College = CollegeManagement;
    return new RowTableModel<College>(
        {
            {.title = u"اسم الكلية"_s,
             .text = [](const College& c) { return c.name; },
             .width = 3,
             .weight = QFont::Medium},
            {.title = u"المستخدمين النشطين"_s,
             .text = [](const College& c) { return countText(c.activeUsers); },
             .alignment = Qt::AlignCenter,
             .width = 2,
             .sortValue = [](const College& c) { return QVariant(c.activeUsers); }},
            {.title = u"الامتحانات النشطة"_s,
             .text = [](const College& c) { return countText(c.activeExams); },
             .alignment = Qt::AlignCenter,
             .width = 2,
             .sortValue = [](const College& c) { return QVariant(c.activeExams); }},
            {.title = u"تاريخ الإنشاء"_s,
             .text = [](const College& c) { return formatShortDate(c.createdAt.toLocalTime().date()); },
             .alignment = Qt::AlignCenter,
             .width = 2,
             .sortValue = [](const College& c) { return QVariant(c.createdAt); }},
            {.title = u"الإجراءات"_s,
             .alignment = Qt::AlignCenter,
             .width = 2,
             .kind = CellKind::Actions,
             .exported = false,
             .actions = {RowActions::editButton<College>(), RowActions::deleteButton<College>([](const College& c) {
                             // An in-use row gets the muted delete style and any other row gets
                             // danger; for example, 0 users and 2 exams gives muted.
                             return isInUse(c) ? u"muted"_s : u"danger"_s;
                         })}},
        },
        parent);
}

DeleteQuestion deleteQuestionFor(const CollegeManagement& college)
{
    DeleteQuestion question{.question = u"هل أنت متأكد من حذف كلية \"%1\"؟"_s.arg(college.name)};
    // A college not in use gets only the question. One in use also gets a heading and one blocker
    // line per positive count: 3 users and 0 exams gives only the users line.
    if (!isInUse(college))
        return question;
    question.blockedHeading = u"لا يمكن حذف هذه الكلية لأنها مرتبطة بـ:"_s;
    if (college.activeUsers > 0)
        question.blockers << u"• %1 مستخدم نشط"_s.arg(college.activeUsers);
    if (college.activeExams > 0)
        question.blockers << u"• %1 امتحان نشط"_s.arg(college.activeExams);
    return question;
}

} // namespace

CollegeManagementPage::CollegeManagementPage(Navigator& navigator, std::shared_ptr<CollegeManagementCubit> cubit,
                                             QWidget* parent)
    : QWidget(parent), m_cubit(std::move(cubit)), m_model(collegeTableModel(this)),
      m_frame(new ListPageFrame(
          navigator,
          {.title = u"إدارة الكليات"_s,
           .backLocation = RoutePaths::admin,
           .searchHint = u"البحث في الكليات..."_s,
           .noData = {.icon = u"school"_s, .title = u"لا توجد كليات مضافة"_s, .line = u"ابدأ بإضافة كلية جديدة"_s}},
          this))
{
    setObjectName(u"collegeManagementPage"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);
    m_frame->setModel(m_model);
    // Lower-cased, spaces kept: a query that starts with a space finds no name by its first word.
    m_frame->proxy()->setSearchColumns({0});
    m_frame->proxy()->setSearchRule({.caseSensitive = false, .trimmed = false, .blankShowsAll = false});
    QPushButton* add = m_frame->addActionButton(u"إضافة كلية"_s, u"add"_s);
    add->setObjectName(u"addCollegeButton"_s);
    connect(add, &QPushButton::clicked, this, &CollegeManagementPage::openAddDialog);
    // The signals are connected before watchColleges, so the Loading state it emits already
    // reaches showState and showMessage.
    connectParts();
    m_cubit->watchColleges();
    // The current state is also drawn directly, for the case where watchColleges emitted nothing,
    // as on a closed holder.
    showState();
}

CollegeManagementPage::~CollegeManagementPage()
{
    // The holder is shared and may outlive the page, so the page ends the live list and any
    // pending retry itself.
    m_cubit->stopWatching();
}

void CollegeManagementPage::connectParts()
{
    connect(m_cubit.get(), &StateHolder::stateChanged, this, [this] {
        showState();
        showMessage();
    });
    // Refresh and retry both use the one-shot read, which leaves the subscription alone and
    // restarts no stopped watch.
    connect(m_frame, &ListPageFrame::refreshRequested, m_cubit.get(), &CollegeManagementCubit::loadColleges);
    connect(m_frame, &ListPageFrame::retryRequested, m_cubit.get(), &CollegeManagementCubit::loadColleges);
    connect(m_frame, &ListPageFrame::actionTriggered, this, [this](int row, const QString& action) {
        const CollegeManagement college = m_model->row(row);
        if (action == RowActions::edit)
            openEditDialog(college);
        else if (action == RowActions::remove)
            confirmDelete(college);
    });
}

void CollegeManagementPage::openAddDialog()
{
    // The callback holds the holder through a shared pointer, so a save still reaches it if the
    // page is gone by then. The id is left empty, as it is in a college about to be added, and the
    // creation time is the local clock.
    const auto add = [cubit = m_cubit](const QString& name) {
        cubit->addCollege({.id = {}, .name = name, .createdAt = QDateTime::currentDateTime()});
    };
    openModal<CollegeFormDialog>(new CollegeFormDialog(std::nullopt, add, this), {});
}

void CollegeManagementPage::openEditDialog(const CollegeManagement& college)
{
    // The shown row is copied whole, counts and creation time included, and only its name changes
    // before it goes to the repository.
    const auto update = [cubit = m_cubit, college](const QString& name) {
        CollegeManagement renamed = college;
        renamed.name = name;
        cubit->updateCollege(renamed);
    };
    openModal<CollegeFormDialog>(new CollegeFormDialog(college.name, update, this), {});
}

// The counts are the shown row's; they are not read again.
void CollegeManagementPage::confirmDelete(const CollegeManagement& college)
{
    // Only the id is captured, so the delete acts on what the repository holds when the user
    // confirms.
    showDeleteConfirmation(this, deleteQuestionFor(college),
                           [cubit = m_cubit, id = college.id] { cubit->deleteCollege(id); });
}

void CollegeManagementPage::showState()
{
    const CollegeManagementState& state = m_cubit->state();
    // The table's rows change only on a Loaded state; every other state leaves the last list in
    // the model.
    if (const auto* loaded = std::get_if<CollegeManagementLoaded>(&state))
        m_model->setRows(loaded->colleges);
    // A refused action keeps the list in view; only a failed read shows the error view.
    m_frame->showStatus(loadStatusOf<CollegeManagementLoading, AnyOf<CollegeManagementLoaded, CollegeManagementRefused>,
                                     CollegeManagementError>(state));
}

// Success and saved-with-disk-error messages show as success and info snack bars, and a read
// failure and a refusal both show as errors. Initial, Loading and Loaded show nothing.
void CollegeManagementPage::showMessage()
{
    std::visit(
        Overloaded{
            [this](const CollegeManagementSuccess& success) {
                SnackBar::show(this, success.message, SnackBar::Kind::Success);
            },
            [this](const ChangeSavedWithDiskError& saved) {
                SnackBar::show(this, saved.message, SnackBar::Kind::Info);
            },
            [this](const CollegeManagementError& error) { SnackBar::show(this, error.message, SnackBar::Kind::Error); },
            [this](const CollegeManagementRefused& refused) {
                SnackBar::show(this, refused.message, SnackBar::Kind::Error);
            },
            [](const auto&) {},
        },
        m_cubit->state());
}
