/*
 * Dialog for adding a course, or editing one when Inputs carries a course. The college combo is
 * filled from Inputs::colleges in the same order, so its index picks the college id at save time.
 * The text fields are prefilled from the edited course or, in add mode, from the page's selection.
 * save validates the fields and calls the shared cubit; followState watches every cubit state
 * change, closing on a stored change and otherwise toggling the busy look.
 */
#include "features/records/courses/presentation/views/course_form_dialog.h"

#include <algorithm>

#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"
#include "app/widgets/busy_button.h"
#include "app/widgets/form/form_combo.h"
#include "app/widgets/form/form_field.h"
#include "app/widgets/form/form_row.h"
#include "features/records/courses/domain/course_csv_exporter.h"
#include "features/records/courses/presentation/state/course_cubit.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int saveIconSize = 20;

struct TextCheck {
    FormField* field;
    QString message;
};

// Picks the combo's starting college. When editing, it is the college isCourseCollege matches to
// the course; when adding, it is the one whose id equals the selected college's. The first match
// wins.
std::optional<qsizetype> collegeIndexOf(const CourseFormDialog::Inputs& inputs)
{
    const auto matches = [&](const College& college) {
        return inputs.course ? CourseCsvExporter::isCourseCollege(college, *inputs.course)
                             : inputs.selectedCollege && college.id == inputs.selectedCollege->id;
    };
    const auto found = std::ranges::find_if(inputs.colleges, matches);
    if (found == inputs.colleges.end())
        return std::nullopt;
    return std::distance(inputs.colleges.begin(), found);
}

} // namespace

CourseFormDialog::CourseFormDialog(std::shared_ptr<CourseCubit> cubit, Inputs inputs, QWidget* parent)
    : FormDialogFrame({.title = inputs.course ? u"تعديل بيانات المقرر"_s : u"إضافة مقرر جديد"_s}, parent),
      m_cubit(std::move(cubit)), m_inputs(std::move(inputs)), m_college(new FormCombo)
{
    setObjectName(u"courseFormDialog"_s);
    submitButton()->setIcon(materialIcon(u"save", AppTheme::onPrimary, saveIconSize));
    submitButton()->setBusyText(u"جاري الحفظ..."_s);
    m_college->setObjectName(u"courseCollege"_s);
    QList<FormCombo::Choice> colleges;
    for (const College& college : m_inputs.colleges)
        colleges.append({college.name.text()});
    m_college->setChoices(colleges);
    m_college->setCurrentIndex(static_cast<int>(collegeIndexOf(m_inputs).value_or(-1)));
    // Disabled while editing, so the course keeps its college.
    m_college->setEnabled(!isEditing());
    m_collegeRow = addRow(u"الكلية *"_s, m_college);
    m_program = addField({.label = u"البرنامج *"_s, .hint = u"مثال: فارم دى"_s, .iconName = u"menu_book"_s});
    m_level = addField({.label = u"المستوى *"_s, .hint = u"مثال: المستوى الأول"_s, .iconName = u"layers"_s});
    m_code = addField({.label = u"كود المقرر *"_s, .hint = u"مثال: MS 101"_s, .iconName = u"tag"_s});
    m_name = addField({.label = u"اسم المقرر *"_s, .hint = u"مثال: رياضيات"_s, .iconName = u"book"_s});
    m_program->setObjectName(u"programField"_s);
    m_level->setObjectName(u"levelField"_s);
    m_code->setObjectName(u"codeField"_s);
    m_name->setObjectName(u"nameField"_s);

    const std::optional<Course>& course = m_inputs.course;
    // The edited course's values win; in add mode the page's selection fills program and level,
    // and code and name start blank.
    m_program->setText(course ? course->programName : m_inputs.selectedProgram.value_or(QString()));
    m_level->setText(course ? course->levelName : m_inputs.selectedLevel.value_or(QString()));
    m_code->setText(course ? course->courseCode : QString());
    m_name->setText(course ? course->name : QString());

    connect(this, &FormDialogFrame::submitRequested, this, &CourseFormDialog::save);
    connect(m_cubit.get(), &StateHolder::stateChanged, this, &CourseFormDialog::followState);
}

bool CourseFormDialog::checkFields()
{
    // An index of -1 means no college is chosen.
    const bool collegeChosen = m_college->currentIndex() >= 0;
    m_collegeRow->setError(collegeChosen ? std::nullopt : std::optional<QString>(u"اختر الكلية"_s));
    bool valid = collegeChosen;
    const TextCheck checks[] = {{m_program, u"أدخل البرنامج"_s},
                                {m_level, u"أدخل المستوى"_s},
                                {m_code, u"أدخل الكود"_s},
                                {m_name, u"أدخل الاسم"_s}};
    for (const TextCheck& check : checks) {
        // Whitespace alone counts as empty, though the text is saved untrimmed.
        const bool filled = !check.field->text().trimmed().isEmpty();
        check.field->setError(filled ? std::nullopt : std::optional<QString>(check.message));
        // The loop goes on after a failure, so every empty field shows its error at once.
        valid = valid && filled;
    }
    return valid;
}

void CourseFormDialog::save()
{
    if (!checkFields())
        return;
    // The typed texts are passed as they are, untrimmed.
    const CourseFields fields{m_code->text(), m_name->text(), m_level->text(), m_program->text()};
    if (isEditing())
        m_cubit->updateCourse(*m_inputs.course, fields);
    else
        m_cubit->addCourse(m_inputs.colleges[static_cast<size_t>(m_college->currentIndex())].id, fields);
}

void CourseFormDialog::followState()
{
    const CourseState& state = m_cubit->state();
    // A change stored with a disk error closes the form too: pressing again would store it twice.
    if (std::holds_alternative<CourseAdded>(state) || std::holds_alternative<CourseUpdated>(state) ||
        std::holds_alternative<CourseSavedWithDiskError>(state)) {
        accept();
        return;
    }
    // Every other state, including CourseOperationFailed and the trailing CourseLoaded, clears the
    // busy look and keeps the typed values.
    setBusy(std::holds_alternative<CourseSaving>(state));
}
