/*
 * Builds the exam booking page. A fixed title bar sits over a scrolling body that holds the mode
 * card, the date and time section, the exam form, a slot for the availability view and the daily
 * exams panel. ScheduleExamFormState owns the form's data. Its changed signal drives refresh,
 * which syncs the form parts and rebuilds the availability views only when the exam state or the
 * allocation mode differs from what is shown. In automatic mode the seat status panel shows that
 * state. In manual mode it is hidden, and a halls card, an optional refusal box and a manual
 * editor take its place, with a status card when no halls are known.
 */
#include "features/exams/presentation/views/schedule_exam_page.h"

#include <utility>

#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/dialogs/responsive_helper.h"
#include "app/widgets/body_sized_first.h"
#include "app/widgets/divider_line.h"
#include "app/widgets/info_box.h"
#include "app/widgets/progress_ring.h"
#include "app/widgets/shown_with_parent.h"
#include "app/widgets/snack_bar.h"
#include "app/widgets/tab_stops.h"
#include "app/widgets/wrapped_label.h"
#include "features/accounts/presentation/state/auth_cubit.h"
#include "features/exams/presentation/state/exam_cubit.h"
#include "features/exams/presentation/state/schedule_exam_form_state.h"
#include "features/exams/presentation/views/allocation_mode_card.h"
#include "features/exams/presentation/views/daily_exams_panel.h"
#include "features/exams/presentation/views/exam_date_time_section.h"
#include "features/exams/presentation/views/exam_info_section.h"
#include "features/exams/presentation/views/hall_availability_card.h"
#include "features/exams/presentation/views/manual_allocation_editor.h"
#include "features/exams/presentation/views/seat_status_panel.h"

using namespace Qt::StringLiterals;

