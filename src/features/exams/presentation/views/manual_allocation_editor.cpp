/*
 * Edits the exam form's manual seat allocations as a column of lines, one per ManualAllocation in
 * m_rows. Every edit goes through report, which takes a new row list from the
 * manual_allocation_rows helpers and hands it to the form. Edits that change the shape of a line
 * (adding, removing, choosing a hall) then call rebuildLines, which makes every line widget again
 * from m_rows. Seat and section edits instead patch the shown widgets in place. Each connection
 * captures its line's index into m_rows and m_shown, and focus and tab order are carried over each
 * rebuild through focusPlace, restoreFocus and m_nextTabStop.
 */
#include "features/exams/presentation/views/manual_allocation_editor.h"

#include <algorithm>
#include <utility>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"
#include "app/widgets/form/form_combo.h"
#include "app/widgets/form/form_field.h"
#include "app/widgets/form/form_row.h"
#include "app/widgets/labelled_button.h"
#include "app/widgets/tab_stops.h"
#include "features/exams/presentation/state/manual_allocation_rows.h"
#include "features/exams/presentation/state/schedule_exam_form_state.h"

using namespace Qt::StringLiterals;
using namespace manual_allocation_rows;

namespace {

// An unset seat shows as an empty field rather than as a number.
QString seatText(const std::optional<int>& seat)
{
    return seat ? QString::number(*seat) : QString();
}

// The named controls of a line, where its focus is kept.
const QStringList lineControls{u"hallField"_s, u"sectionField"_s, u"startSeatField"_s, u"endSeatField"_s,
                               u"removeAllocationButton"_s};

FormField* seatField(const QString& label, const QString& objectName, const std::optional<int>& seat, QWidget* parent)
{
    auto* field = new FormField({.label = label, .compact = true, .reserveErrorLine = true}, parent);
    field->setObjectName(objectName);
    field->setText(seatText(seat));
    return field;
}

} // namespace

