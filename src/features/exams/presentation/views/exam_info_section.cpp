/*
 * Builds the booking form's information card and keeps it in step with ScheduleExamFormState.
 * Edits flow one way: connectFields sends each widget's edit or choice signal to a form setter.
 * The form's values come back only through sync, which refills the college place, the dependent
 * choices, the error lines and the book button. Combo writes in sync run under signal blockers, so
 * putting the form's own value back is not reported as a new choice. While there are no colleges
 * to choose, a status view takes the college field's place.
 */
#include "features/exams/presentation/views/exam_info_section.h"

#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/widgets/busy_button.h"
#include "app/widgets/focus_keeper.h"
#include "app/widgets/form/choice_field.h"
#include "app/widgets/form/form_combo.h"
#include "app/widgets/form/form_field.h"
#include "app/widgets/form/form_row.h"
#include "app/widgets/shown_with_parent.h"
#include "app/widgets/status_view.h"
#include "features/exams/presentation/state/exam_cubit.h"
#include "features/exams/presentation/state/schedule_exam_form_state.h"
#include "features/records/courses/presentation/state/course_cubit.h"
#include "features/records/exam_types/presentation/state/exam_type_cubit.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int narrowList = 320;
constexpr int subjectList = 350;

// A line without an icon: it stands in the college field's room and no taller, so the form's rows
// stay evenly spaced.
StatusContent loadingColleges()
{
    return {.line = u"جاري تحميل الكليات..."_s};
}

// The drop-down is made in its row, where it stays.
FormCombo* comboIn(FormRow* row, const QString& objectName)
{
    auto* combo = new FormCombo(row);
    combo->setObjectName(objectName);
    row->setInput(combo);
    return combo;
}

void digitsOnly(FormField* field)
{
    // The pattern also matches empty text, so a field can be cleared. It sets no upper limit on
    // the number of digits. The validator is parented to the line edit and goes with it.
    field->lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), field->lineEdit()));
}

} // namespace

