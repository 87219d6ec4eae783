/*
 * Shows the halls as a ListPageFrame table fed by HallManagementCubit states, with a name search,
 * a four-key sort bar, and edit, sections and delete row actions. Dialogs only collect values: an
 * add or edit is queued to the cubit once its dialog has closed, and the outcome comes back as
 * states that refill the rows and show a snack bar. A wish for sections made while adding is kept
 * by hall name and acted on when a loaded list first contains that name.
 */
#include "features/records/halls/presentation/views/hall_management_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/dialogs/open_modal.h"
#include "app/navigation/route_paths.h"
#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"
#include "app/widgets/delete_confirmation_dialog.h"
#include "app/widgets/snack_bar.h"
#include "app/widgets/table/list_page_frame.h"
#include "app/widgets/table/row_filter_proxy.h"
#include "core/date_time_texts.h"
#include "core/load_state.h"
#include "features/records/halls/presentation/state/hall_management_cubit.h"
#include "features/records/halls/presentation/state/hall_sections_cubit.h"
#include "features/records/halls/presentation/views/hall_form_dialog.h"
#include "features/records/halls/presentation/views/hall_sections_dialog.h"
#include "features/records/halls/presentation/views/hall_theme_roles.h"

using namespace Qt::StringLiterals;

namespace {

using Key = HallListOrder::Key;

// A hall with 3 sections gets the text carrying its count of 3, and a hall with none gets the
// other text.
QString sectionsButtonText(const HallManagement& hall)
{
    return hall.hasSections() ? u"إدارة الأقسام (%1)"_s.arg(hall.sectionsCount()) : u"إضافة أقسام"_s;
}

std::vector<TableColumn<HallManagement>> hallColumns()
{
    // The name must stay at column 0, since both the search and the proxy sort use that index.
    return {
        {.title = u"اسم القاعة"_s,
         .text = [](const HallManagement& hall) { return hall.name; },
         .width = 3,
         .weight = QFont::Medium,
         .detail =
             [](const HallManagement& hall) {
                 // Priority and creation date appear only as the name cell's detail, not as
                 // columns of their own.
                 return u"أولوية التوزيع: %1\nتاريخ الإنشاء: %2"_s.arg(hall.priority)
                     .arg(formatShortDate(hall.createdAt.date()));
             }},
        {.title = u"السعة الإجمالية"_s,
         .text = [](const HallManagement& hall) { return u"%1 مقعد"_s.arg(hall.totalSeats); },
         .alignment = Qt::AlignCenter,
         .width = 2},
        {.title = u"حالة السعة"_s,
         .text = [](const HallManagement& hall) { return hallSizeClassText(hallSizeClassOf(hall.totalSeats)); },
         .alignment = Qt::AlignCenter,
         .width = 2,
         .kind = CellKind::Chip,
         .textRole = [](const HallManagement& hall) { return sizeClassRole(hallSizeClassOf(hall.totalSeats)); }},
        {.title = u"معدل الاستخدام"_s,
         .text = [](const HallManagement& hall) { return hall.utilizationText(); },
         .alignment = Qt::AlignCenter,
         .width = 2,
         .kind = CellKind::Progress,
         .textRole =
             [](const HallManagement& hall) { return utilizationRole(utilizationLevelOf(hall.utilizationRate)); },
         .progress = [](const HallManagement& hall) { return hall.utilizationRate; }},
        {.title = u"الامتحانات النشطة"_s,
         .text = [](const HallManagement& hall) { return QString::number(hall.activeExamsCount); },
         .alignment = Qt::AlignCenter,
         .width = 2,
         .textRole = [](const HallManagement& hall) { return hall.activeExamsCount == 0 ? u"muted"_s : u"success"_s; }},
        {.title = u"الإجراءات"_s,
         .alignment = Qt::AlignCenter,
         .width = 3,
         .kind = CellKind::Actions,
         .exported = false,
         .actions = {RowActions::editButton<HallManagement>(),
                     {.name = u"sections"_s,
                      .icon = u"grid_view"_s,
                      .colorRole =
                          [](const HallManagement& hall) { return hall.hasSections() ? u"teal"_s : u"muted"_s; },
                      .rowToolTip = &sectionsButtonText},
                     RowActions::deleteButton<HallManagement>([](const HallManagement& hall) {
                         // The delete icon is muted while the hall has active exams, the same
                         // count that hallDeleteQuestion lists as a blocker.
                         return hall.activeExamsCount == 0 ? u"danger"_s : u"muted"_s;
                     })}},
    };
}

ListPageFrame::Options hallFrameOptions()
{
    return {
        .title = u"إدارة القاعات"_s,
        .backLocation = RoutePaths::admin,
        .refreshToolTip = CommonTexts::update,
        .searchHint = u"البحث في أسماء القاعات..."_s,
        .noData = {.icon = u"meeting_room"_s, .title = u"لا توجد قاعات مضافة"_s, .line = u"ابدأ بإضافة قاعة جديدة"_s}};
}

DeleteQuestion hallDeleteQuestion(const HallManagement& hall)
{
    // The blocked heading is always filled, and blockers gain one line per cause. A hall with 2
    // active exams gets one line carrying 2, and a hall with none gets no blockers.
    DeleteQuestion question{.question = u"هل أنت متأكد من حذف قاعة \"%1\"؟"_s.arg(hall.name),
                            .blockedHeading = u"لا يمكن حذف هذه القاعة لأنها مرتبطة بـ:"_s};
    if (hall.activeExamsCount != 0)
        question.blockers << u"• %1 امتحان مجدول"_s.arg(hall.activeExamsCount);
    return question;
}

QStringList namesOf(const std::vector<HallManagement>& halls)
{
    // The dialogs' duplicate-name check uses the names in the model now, not a fresh read.
    QStringList names;
    for (const HallManagement& hall : halls)
        names << hall.name;
    return names;
}

// Runs the change on the next turn of the event loop, once the dialog that asked for it is gone;
// its outcome arrives through the holder's states.
template <class Change> void afterDialog(const std::shared_ptr<HallManagementCubit>& cubit, Change change)
{
    // The lambda keeps its own shared_ptr, so the cubit is still alive when the queued call runs,
    // even if the page is gone by then.
    QMetaObject::invokeMethod(
        cubit.get(), [cubit, change] { change(*cubit); }, Qt::QueuedConnection);
}

} // namespace