// The editor keeps its own copy of the form's rows in m_rows; afterwards the two are kept in step
// only by report and the queued call below, and the form's rows are not read again.
ManualAllocationEditor::ManualAllocationEditor(ScheduleExamFormState& form, QList<HallAvailability> halls,
                                               QWidget* parent)
    : QFrame(parent), m_form(form), m_halls(std::move(halls)), m_rows(form.seats().manualAllocations()),
      m_lines(new QVBoxLayout)
{
    setObjectName(u"manualAllocationEditor"_s);
    setProperty("card", true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(16);
    auto* head = new QHBoxLayout;
    auto* title = new QLabel(u"تخصيص القاعات يدوياً"_s, this);
    title->setProperty("textRole", u"cardTitle"_s);
    auto* add = labelledButton(u"إضافة قاعة"_s, u"add"_s, u"text"_s, this);
    add->setObjectName(u"addAllocationButton"_s);
    head->addWidget(title);
    head->addStretch(1);
    head->addWidget(add);
    layout->addLayout(head);
    m_lines->setSpacing(12);
    layout->addLayout(m_lines);
    // Reports a copy with one empty allocation appended, then rebuilds so the new line appears,
    // keeping the focus at the same line index and control name as before.
    connect(add, &QPushButton::clicked, this, [this] {
        QList<ManualAllocation> rows = m_rows;
        rows.append(ManualAllocation{});
        report(std::move(rows));
        rebuildLines(focusPlace());
    });
    // With no hall to choose, no line is built and the add button is disabled, so m_shown stays
    // empty and validate then checks nothing and returns true.
    if (m_halls.isEmpty()) {
        auto* none = new QLabel(u"لا توجد قاعات متاحة في هذا الوقت"_s, this);
        none->setObjectName(u"noHallsText"_s);
        none->setAlignment(Qt::AlignCenter);
        layout->addWidget(none);
        add->setEnabled(false);
        return;
    }
    if (m_rows.isEmpty()) {
        // The form holds at least one row while the editor shows.
        m_rows = withAtLeastOneRow({});
        // The form hears of the added row through a queued call, so onManualAllocationsChanged
        // runs only after the constructor has returned.
        QMetaObject::invokeMethod(
            this, [this] { m_form.onManualAllocationsChanged(m_rows); }, Qt::QueuedConnection);
    }
    rebuildLines();
}

// Each line's hall is read from m_rows, since the combo holds no typed text, while start and end
// are read from the fields' current text. Errors are set on every line before they are combined,
// so all failing lines show their messages: with two lines both missing a hall, both are marked
// and the result is false.
bool ManualAllocationEditor::validate()
{
    bool valid = true;
    for (qsizetype i = 0; i < m_shown.size(); ++i) {
        const Line& line = m_shown[i];
        const std::optional<QString> hallError = hallFieldError(m_rows[i].hallId);
        const std::optional<QString> startError = seatFieldError(line.start->text());
        const std::optional<QString> endError = seatFieldError(line.end->text());
        line.hallRow->setError(hallError);
        line.start->setError(startError);
        line.end->setError(endError);
        valid = valid && !hallError && !startError && !endError;
    }
    return valid;
}

std::optional<ManualAllocationEditor::FocusPlace> ManualAllocationEditor::focusPlace() const
{
    const QWidget* focused = focusWidget();
    if (!focused || !isAncestorOf(focused))
        return std::nullopt;
    for (qsizetype i = 0; i < m_shown.size(); ++i) {
        if (!m_shown[i].widget->isAncestorOf(focused))
            continue;
        const QWidget* part = focused;
        // The climb stops at the line widget's direct child at the latest, so it never leaves the
        // line; if no named control lies on the way, the name found may not be one restoreFocus
        // can find, and the hall then gets the focus.
        while (part->parentWidget() != m_shown[i].widget && !lineControls.contains(part->objectName()))
            part = part->parentWidget();
        return FocusPlace{i, part->objectName()};
    }
    return std::nullopt;
}

void ManualAllocationEditor::restoreFocus(const FocusPlace& place)
{
    if (m_shown.isEmpty())
        return;
    const Line& line = m_shown[std::clamp<qsizetype>(place.line, 0, m_shown.size() - 1)];
    QWidget* control = place.control.isEmpty() ? nullptr : line.widget->findChild<QWidget*>(place.control);
    // A FormField takes the focus through its line edit; if no control was found, the line's hall
    // combo gets it.
    if (auto* field = qobject_cast<FormField*>(control))
        control = field->lineEdit();
    (control ? control : line.hall)->setFocus(Qt::OtherFocusReason);
}

void ManualAllocationEditor::setNextTabStop(QWidget* next)
{
    // Kept so that every rebuild can put the new lines' tab stops before this widget again.
    m_nextTabStop = next;
    placeTabStopsBefore(*this, next);
}

void ManualAllocationEditor::rebuildLines(const std::optional<FocusPlace>& focus)
{
    // The old lines may hold the control whose signal runs this: they are only taken out once the
    // new ones stand, and the focus has moved to them, so that it never falls back to the page's
    // start.
    const QList<Line> old = std::exchange(m_shown, {});
    // Each line is built from m_rows at its own index, so after this loop m_shown matches m_rows
    // one to one, which validate and the indices captured in buildLine depend on.
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        m_shown.append(buildLine(i));
        m_lines->addWidget(m_shown.back().widget);
        m_shown.back().widget->show();
    }
    if (focus)
        restoreFocus(*focus);
    for (const Line& line : old) {
        // Hidden and unparented at once, so the old lines leave the screen and are no longer
        // children of the editor; deleteLater frees them only once control is back in the event
        // loop.
        line.widget->hide();
        line.widget->setParent(nullptr);
        line.widget->deleteLater();
    }
    // New widgets join the end of the tab chain; this puts them back before m_nextTabStop.
    if (m_nextTabStop)
        placeTabStopsBefore(*this, m_nextTabStop);
}