ExamInfoSection::ExamInfoSection(ScheduleExamFormState& form, QWidget* parent)
    : QFrame(parent), m_form(form),
      m_college(new ChoiceField(
          {.label = u"الكلية *"_s, .hint = u"اختر أو اكتب الكلية"_s, .iconName = u"school"_s, .reserveErrorLine = true},
          narrowList, this)),
      m_collegeStatus(new StatusView(this)),
      m_program(new ChoiceField({.label = u"البرنامج *"_s, .iconName = u"computer"_s, .reserveErrorLine = true},
                                narrowList, this)),
      m_studyGroupRow(new FormRow(u"الفرقة *"_s, {}, this)),
      m_studyGroup(comboIn(m_studyGroupRow, u"studyGroupField"_s)),
      m_subject(new ChoiceField({.label = u"اسم المادة *"_s, .iconName = u"menu_book"_s, .reserveErrorLine = true},
                                subjectList, this)),
      m_seatingRow(new FormRow(u"نمط التجليس *"_s, {}, this)), m_seating(comboIn(m_seatingRow, u"seatingField"_s)),
      m_examType(new ChoiceField({.label = u"نوع الامتحان *"_s,
                                  .hint = u"اختر أو اكتب النوع"_s,
                                  .iconName = u"category"_s,
                                  .reserveErrorLine = true},
                                 narrowList, this)),
      m_studentCount(new FormField(
          {.label = u"عدد الطلاب *"_s, .hint = u"أدخل عدد الطلاب"_s, .iconName = u"people"_s, .reserveErrorLine = true},
          this)),
      m_extraSeats(new FormField({.label = u"مقاعد احتياطي (اختياري)"_s,
                                  .hint = u"عدد المقاعد الإضافية"_s,
                                  .iconName = u"chair"_s,
                                  .reserveErrorLine = true},
                                 this)),
      m_academicYearRow(new FormRow(u"العام الدراسي *"_s, {}, this)),
      m_academicYear(comboIn(m_academicYearRow, u"academicYearField"_s)),
      m_bookButton(new BusyButton(u"حجز الامتحان"_s, this)), m_bookFocus(new FocusKeeper(m_bookButton))
{
    setObjectName(u"examInfoSection"_s);
    setProperty("card", true);
    m_college->setObjectName(u"collegeField"_s);
    m_program->setObjectName(u"programField"_s);
    m_subject->setObjectName(u"subjectField"_s);
    m_examType->setObjectName(u"examTypeField"_s);
    m_studentCount->setObjectName(u"studentCountField"_s);
    m_extraSeats->setObjectName(u"extraSeatsField"_s);
    m_bookButton->setObjectName(u"bookButton"_s);
    m_bookButton->setProperty("buttonKind", u"strong"_s);
    m_bookButton->setMinimumHeight(50);
    m_bookButton->setBusyText(u"جاري حجز الامتحان..."_s);
    // The count fields accept digits only, so typed text cannot hold a sign or letters.
    digitsOnly(m_studentCount);
    digitsOnly(m_extraSeats);
    QList<FormCombo::Choice> seatings;
    // Each seating choice shows its label and carries its value. syncCascade later finds the value
    // with findData to show the form's seating.
    for (const ScheduleExamFormState::SeatingChoice& choice : ScheduleExamFormState::seatingChoices())
        seatings.append({choice.label, choice.value});
    m_seating->setChoices(seatings);
    QList<FormCombo::Choice> years;
    for (const QString& year : ScheduleExamFormState::academicYears())
        years.append({year, year});
    m_academicYear->setChoices(years);
    // findData gives -1 if today's academic year is not in academicYears.
    m_academicYear->setOpeningIndex(
        m_academicYear->findData(ScheduleExamFormState::academicYearOf(QDate::currentDate())));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(16);
    auto* title = new QLabel(u"معلومات الامتحان"_s, this);
    title->setProperty("textRole", u"cardTitle"_s);
    layout->addWidget(title);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(8);
    // Row 1: three equal shares; row 2: the subject three shares, the short seating choices one and
    // the type, with its long hint, two; row 3 four.
    buildCollegeStatus();
    grid->addWidget(m_college, 0, 0, 1, 4);
    // The status shares the college field's cells, columns 0 to 3 of the first row. syncCollege
    // shows only one of the two.
    grid->addWidget(m_collegeStatus, 0, 0, 1, 4);
    grid->addWidget(m_program, 0, 4, 1, 4);
    grid->addWidget(m_studyGroupRow, 0, 8, 1, 4);
    grid->addWidget(m_subject, 1, 0, 1, 6);
    grid->addWidget(m_seatingRow, 1, 6, 1, 2);
    grid->addWidget(m_examType, 1, 8, 1, 4);
    grid->addWidget(m_studentCount, 2, 0, 1, 3);
    grid->addWidget(m_extraSeats, 2, 3, 1, 3);
    grid->addWidget(m_academicYearRow, 2, 6, 1, 3);
    // Bottom alignment leaves the button at its own height at the foot of the third row, not
    // stretched to the row.
    grid->addWidget(m_bookButton, 2, 9, 1, 3, Qt::AlignBottom);
    // Twelve equal stretches make the spans above proportional: 4+4+4, 6+2+4 and 3+3+3+3 each fill
    // all twelve columns.
    for (int column = 0; column < 12; ++column)
        grid->setColumnStretch(column, 1);
    layout->addLayout(grid);
    connectFields();
}

QWidget* ExamInfoSection::bookButton() const
{
    return m_bookButton;
}

// The status stands in the college field's place while there is no college to choose. The place
// keeps the room of the larger of the two, the field, which the status reading while the colleges
// load fits in, so the card does not move when they come.
void ExamInfoSection::buildCollegeStatus()
{
    m_collegeStatus->setObjectName(u"collegeStatus"_s);
    m_collegeStatus->setContent(loadingColleges());
    // Hidden at first. syncCollege decides which of the two places shows.
    m_collegeStatus->hide();
    for (QWidget* place : {static_cast<QWidget*>(m_college), static_cast<QWidget*>(m_collegeStatus)}) {
        QSizePolicy policy = place->sizePolicy();
        // Both keep their room when hidden, so the shared cells stay sized by the larger whichever
        // one shows.
        policy.setRetainSizeWhenHidden(true);
        place->setSizePolicy(policy);
    }
    // The retry button asks the ExamCubit to load the initial data again.
    connect(m_collegeStatus, &StatusView::buttonClicked, this, [this] { m_form.examCubit().loadInitialData(); });
}