// The table model and the frame are children of the page, and the cubit is shared with the lambdas
// that queue or confirm changes.
HallManagementPage::HallManagementPage(Navigator& navigator, std::shared_ptr<HallManagementCubit> cubit,
                                       SectionsEditors sectionsEditors, QWidget* parent)
    : QWidget(parent), m_cubit(std::move(cubit)), m_sectionsEditors(std::move(sectionsEditors)),
      m_model(new RowTableModel<HallManagement>(hallColumns(), this)),
      m_frame(new ListPageFrame(navigator, hallFrameOptions(), this))
{
    setObjectName(u"hallManagementPage"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);
    m_frame->setModel(m_model);
    m_frame->proxy()->setSearchColumns({0});
    // Rows are ordered by m_order over whole halls rather than by the text of any column, so the
    // key can be a value such as priority, which has no column.
    m_frame->proxy()->setRowOrder(
        [this](int left, int right) { return m_order.lessThan(m_model->row(left), m_model->row(right)); });
    m_frame->proxy()->sort(0);
    m_frame->setFilterBar(buildSortBar());

    QPushButton* add = m_frame->addActionButton(u"إضافة قاعة"_s, u"add"_s);
    add->setObjectName(u"addHallButton"_s);
    connect(add, &QPushButton::clicked, this, &HallManagementPage::openAddDialog);
    connect(m_frame, &ListPageFrame::refreshRequested, m_cubit.get(), &HallManagementCubit::loadHalls);
    connect(m_frame, &ListPageFrame::retryRequested, m_cubit.get(), &HallManagementCubit::loadHalls);
    connect(m_frame, &ListPageFrame::actionTriggered, this, &HallManagementPage::onAction);
    connect(m_cubit.get(), &StateHolder::stateChanged, this, &HallManagementPage::reactToState);

    // Draws whatever state the cubit holds now, before asking for a fresh list.
    showState();
    m_cubit->loadHalls();
}

QWidget* HallManagementPage::buildSortBar()
{
    auto* bar = new QWidget(this);
    bar->setObjectName(u"hallSortBar"_s);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(u"ترتيب حسب:"_s, bar);
    label->setProperty("textRole", u"muted"_s);
    row->addWidget(label);
    for (Key key : {Key::Name, Key::Capacity, Key::Priority, Key::Utilization}) {
        auto* button = new QPushButton(HallListOrder::title(key), bar);
        button->setObjectName(u"sortButton%1"_s.arg(int(key)));
        button->setProperty("buttonKind", u"sort"_s);
        button->setCheckable(true);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, key] { chooseOrder(key); });
        row->addWidget(button);
        m_sortButtons[key] = button;
    }
    row->addStretch();
    // Runs once the buttons exist, so the starting name-ascending order is marked from the first
    // show.
    showOrder();
    return bar;
}

void HallManagementPage::chooseOrder(HallListOrder::Key key)
{
    m_order.choose(key);
    m_frame->proxy()->invalidate();
    showOrder();
}

void HallManagementPage::showOrder()
{
    for (const auto& [key, button] : m_sortButtons) {
        const bool current = key == m_order.key();
        button->setChecked(current);
        // The current key shows an up arrow when ascending and a down arrow when descending, in
        // the primary colour; the others show the plain sort icon in muted.
        const QString icon = !current ? u"sort"_s : (m_order.ascending() ? u"arrow_upward"_s : u"arrow_downward"_s);
        button->setIcon(materialIcon(icon, AppTheme::roleColor(current ? u"primary" : u"muted"), 18));
    }
}

void HallManagementPage::showState()
{
    const HallManagementState& state = m_cubit->state();
    // Rows change only on Loaded, and every other state leaves the last list in the model.
    if (const auto* loaded = std::get_if<HallManagementLoaded>(&state))
        m_model->setRows(loaded->halls);
    // A refused change keeps the list in view; only a failed read shows the error view.
    m_frame->showStatus(
        loadStatusOf<HallManagementLoading, AnyOf<HallManagementLoaded, HallManagementRefused>, HallManagementError>(
            state));
}

