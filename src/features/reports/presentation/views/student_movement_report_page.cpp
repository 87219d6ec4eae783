/*
 * Shows the student movement report inside a `ReportPageFrame`. The two date fields update
 * `m_from` and `m_to`; `showRange` then refreshes the range notice and whether the generate action
 * is enabled. The action calls `generateReport`, which asks the holder for the report on behalf of
 * the signed-in user. The frame rebuilds the body through `buildReport` for each
 * `StudentMovementLoaded` state. Day cards and printing never keep a copy of the report: they look
 * it up again in the holder's current state through `shownReport`.
 */
#include "features/reports/presentation/views/student_movement_report_page.h"

#include <functional>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/date_time/date_input_field.h"
#include "app/theme/style_role.h"
#include "app/widgets/labelled_button.h"
#include "app/widgets/role_label.h"
#include "app/widgets/snack_bar.h"
#include "features/accounts/presentation/state/auth_cubit.h"
#include "features/reports/export/student_movement_html.h"
#include "features/reports/presentation/state/movement_range.h"
#include "features/reports/presentation/state/reports_cubit.h"
#include "features/reports/presentation/views/movement_day_view.h"
#include "features/reports/presentation/views/report_page_frame.h"

using namespace Qt::StringLiterals;

namespace {

// A plain frame whose look comes from its `surfaceRole` style property.
QFrame* card(const QString& role, QWidget* parent = nullptr)
{
    auto* frame = new QFrame(parent);
    frame->setProperty("surfaceRole", role);
    return frame;
}

// Puts a number above its caption, both centred; the labels are parentless until the layout adopts
// them.
QWidget* figure(int value, const QString& caption)
{
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    QLabel* number = roleLabel(QString::number(value), u"figure"_s);
    number->setAlignment(Qt::AlignCenter);
    QLabel* text = roleLabel(caption, u"muted"_s);
    text->setAlignment(Qt::AlignCenter);
    layout->addWidget(number);
    layout->addWidget(text);
    return box;
}

// A day's card: its title and figures, opened to its painted periods by a click. The periods are
// made at the first opening, from the day the page shows then: a month of days shows only its
// headers until one is opened, and no card keeps a copy of its day.
QWidget* dayCard(const MovementDay& day, std::function<const MovementDay*()> shownDay)
{
    QFrame* frame = card(u"filterCard"_s);
    frame->setObjectName(u"dayCard"_s);
    auto* layout = new QVBoxLayout(frame);
    // The header is a checkable button, and its checked state opens or closes the day's periods.
    auto* header = new QToolButton(frame);
    header->setObjectName(u"dayHeader"_s);
    header->setToolButtonStyle(Qt::ToolButtonTextOnly);
    header->setCheckable(true);
    // For example, 3 exams, 120 students and 2 periods fill the three placeholders in that order.
    const QString figures = u"%1 امتحان • %2 طالب • %3 فترة"_s.arg(day.summary.totalExams)
                                .arg(day.summary.totalStudents)
                                .arg(day.summary.periodsCount);
    // The visible text spans two lines; the accessible name joins the same two parts on one line
    // with a comma.
    header->setText(student_movement_html::longDate(day.date) + u"\n"_s + figures);
    header->setAccessibleName(student_movement_html::longDate(day.date) + u"، "_s + figures);
    header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    layout->addWidget(header);
    // The lambda is mutable, so `periods` lives on in the lambda between toggles; it starts as
    // null, and the frame is the connection's context.
    QObject::connect(header, &QToolButton::toggled, frame,
                     [frame, layout, shownDay = std::move(shownDay),
                      periods = static_cast<MovementDayView*>(nullptr)](bool open) mutable {
                         if (!periods) {
                             const MovementDay* day = shownDay();
                             // If the holder no longer shows a report with this day, nothing is
                             // made and the header stays checked and empty; the next toggle tries
                             // again.
                             if (!day)
                                 return;
                             periods = new MovementDayView(movementDayPicture(*day), frame);
                             layout->addWidget(periods);
                         }
                         // Closing only hides the periods; they are made once and then kept.
                         periods->setVisible(open);
                     });
    return frame;
}

} // namespace

StudentMovementReportPage::StudentMovementReportPage(ReportsCubit& reports, AuthCubit& auth, QWidget* parent)
    : QWidget(parent), m_reports(reports), m_auth(auth),
      m_frame(new ReportPageFrame({.idle = {}, .notSearched = {}, .empty = {}, .loading = u"جاري تحميل البيانات..."_s},
                                  {.cardTitle = u"اختر النطاق الزمني"_s,
                                   .actionText = u"توليد التقرير"_s,
                                   .actionIcon = u"analytics"_s,
                                   .actionName = u"generateButton"_s,
                                   .scrollsWhole = true},
                                  this))
{
    setObjectName(u"studentMovementReportPage"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);
    // The fields and `m_notice` must exist before the `showRange` call below, which uses the
    // notice label.
    addRangeFields();
    connect(m_frame, &ReportPageFrame::searchRequested, this, &StudentMovementReportPage::generateReport);
    // Each loaded state builds a new body; the object name is set on the widget that `buildReport`
    // returns.
    m_frame->followView<StudentMovementLoaded>(reports, [this](const StudentMovementLoaded& loaded) {
        QWidget* view = buildReport(loaded.report);
        view->setObjectName(u"movementBody"_s);
        return view;
    });
    // Both dates are still empty here, so the notice and the action's state are those
    // `movement_range` gives for no range.
    showRange();
}

