/*
 * Shows the DailyExamsCubit's state as one of four views stacked in one layout: a fixed-height
 * placeholder, a loading ring, an error box and the exams table. The last three are made on first
 * need and appended to the layout. showState runs on every state change, shows one view and hides
 * the rest. Copy reads the loaded exams straight from the cubit. Delete asks for confirmation
 * before calling the cubit with the user signed in at that moment.
 */
#include "features/exams/presentation/views/daily_exams_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/dialogs/confirmation_dialog.h"
#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"
#include "app/widgets/progress_ring.h"
#include "app/widgets/snack_bar.h"
#include "app/widgets/table/row_table_view.h"
#include "core/failure_message_of.h"
#include "features/accounts/presentation/state/auth_cubit.h"
#include "features/exams/presentation/state/can_delete_exam.h"
#include "features/exams/presentation/state/daily_exams_cubit.h"
#include "features/exams/presentation/views/copy_exam_schedule_to_clipboard.h"
#include "features/exams/presentation/views/exams_table.h"

using namespace Qt::StringLiterals;

namespace {

// Height of the placeholder shown before the cubit holds any of the handled states.
constexpr int initialHeight = 100;
constexpr int boxPadding = 32;
// The day's table takes this much of the page before it scrolls on its own.
constexpr int tableHeight = 360;

// The thin-bordered box of the loading and error views.
QFrame* statusBox(QWidget* content, const QString& name, QWidget* parent)
{
    auto* box = new QFrame(parent);
    box->setObjectName(name);
    box->setProperty("surfaceRole", u"panel"_s);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(boxPadding, boxPadding, boxPadding, boxPadding);
    // The box becomes the content's parent and owns it, so callers pass a newly made widget.
    content->setParent(box);
    layout->addWidget(content, 0, Qt::AlignCenter);
    return box;
}

} // namespace

DailyExamsPanel::DailyExamsPanel(DailyExamsCubit& cubit, AuthCubit& auth, QWidget* parent)
    : QWidget(parent), m_cubit(cubit), m_auth(auth), m_initial(new QWidget(this))
{
    setObjectName(u"dailyExamsPanel"_s);
    auto* title = new QLabel(u"جدول الامتحانات اليومي"_s, this);
    title->setObjectName(u"dailyExamsTitle"_s);
    title->setProperty("textRole", u"pageTitle"_s);
    auto* copy = new QToolButton(this);
    copy->setObjectName(u"copyScheduleButton"_s);
    copy->setIcon(materialIcon(u"content_copy", AppTheme::roleColor(u"primary")));
    copy->setToolTip(u"نسخ الجدول"_s);
    connect(copy, &QToolButton::clicked, this, &DailyExamsPanel::copySchedule);
    auto* heading = new QHBoxLayout;
    heading->addWidget(title);
    heading->addStretch(1);
    heading->addWidget(copy);

    m_initial->setFixedHeight(initialHeight);

    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(8);
    m_layout->addLayout(heading);
    m_layout->addWidget(m_initial);

    // showState also runs once here, since the cubit may already hold a state when the panel is
    // made.
    connect(&m_cubit, &StateHolder::stateChanged, this, &DailyExamsPanel::showState);
    showState();
}

QList<QWidget*> DailyExamsPanel::views() const
{
    // m_initial always exists. The lazily made views join only once built, so showState never
    // touches a null view.
    QList<QWidget*> made{m_initial};
    for (QWidget* view : {m_loading, m_error, static_cast<QWidget*>(m_table)}) {
        if (view)
            made.append(view);
    }
    return made;
}

// The loading and error views are made when the panel first shows them: most days load at once
// and without fault.
QWidget* DailyExamsPanel::loadingView()
{
    if (!m_loading) {
        m_loading = statusBox(new ProgressRing(32), u"dailyExamsLoading"_s, this);
        m_layout->addWidget(m_loading);
    }
    return m_loading;
}