void HallManagementPage::reactToState()
{
    showState();
    const HallManagementState& state = m_cubit->state();
    // Each Loaded gets a chance to open a pending sections editor. The message states show snack
    // bars, with refusals and read errors both shown as errors.
    if (const auto* loaded = std::get_if<HallManagementLoaded>(&state))
        openPendingSections(loaded->halls);
    else if (const auto* success = std::get_if<HallManagementSuccess>(&state))
        SnackBar::show(this, success->message, SnackBar::Kind::Success);
    else if (const auto* saved = std::get_if<ChangeSavedWithDiskError>(&state))
        SnackBar::show(this, saved->message, SnackBar::Kind::Info);
    else if (const auto* error = std::get_if<HallManagementError>(&state))
        SnackBar::show(this, error->message, SnackBar::Kind::Error);
    else if (const auto* refused = std::get_if<HallManagementRefused>(&state))
        SnackBar::show(this, refused->message, SnackBar::Kind::Error);
}

void HallManagementPage::openPendingSections(const std::vector<HallManagement>& halls)
{
    if (!m_pendingSectionsHall)
        return;
    // The match is by name because the added hall carried no id, and the first hall with that name
    // is taken.
    const auto found = std::ranges::find(halls, *m_pendingSectionsHall, &HallManagement::name);
    // Without a match the wish stays pending, for example after a refused add, and is tried again
    // on the next Loaded.
    if (found == halls.end())
        return;
    // The wish is cleared before opening, so a later reload, such as the one after saving
    // sections, does not open the editor again.
    m_pendingSectionsHall.reset();
    // After the list is drawn, as the editor opens over it.
    QTimer::singleShot(0, this, [this, hall = *found] { openSections(hall); });
}

void HallManagementPage::onAction(int row, const QString& action)
{
    // Handlers take what they need from this hall by copy: the edit dialog copies the hall and the
    // delete keeps only its id.
    const HallManagement& hall = m_model->row(row);
    if (action == RowActions::edit)
        openEditDialog(hall);
    else if (action == u"sections")
        openSections(hall);
    else if (action == RowActions::remove)
        confirmDelete(hall);
}

void HallManagementPage::openAddDialog()
{
    // With no initialName the dialog is in add mode, and the names shown now feed its duplicate
    // check.
    openModal<HallFormDialog>(new HallFormDialog(
                                  {.existingNames = namesOf(m_model->rows())},
                                  [this](const HallFormValues& values) {
                                      // The wish is recorded before the add is queued, under the
                                      // trimmed name the dialog returned.
                                      if (values.wantsSections)
                                          m_pendingSectionsHall = values.name;
                                      HallManagement hall;
                                      hall.name = values.name;
                                      hall.totalSeats = values.capacity;
                                      hall.priority = values.priority;
                                      // The creation time comes from this machine's clock, and no
                                      // id is set here.
                                      hall.createdAt = QDateTime::currentDateTime();
                                      // The hall is captured by copy, so the queued change does
                                      // not depend on the dialog after it closes.
                                      afterDialog(m_cubit, [hall](HallManagementCubit& cubit) { cubit.addHall(hall); });
                                  },
                                  this),
                              {});
}

void HallManagementPage::openEditDialog(const HallManagement& hall)
{
    openModal<HallFormDialog>(new HallFormDialog(
                                  {.initialName = hall.name,
                                   .initialCapacity = hall.totalSeats,
                                   .initialPriority = hall.priority,
                                   .existingNames = namesOf(m_model->rows()),
                                   .editedName = hall.name},
                                  [this, hall](const HallFormValues& values) {
                                      // Starting from the shown hall keeps what the form does not
                                      // edit, such as its id and exam count, while the sections
                                      // are sent empty.
                                      HallManagement changed = hall;
                                      changed.name = values.name;
                                      changed.totalSeats = values.capacity;
                                      changed.priority = values.priority;
                                      changed.sections.clear();
                                      afterDialog(m_cubit,
                                                  [changed](HallManagementCubit& cubit) { cubit.updateHall(changed); });
                                  },
                                  this),
                              {});
}

// The count is the shown row's, not read again.
void HallManagementPage::confirmDelete(const HallManagement& hall)
{
    // The delete is not queued: it runs from the confirmation callback with only the shared cubit
    // and the id.
    showDeleteConfirmation(this, hallDeleteQuestion(hall), [cubit = m_cubit, id = hall.id] { cubit->deleteHall(id); });
}

void HallManagementPage::openSections(const HallManagement& hall)
{
    // Each opening takes a fresh editor from m_sectionsEditors, and the callback handed to the
    // dialog reloads the halls so the table's sections counts can update.
    openModal<HallSectionsDialog>(new HallSectionsDialog(
                                      hall, m_sectionsEditors(), [cubit = m_cubit] { cubit->loadHalls(); }, this),
                                  {});
}