void ExamInfoSection::showCollegeStatus(const StatusContent& content)
{
    m_collegeStatus->setContent(content);
    // The field is hidden before the status is shown, so the two never appear together in the
    // shared cells.
    m_college->hide();
    setShownWithParent(m_collegeStatus, true);
}

void ExamInfoSection::showCollegeField()
{
    m_collegeStatus->hide();
    setShownWithParent(m_college, true);
}

void ExamInfoSection::connectFields()
{
    connect(m_college, &ChoiceField::textEdited, &m_form, &ScheduleExamFormState::setCollegeText);
    // The choice carries only a name. The loop does not stop at the first match, so colleges
    // sharing a name each get onCollegeSelected, the later one last.
    connect(m_college, &ChoiceField::chosen, this, [this](const QString& name) {
        for (const College& college : m_form.fields().collegeChoices()) {
            if (college.name.text() == name)
                m_form.onCollegeSelected(college.id);
        }
    });
    connect(m_program, &ChoiceField::textEdited, &m_form, &ScheduleExamFormState::setProgramText);
    connect(m_program, &ChoiceField::chosen, this,
            [this](const QString& program) { m_form.onProgramSelected(program); });
    // QComboBox::activated fires only for a user's choice. The item's data, not its shown text,
    // goes to the form.
    connect(m_studyGroup, &QComboBox::activated, this,
            [this](int index) { m_form.onStudyGroupSelected(m_studyGroup->itemData(index).toString()); });
    connect(m_subject, &ChoiceField::textEdited, &m_form, &ScheduleExamFormState::setSubjectText);
    connect(m_subject, &ChoiceField::chosen, this, [this](const QString& name) { m_form.onSubjectSelected(name); });
    connect(m_seating, &QComboBox::activated, this,
            [this](int index) { m_form.onSeatingChanged(m_seating->itemData(index).toString()); });
    connect(m_examType, &ChoiceField::textEdited, &m_form, &ScheduleExamFormState::setExamTypeText);
    connect(m_examType, &ChoiceField::chosen, &m_form, &ScheduleExamFormState::onExamTypeSelected);
    // textEdited, unlike textChanged, is not sent for setText, so syncCascade writing the form's
    // text back is not reported again.
    connect(m_studentCount->lineEdit(), &QLineEdit::textEdited, &m_form, &ScheduleExamFormState::setStudentCountText);
    connect(m_extraSeats->lineEdit(), &QLineEdit::textEdited, &m_form, &ScheduleExamFormState::setExtraSeatsText);
    connect(m_academicYear, &QComboBox::activated, this,
            [this](int index) { m_form.setAcademicYear(m_academicYear->itemData(index).toString()); });
    // The press is only reported. Whoever handles submitRequested does the booking.
    connect(m_bookButton, &QPushButton::clicked, this, &ExamInfoSection::submitRequested);
}

void ExamInfoSection::sync()
{
    // Each part rereads the form state in full, so one call brings the whole card up to date
    // whatever changed.
    syncCollege();
    syncCascade();
    syncErrors();
    syncBookButton();
}

// A focused button that turns unusable would hand its focus to the next widget, and the page's
// scroll area would scroll to that one: the focus waits in its place until it can be used again.
void ExamInfoSection::syncBookButton()
{
    const bool busy = m_form.isBusy();
    const bool usable = !busy && m_form.canSubmit();
    // Holding before the button is disabled, and releasing only after it is enabled, keeps the
    // focus from passing on at either edge.
    if (!usable)
        m_bookFocus->hold();
    // The busy look follows the form. A busy button is never usable, even when canSubmit holds.
    m_bookButton->setBusy(busy);
    m_bookButton->setEnabled(usable);
    if (usable)
        m_bookFocus->release();
}