void StudentMovementReportPage::addRangeFields()
{
    // Both fields start with no date (`std::nullopt`).
    auto* from = new DateInputField(u"من تاريخ *"_s, u"مثال: 15/6/2026"_s, std::nullopt, this);
    from->setObjectName(u"fromDate"_s);
    auto* to = new DateInputField(u"إلى تاريخ *"_s, u"مثال: 20/6/2026"_s, std::nullopt, this);
    to->setObjectName(u"toDate"_s);
    m_frame->addFilter({}, from);
    m_frame->addFilter({}, to);
    m_notice = roleLabel({}, u"note"_s, this);
    m_notice->setObjectName(u"rangeNotice"_s);
    m_frame->addCardNote(m_notice);
    // Any change, clearing a field included, stores the new optional date and refreshes the notice
    // and the action.
    connect(from, &DateInputField::dateChanged, this, [this](std::optional<QDate> date) {
        m_from = date;
        showRange();
    });
    connect(to, &DateInputField::dateChanged, this, [this](std::optional<QDate> date) {
        m_to = date;
        showRange();
    });
}

void StudentMovementReportPage::showRange()
{
    // With no notice, the label is hidden and keeps its old text and style.
    const std::optional<movement_range::RangeNotice> notice = movement_range::noticeOf(m_from, m_to);
    m_notice->setVisible(notice.has_value());
    if (notice) {
        m_notice->setText(notice->text);
        // Warning notices use the danger text role, and all other notices the primary one.
        setStyleRole(m_notice, "textRole", notice->warning ? u"danger"_s : u"primary"_s);
    }
    // Whether the action is enabled depends only on `canGenerate`, not on whether a notice is
    // shown.
    m_frame->setActionEnabled(movement_range::canGenerate(m_from, m_to));
}

QWidget* StudentMovementReportPage::buildReport(const StudentMovementReport& report)
{
    auto* view = new QWidget;
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    // The summary card is parented to the body view, so it goes when the frame replaces the body.
    QFrame* summary = card(u"info"_s, view);
    summary->setObjectName(u"movementSummary"_s);
    auto* summaryLayout = new QVBoxLayout(summary);
    summaryLayout->addWidget(roleLabel(u"ملخص التقرير"_s, u"boxTitle"_s));
    auto* figures = new QHBoxLayout;
    figures->addWidget(figure(report.summary.daysCount, u"عدد الأيام"_s));
    figures->addWidget(figure(report.summary.totalExams, u"إجمالي الامتحانات"_s));
    figures->addWidget(figure(report.summary.totalStudents, u"إجمالي الطلاب"_s));
    figures->addWidget(figure(report.summary.hallsCount, u"عدد القاعات"_s));
    figures->addWidget(figure(report.summary.periodsCount, u"عدد الفترات"_s));
    summaryLayout->addLayout(figures);
    layout->addWidget(summary);
    QPushButton* print = labelledButton(u"طباعة التقرير الشامل"_s, u"print"_s, u"success"_s, view);
    print->setObjectName(u"printMovementButton"_s);
    connect(print, &QPushButton::clicked, this, &StudentMovementReportPage::printReport);
    // Leading alignment puts the button at the start of the line in the layout's direction.
    layout->addWidget(print, 0, Qt::AlignLeading);
    // The view is made again at each change of the holder's state, so a day's place in the report
    // the holder shows is this day.
    for (size_t index = 0; index < report.days.size(); ++index)
        layout->addWidget(dayCard(report.days[index], [this, index]() -> const MovementDay* {
            const StudentMovementReport* shown = shownReport();
            return shown && index < shown->days.size() ? &shown->days[index] : nullptr;
        }));
    return view;
}

void StudentMovementReportPage::generateReport()
{
    // Both dates are required before the optionals can be dereferenced below; with either one
    // missing the call does nothing.
    if (!m_from || !m_to)
        return;
    // When no one is signed in, nothing is requested.
    if (const auto* signedIn = std::get_if<Authenticated>(&m_auth.state()))
        m_reports.loadStudentMovement(signedIn->user, *m_from, *m_to);
}

const StudentMovementReport* StudentMovementReportPage::shownReport() const
{
    // Null for any state other than `StudentMovementLoaded`.
    const auto* loaded = std::get_if<StudentMovementLoaded>(&m_reports.state());
    return loaded ? &loaded->report : nullptr;
}

void StudentMovementReportPage::printReport()
{
    const StudentMovementReport* report = shownReport();
    // If the holder has moved to another state since the button was drawn, printing does nothing.
    if (!report)
        return;
    const Result<SavedFile> printed = student_movement_html::print(*report);
    // The print `Result`, success or failure, is passed as it is to the snack bar helper.
    SnackBar::showPrintOutcome(this, printed);
}