namespace {

// A card of the manual mode's column holding one centred part.
QFrame* centredCard(QWidget* content, QWidget* parent)
{
    // The manual mode swaps these cards in and out. The object name and "card" property are there
    // for styling and lookup.
    auto* card = new QFrame(parent);
    card->setObjectName(u"manualStatusCard"_s);
    card->setProperty("card", true);
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(24, 32, 24, 32);
    content->setParent(card);
    // A wrapped text takes the card's width, so a long message shows whole.
    layout->addWidget(content, 0, qobject_cast<QLabel*>(content) ? Qt::Alignment() : Qt::AlignCenter);
    return card;
}

QLabel* centredText(const QString& text, const QString& role)
{
    auto* label = new WrappedLabel(text);
    label->setObjectName(u"manualStatusText"_s);
    label->setProperty("textRole", role);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Does nothing for null. The widget is hidden and unparented at once, which takes it out of its
// layout straight away, and is only deleted later, after the current event.
void takeOut(QWidget* widget)
{
    // The first call for each slot passes null, because nothing has been shown there yet.
    if (!widget)
        return;
    widget->hide();
    widget->setParent(nullptr);
    widget->deleteLater();
}

} // namespace

ScheduleExamPage::ScheduleExamPage(AuthCubit& auth, std::shared_ptr<ExamCubit> examCubit,
                                   std::shared_ptr<DailyExamsCubit> dailyExams, std::shared_ptr<CourseCubit> courses,
                                   std::shared_ptr<ExamTypeCubit> examTypes, std::chrono::milliseconds seatCheckDelay,
                                   QWidget* parent)
    : QWidget(parent), m_auth(auth),
      m_form(std::make_unique<ScheduleExamFormState>(std::move(examCubit), std::move(dailyExams), std::move(courses),
                                                     std::move(examTypes), seatCheckDelay))
{
    setObjectName(u"scheduleExamPage"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QFrame(this);
    bar->setProperty("surfaceRole", u"pageBar"_s);
    auto* barLayout = new QHBoxLayout(bar);
    auto* title = new QLabel(u"حجز امتحان جديد"_s, bar);
    title->setProperty("textRole", u"pageTitle"_s);
    barLayout->addWidget(title);
    layout->addWidget(bar);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(u"scheduleExamScroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The body goes into the scroll area empty: a widget moved there once filled would have each of
    // its widgets styled again.
    auto* body = new QWidget;
    scroll->setWidget(body);
    // Runs before the body is filled, as the note above requires.
    sizeBodyFirst(scroll);
    buildBody(body);
    layout->addWidget(scroll, 1);

    connect(m_form.get(), &ScheduleExamFormState::notice, this, [this](const ScheduleExamNotice& notice) {
        SnackBar::show(this, notice.text, notice.isError ? SnackBar::Kind::Error : SnackBar::Kind::Success);
    });
    connect(m_info, &ExamInfoSection::submitRequested, this, &ScheduleExamPage::submit);
    connect(m_seatPanel, &SeatStatusPanel::retryRequested, m_form.get(), &ScheduleExamFormState::retrySeatCheck);
    // Signing in or out updates the user the form books for. The call right after sets the current
    // user before start runs.
    connect(&m_auth, &StateHolder::stateChanged, this, &ScheduleExamPage::showUser);
    showUser();
    // start runs before the changed connection on purpose, so the states it passes through do not
    // each rebuild the page. The single refresh call below then shows the state it ended in.
    m_form->start();
    // The page shows the state its start ends in, not each step the start goes through.
    connect(m_form.get(), &ScheduleExamFormState::changed, this, &ScheduleExamPage::refresh);
    refresh();
}

ScheduleExamPage::~ScheduleExamPage() = default;

void ScheduleExamPage::buildBody(QWidget* body)
{
    body->setProperty("surfaceRole", u"pageBody"_s);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(16);

    m_modeCard = new AllocationModeCard(*m_form, body);
    auto* firstRow = new QHBoxLayout;
    firstRow->setSpacing(16);
    firstRow->addWidget(m_modeCard, 1);
    firstRow->addWidget(new ExamDateTimeSection(*m_form, body), 2);
    layout->addLayout(firstRow);

    m_info = new ExamInfoSection(*m_form, body);
    auto* formColumn = new QVBoxLayout;
    formColumn->setSpacing(12);
    formColumn->addWidget(m_info);
    // Left empty here. showAvailability adds the refusal box and the manual editor to this slot in
    // manual mode.
    m_editorSlot = new QVBoxLayout;
    formColumn->addLayout(m_editorSlot);
    formColumn->addStretch(1);
    m_seatPanel = new SeatStatusPanel(body);
    // The availability slot holds the seat panel. In manual mode showAvailability inserts its view
    // above the panel, at index 0.
    m_availabilitySlot = new QVBoxLayout;
    m_availabilitySlot->addWidget(m_seatPanel);
    m_availabilitySlot->addStretch(1);
    m_formAndSeats = new QHBoxLayout;
    m_formAndSeats->setSpacing(16);
    m_formAndSeats->addLayout(formColumn, 2);
    m_formAndSeats->addLayout(m_availabilitySlot, 1);
    layout->addLayout(m_formAndSeats);
    layout->addSpacing(16);
    layout->addWidget(dividerLine(body));
    // The daily exams panel gets the cubit from the form state, so it shares the data the form
    // books into.
    layout->addWidget(new DailyExamsPanel(m_form->dailyExamsCubit(), m_auth, body));
    layout->addSpacing(16);
    layout->addStretch(1);
}

// Beside the seat status, a narrower window leaves the form's fields too narrow for their hints,
// so there the status stands under the form.
void ScheduleExamPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Only the largest screen type keeps the two side by side. Every other type stacks the seat
    // status under the form.
    const bool sideBySide = ResponsiveHelper::instance().screenType(this) == ScreenType::LargeDesktop;
    m_formAndSeats->setDirection(sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

// The mode card and the form fields are synced on every change. The availability views are rebuilt
// only when something they depend on changed, because a rebuild replaces the manual editor.
void ScheduleExamPage::refresh()
{
    m_modeCard->sync();
    m_info->sync();
    const ExamState& state = m_form->examCubit().state();
    // Both fields start empty, so the first refresh always builds the views.
    if (m_shownState == state && m_shownMode == m_form->seats().allocationMode())
        return;
    m_shownState = state;
    m_shownMode = m_form->seats().allocationMode();
    showAvailability();
}

void ScheduleExamPage::showAvailability()
{
    // refresh sets m_shownState just before calling this, so it always holds a value here.
    const ExamState& state = *m_shownState;
    const bool manual = m_form->seats().allocationMode() == AllocationMode::Manual;
    // The old editor goes once the new one holds the focus it had, so that the focus stays in the
    // line being edited rather than fall back to the page's start.
    ManualAllocationEditor* oldEditor = std::exchange(m_editor, nullptr);
    // The guard runs when this method returns, after any new editor has been placed. If a new
    // editor exists and the old one had a focus place, that focus moves into the new editor. The
    // old editor is then taken out in every case, even if there is no new one.
    const auto takeOutOldEditor =
        qScopeGuard([oldEditor, focus = oldEditor ? oldEditor->focusPlace() : std::nullopt, this] {
            if (m_editor && focus) {
                // Shown first, so the focus it receives lands on a visible widget.
                m_editor->show();
                m_editor->restoreFocus(*focus);
            }
            takeOut(oldEditor);
        });
    takeOut(m_manualView);
    m_manualView = nullptr;
    takeOut(m_refusalBox);
    m_refusalBox = nullptr;
    // The seat panel is only for automatic mode and is hidden in manual mode.
    setShownWithParent(m_seatPanel, !manual);
    if (!manual) {
        m_seatPanel->showState(state);
        return;
    }
    // Once the form has a halls list, that list decides the manual view whatever the exam state
    // is. The state only picks the placeholder card when there are no halls.
    if (const std::optional<QList<HallAvailability>> halls = m_form->manualHalls()) {
        m_manualView = new HallAvailabilityCard(*halls, this);
        // A refusal from the last booking goes above the editor, so it sits under the form's
        // fields.
        if (const std::optional<Failure>& refusal = m_form->bookingRefusal()) {
            m_refusalBox =
                new InfoBox({.icon = u"error"_s, .lines = {refusal->userMessage()}, .kind = u"danger"_s}, this);
            m_refusalBox->setObjectName(u"bookingRefusal"_s);
            m_editorSlot->addWidget(m_refusalBox);
        }
        m_editor = new ManualAllocationEditor(*m_form, *halls, this);
        m_editorSlot->addWidget(m_editor);
        // The lines stand under the form's fields and are booked by its button: Tab reaches them
        // between the two.
        m_editor->setNextTabStop(m_info->bookButton());
    } else if (std::holds_alternative<SeatCheckInProgress>(state)) {
        // The case order decides the placeholder: a check in progress shows a spinner, a failed
        // check shows its message, and any other state asks for the date and time.
        m_manualView = centredCard(new ProgressRing(32), this);
    } else if (const auto* failed = std::get_if<ExamFailure>(&state)) {
        m_manualView = centredCard(centredText(failed->failure.userMessage(), u"dangerTitle"_s), this);
    } else {
        m_manualView =
            centredCard(centredText(u"الرجاء إدخال التاريخ والوقت لعرض المقاعد المتاحة"_s, u"muted"_s), this);
    }
    // Inserted at the top of the slot, above the hidden seat panel and the stretch.
    m_availabilitySlot->insertWidget(0, m_manualView);
}

void ScheduleExamPage::showUser()
{
    const auto* signedIn = std::get_if<Authenticated>(&m_auth.state());
    // Any state other than Authenticated clears the user, so the form never books for a user who
    // has signed out.
    m_form->setUser(signedIn ? std::optional(signedIn->user) : std::nullopt);
}

void ScheduleExamPage::submit()
{
    // With no manual editor there are no lines to check, so the form is told they are valid. The
    // focus then goes to the first field left invalid.
    m_form->submit(m_editor ? m_editor->validate() : true);
    focusFirstInvalidIn(*this);
}