void ExamInfoSection::syncCollege()
{
    const ExamState& state = m_form.examCubit().state();
    const std::vector<College> colleges = m_form.fields().collegeChoices();
    // An initial-data failure shows the error and a retry only while no colleges are held.
    // Colleges already loaded stay choosable after a later failure.
    if (const auto* failed = std::get_if<ExamInitialDataFailure>(&state); failed && colleges.empty()) {
        showCollegeStatus({u"error"_s, u"danger"_s, u"فشل في تحميل الكليات"_s, failed->failure.userMessage(),
                           u"إعادة المحاولة"_s, u"refresh"_s});
        return;
    }
    // Loading while colleges are already held keeps the field, so a reload does not swap in the
    // status.
    if (std::holds_alternative<ExamInitialDataLoading>(state) && colleges.empty()) {
        showCollegeStatus(loadingColleges());
        return;
    }
    // Loaded but empty: a warning without a retry button.
    if (colleges.empty()) {
        showCollegeStatus({u"info"_s, u"warning"_s, {}, u"لا توجد كليات متاحة. يرجى إضافة كلية أولاً."_s});
        return;
    }
    QStringList names;
    for (const College& college : colleges)
        names.append(college.name.text());
    // The choices are the colleges' names. connectFields maps a chosen name back to an id.
    m_college->setChoices(names);
    m_college->setText(m_form.fields().collegeText());
    showCollegeField();
}

void ExamInfoSection::syncCascade()
{
    const bool collegeChosen = m_form.fields().selectedCollegeId().has_value();
    // Each level is enabled only once the one before is chosen: college, then program, then group,
    // then subject.
    m_program->setEnabled(collegeChosen);
    m_program->setHint(collegeChosen ? u"اختر أو اكتب البرنامج"_s : u"اختر الكلية أولاً"_s);
    m_program->setChoices(m_form.fields().programChoices());
    m_program->setLoading(m_form.fields().programsLoading());
    m_program->setText(m_form.fields().programText());

    const bool programChosen = m_form.fields().selectedProgram().has_value();
    const QStringList groups = m_form.fields().studyGroupChoices();
    {
        // Without reporting: the form state already holds the value shown.
        const QSignalBlocker blocker(m_studyGroup);
        QList<FormCombo::Choice> choices;
        for (const QString& group : groups)
            choices.append({group, group});
        m_studyGroup->setChoices(choices);
        m_studyGroup->setPlaceholderText(programChosen ? QString() : u"اختر البرنامج أولاً"_s);
        // indexOf gives -1 when no group is chosen or the chosen one is not among the choices.
        // That leaves the combo with no current item and its placeholder.
        m_studyGroup->setCurrentIndex(
            static_cast<int>(groups.indexOf(m_form.fields().selectedStudyGroup().value_or(QString()))));
    }
    m_studyGroup->setEnabled(programChosen);

    const bool groupChosen = m_form.fields().selectedStudyGroup().has_value();
    m_subject->setEnabled(groupChosen);
    m_subject->setHint(groupChosen ? u"اختر أو اكتب المادة"_s : u"اختر الفرقة أولاً"_s);
    m_subject->setChoices(m_form.fields().subjectChoices());
    m_subject->setLoading(m_form.fields().subjectsLoading());
    m_subject->setText(m_form.fields().subjectText());

    {
        const QSignalBlocker blocker(m_seating);
        // findData gives -1 for a seating value that is not among the choices, leaving none shown.
        m_seating->setCurrentIndex(m_seating->findData(m_form.seats().seatingValue()));
    }
    m_examType->setChoices(m_form.fields().examTypeChoices());
    m_examType->setLoading(m_form.fields().examTypesLoading());
    m_examType->setText(m_form.fields().examTypeText());
    // Text is written only when it differs from the form's, so a field the user is typing in is
    // left as it stands.
    if (m_studentCount->text() != m_form.fields().studentCountText())
        m_studentCount->setText(m_form.fields().studentCountText());
    if (m_extraSeats->text() != m_form.fields().extraSeatsText())
        m_extraSeats->setText(m_form.fields().extraSeatsText());
    // This blocker lasts to the end of the method and covers only the academic year combo.
    const QSignalBlocker blocker(m_academicYear);
    m_academicYear->setCurrentIndex(m_academicYear->findData(m_form.fields().academicYear()));
}

void ExamInfoSection::syncErrors()
{
    const ScheduleExamFormErrors& errors = m_form.fieldErrors();
    // No error line is set here for the seating choice or the extra seats.
    m_college->setError(errors.college);
    m_program->setError(errors.program);
    m_studyGroupRow->setError(errors.studyGroup);
    m_subject->setError(errors.subject);
    m_examType->setError(errors.examType);
    m_studentCount->setError(errors.studentCount);
    m_academicYearRow->setError(errors.academicYear);
}