QWidget* DailyExamsPanel::errorView(const QString& text)
{
    if (!m_error) {
        // The label gets its parent in statusBox and is kept, so a later error only changes its
        // text.
        m_errorText = new QLabel;
        m_errorText->setObjectName(u"dailyExamsErrorText"_s);
        m_errorText->setProperty("textRole", u"danger"_s);
        m_errorText->setAlignment(Qt::AlignCenter);
        m_errorText->setWordWrap(true);
        m_error = statusBox(m_errorText, u"dailyExamsError"_s, this);
        m_layout->addWidget(m_error);
    }
    // The text is set on every call, so a repeated failure shows its newest message.
    m_errorText->setText(text);
    return m_error;
}

// The table is made for the first day listed: until then the panel shows no table.
ExamsTable* DailyExamsPanel::table()
{
    if (m_table)
        return m_table;
    m_table =
        new ExamsTable({.canDelete = [this](const Exam& exam,
                                            const QDateTime& now) { return canDeleteExam(m_auth.state(), exam, now); }},
                       this);
    // A Maximum vertical policy keeps the table from growing past its size hint within the panel.
    m_table->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    connect(m_table, &ExamsTable::deleteRequested, this, &DailyExamsPanel::confirmDelete);
    m_layout->addWidget(m_table);
    return m_table;
}

void DailyExamsPanel::showState()
{
    const DailyExamsState& state = m_cubit.state();
    // Any state not handled below keeps the placeholder.
    QWidget* shown = m_initial;
    if (const auto* loaded = std::get_if<DailyExamsLoaded>(&state)) {
        ExamsTable* list = table();
        list->setExams(loaded->exams);
        // An empty day takes no reserved height. A day with exams keeps at least tableHeight, 360,
        // for the table.
        list->table()->setMinimumHeight(loaded->exams.isEmpty() ? 0 : tableHeight);
        shown = list;
    } else if (const auto* failed = std::get_if<DailyExamsError>(&state)) {
        shown = errorView(u"خطأ في تحميل الجدول: "_s + failureMessageOf(*failed));
    } else if (std::holds_alternative<DailyExamsLoading>(state)) {
        // A listed day read again keeps its rows until the new ones come: hiding the table and
        // showing it again within the read would lay it out and show it anew for nothing.
        shown = m_table && m_table->isVisibleTo(this) ? static_cast<QWidget*>(m_table) : loadingView();
    } else if (const auto* saved = std::get_if<ChangeSavedWithDiskError>(&state)) {
        // A saved change with a disk error only shows its message. The early return leaves the
        // current view as it is.
        SnackBar::show(this, saved->message, SnackBar::Kind::Info);
        return;
    }
    // Hidden views take no room: the panel is as tall as what it shows.
    for (QWidget* view : views())
        view->setVisible(view == shown);
}

void DailyExamsPanel::copySchedule()
{
    const auto* loaded = std::get_if<DailyExamsLoaded>(&m_cubit.state());
    // Nothing is copied while the day is not loaded or has no exams, so no snack bar reports a
    // copy.
    if (!loaded || loaded->exams.isEmpty())
        return;
    // The created-by column is left out of the day's copy.
    copyExamScheduleToClipboard(this, loaded->exams, false);
}

void DailyExamsPanel::confirmDelete(const Exam& exam)
{
    const QString message =
        u"هل أنت متأكد من حذف امتحان \"%1\"؟\nسيتم تحرير المقاعد المحجوزة تلقائياً."_s.arg(exam.subjectName.text());
    // The dialog answers later. The QPointer becomes null if the panel is destroyed first, and the
    // callback then does nothing.
    QPointer<DailyExamsPanel> panel(this);
    showConfirmationDialog(this, u"حذف امتحان"_s, message, u"حذف"_s, ConfirmationDialogType::Danger,
                           [panel, exam](std::optional<bool> confirmed) {
                               // Only an explicit true deletes. An empty answer or false returns.
                               if (!panel || confirmed != true)
                                   return;
                               // The user is read when the answer comes, not when asked. If no one
                               // is signed in by then, nothing is deleted.
                               const auto* signedIn = std::get_if<Authenticated>(&panel->m_auth.state());
                               if (signedIn)
                                   panel->m_cubit.deleteExam(exam.id, exam.examDate.day().startOfDay(), signedIn->user);
                           });
}