ManualAllocationEditor::Line ManualAllocationEditor::buildLine(qsizetype index)
{
    // Builds line `index` from m_rows[index]: a hall combo, a section combo only when that hall
    // has sections, the two seat fields and a remove button, each wired to report its edit by this
    // index.
    const ManualAllocation& row = m_rows[index];
    auto* widget = new QWidget(this);
    widget->setObjectName(u"allocationLine%1"_s.arg(index));
    auto* layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    auto* hall = new FormCombo(widget);
    hall->setObjectName(u"hallField"_s);
    hall->setPlaceholderText(u"القاعة"_s);
    QList<FormCombo::Choice> halls;
    for (const HallAvailability& available : m_halls)
        halls.append({available.hallName, available.hallId});
    hall->setChoices(halls);
    // findData gives -1 for a row with no hall or with a hall not in m_halls, which leaves the
    // combo on its placeholder.
    hall->setCurrentIndex(hall->findData(row.hallId));
    auto* hallRow = new FormRow(u"القاعة"_s, hall, {}, widget);
    layout->addWidget(hallRow, 2);

    FormCombo* section = nullptr;
    // The section combo exists only when the row's hall is found among m_halls and has sections,
    // so Line.section may be null and every use of it checks first.
    const HallAvailability* rowHall = hallOf(row, m_halls);
    if (rowHall && !rowHall->sections.isEmpty()) {
        section = new FormCombo(widget);
        section->setObjectName(u"sectionField"_s);
        // The first choice carries an empty id, which the activated handler turns into nullopt.
        QList<FormCombo::Choice> sections{{u"بدون قسم"_s, QString()}};
        for (const HallSection& each : rowHall->sections)
            sections.append({u"%1 (%2-%3)"_s.arg(each.name).arg(each.startSeat).arg(each.endSeat), each.id});
        section->setChoices(sections);
        // An unknown section id makes findData return -1, which std::max turns into 0, the "no
        // section" choice.
        section->setCurrentIndex(row.sectionId ? std::max(0, section->findData(*row.sectionId)) : 0);
        layout->addWidget(new FormRow(u"القسم (اختياري)"_s, section, {}, widget), 2);
    }
    auto* start = seatField(u"من مقعد"_s, u"startSeatField"_s, row.startSeat, widget);
    auto* end = seatField(u"إلى مقعد"_s, u"endSeatField"_s, row.endSeat, widget);
    layout->addWidget(start, 1);
    layout->addWidget(end, 1);
    auto* remove = new QToolButton(widget);
    remove->setObjectName(u"removeAllocationButton"_s);
    remove->setIcon(materialIcon(u"delete", AppTheme::roleColor(u"danger")));
    remove->setToolTip(u"حذف"_s);
    remove->setAutoRaise(true);
    layout->addWidget(remove, 0, Qt::AlignVCenter);

    // Choosing a hall rebuilds the lines, because the section combo may appear, vanish or need
    // other choices for the new hall.
    connect(hall, &QComboBox::activated, this, [this, index, hall](int chosen) {
        report(withHall(m_rows, index, hall->itemData(chosen).toString()));
        rebuildLines(focusPlace());
    });
    if (section) {
        connect(section, &QComboBox::activated, this, [this, index, section](int chosen) {
            const QString id = section->itemData(chosen).toString();
            // No rebuild here; the seat fields are refilled from the row withSection returns, so
            // they show whatever seats it left in the row.
            report(withSection(m_rows, index, id.isEmpty() ? std::nullopt : std::optional(id), m_halls));
            m_shown[index].start->setText(seatText(m_rows[index].startSeat));
            m_shown[index].end->setText(seatText(m_rows[index].endSeat));
        });
    }
    // Puts the section combo back on "no section" when a seat is typed, with its signals blocked
    // so no index-change signal goes out. It reads m_shown only when it runs, by which time this
    // line has been appended there.
    const auto dropSection = [this, index] {
        if (FormCombo* shown = m_shown[index].section) {
            const QSignalBlocker blocker(shown);
            shown->setCurrentIndex(0);
        }
    };
    // textEdited fires only for typing, not for setText, so the refill after a section choice does
    // not come back through here.
    connect(start->lineEdit(), &QLineEdit::textEdited, this, [this, index, dropSection](const QString& text) {
        report(withStartSeat(m_rows, index, text));
        dropSection();
    });
    connect(end->lineEdit(), &QLineEdit::textEdited, this, [this, index, dropSection](const QString& text) {
        report(withEndSeat(m_rows, index, text));
        dropSection();
    });
    connect(remove, &QToolButton::clicked, this, [this, index, remove] {
        // Read before report and the rebuild change anything: if the remove button itself had the
        // focus, it goes to the hall of the line that now takes this index, or of the last line
        // through restoreFocus's clamp.
        const bool focused = remove->hasFocus();
        report(removed(m_rows, index));
        rebuildLines(focused ? std::optional(FocusPlace{index, u"hallField"_s}) : focusPlace());
    });
    return {widget, hallRow, hall, section, start, end};
}

void ManualAllocationEditor::report(QList<ManualAllocation> rows)
{
    // Replaces m_rows whole and hands the same list to the form, so the form always receives the
    // editor's full current rows.
    m_rows = std::move(rows);
    m_form.onManualAllocationsChanged(m_rows);
}
