/*
 * Builds the administrator's list page of exam types on a shared list frame. The exam types come
 * from an exam-type holder whose state changes drive the table, the progress display and snack-bar
 * messages. Row buttons and the add button open name dialogs or a delete confirmation, and each of
 * these ends in a call on that same holder. The connections are made before the first load, so
 * every state the holder emits reaches the page.
 */
#include "features/records/exam_types/presentation/views/exam_types_page.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialogs/open_modal.h"
#include "app/navigation/route_paths.h"
#include "app/widgets/delete_confirmation_dialog.h"
#include "app/widgets/snack_bar.h"
#include "app/widgets/table/list_page_frame.h"
#include "app/widgets/table/row_filter_proxy.h"
#include "core/date_time_texts.h"
#include "features/records/exam_types/presentation/state/exam_type_cubit.h"
#include "features/records/exam_types/presentation/views/exam_type_name_dialog.h"

using namespace Qt::StringLiterals;

namespace {

// Three columns: the name, the creation date as a short date, and an actions column. The actions
// column is left out of exports and carries the edit and delete buttons that onAction tells apart.
std::vector<TableColumn<ExamType>> examTypeColumns()
{
    return {
        {.title = u"نوع الامتحان"_s,
         .text = [](const ExamType& type) { return type.name; },
         .width = 4,
         .weight = QFont::Medium},
        {.title = u"تاريخ الإنشاء"_s,
         .text = [](const ExamType& type) { return formatShortDate(type.createdAt.date()); },
         .alignment = Qt::AlignCenter,
         .width = 3},
        {.title = u"الإجراءات"_s,
         .alignment = Qt::AlignCenter,
         .width = 3,
         .kind = CellKind::Actions,
         .exported = false,
         .actions = {RowActions::editButton<ExamType>(), RowActions::deleteButton<ExamType>()}},
    };
}

ListPageFrame::Options frameOptions()
{
    return {.title = u"إدارة أنواع الامتحانات"_s,
            .backLocation = RoutePaths::admin,
            .searchHint = u"البحث عن نوع امتحان..."_s,
            .noData = {.icon = u"category"_s, .title = u"لا توجد أنواع امتحانات مضافة"_s},
            .noResults = {.icon = u"search_off"_s, .title = u"لا توجد نتائج مطابقة لبحثك"_s}};
}

} // namespace

// The model and frame are parented to the page, so Qt deletes them with it. The holder is shared,
// so dialog callbacks can keep it alive on their own.
ExamTypesPage::ExamTypesPage(Navigator& navigator, std::shared_ptr<ExamTypeCubit> cubit, QWidget* parent)
    : QWidget(parent), m_cubit(std::move(cubit)), m_model(new RowTableModel<ExamType>(examTypeColumns(), this)),
      m_frame(new ListPageFrame(navigator, frameOptions(), this))
{
    setObjectName(u"examTypesPage"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);
    m_frame->setModel(m_model);
    // Search looks only at column 0, the exam type's name.
    m_frame->proxy()->setSearchColumns({0});

    QPushButton* add = m_frame->addActionButton(u"إضافة نوع امتحان"_s, u"add"_s);
    add->setObjectName(u"addExamTypeButton"_s);
    connect(add, &QPushButton::clicked, this, &ExamTypesPage::openAddDialog);
    // A refresh goes straight to the holder and never goes through the page.
    connect(m_frame, &ListPageFrame::refreshRequested, m_cubit.get(), &ExamTypeCubit::refreshExamTypes);
    connect(m_frame, &ListPageFrame::actionTriggered, this, &ExamTypesPage::onAction);
    connect(m_cubit.get(), &StateHolder::stateChanged, this, &ExamTypesPage::reactToState);

    // The page first shows whatever state the holder already has, and only then asks it to load.
    showState();
    m_cubit->loadExamTypes();
}

// The list stays on screen while an operation runs; only a first load shows the progress.
void ExamTypesPage::showState()
{
    const ExamTypeState& state = m_cubit->state();
    // Only a loaded state replaces the rows. Every other state leaves the last list in the model.
    if (const auto* loaded = std::get_if<ExamTypesLoaded>(&state))
        m_model->setRows(loaded->examTypes);
    // A reload with rows already shown keeps the list visible. Progress appears only when loading
    // starts from an empty model.
    const bool firstLoad = std::holds_alternative<ExamTypeLoading>(state) && m_model->rowCount() == 0;
    m_frame->showStatus(firstLoad ? LoadStatus::loading() : LoadStatus::loaded());
}

void ExamTypesPage::reactToState()
{
    // The table and status are brought up to date first. A message is then added only for an
    // error, or for a change that was saved but reported a disk problem.
    showState();
    if (const auto* error = std::get_if<ExamTypeError>(&m_cubit->state()))
        SnackBar::show(this, error->message, SnackBar::Kind::Error);
    else if (const auto* saved = std::get_if<ChangeSavedWithDiskError>(&m_cubit->state()))
        SnackBar::show(this, saved->message, SnackBar::Kind::Info);
}

void ExamTypesPage::onAction(int row, const QString& action)
{
    // The row number is used directly as an index into the model's rows.
    const ExamType& examType = m_model->row(row);
    if (action == RowActions::edit)
        openEditDialog(examType);
    else if (action == RowActions::remove)
        confirmDelete(examType);
}

void ExamTypesPage::openAddDialog()
{
    // No initial name, so the dialog opens empty and its result is added as a new exam type.
    openModal<ExamTypeNameDialog>(
        new ExamTypeNameDialog(
            std::nullopt, [cubit = m_cubit](const QString& name) { cubit->addExamType(name); }, this),
        {});
}

void ExamTypesPage::openEditDialog(const ExamType& examType)
{
    openModal<ExamTypeNameDialog>(new ExamTypeNameDialog(
                                      examType.name,
                                      [cubit = m_cubit, examType](const QString& name) {
                                          // The updated record keeps the old id and creation time
                                          // and changes only the name. examType is captured by
                                          // copy, so a later reset of the model's rows does not
                                          // affect it.
                                          cubit->updateExamType({examType.id, name, examType.createdAt});
                                      },
                                      this),
                                  {});
}

void ExamTypesPage::confirmDelete(const ExamType& examType)
{
    // Only the id is captured for the delete, and it runs only if the user confirms.
    showDeleteConfirmation(this, {.question = u"هل أنت متأكد من حذف نوع الامتحان \"%1\"؟"_s.arg(examType.name)},
                           [cubit = m_cubit, id = examType.id] { cubit->deleteExamType(id); });
}
