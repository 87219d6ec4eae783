#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/widgets/form/form_dialog_frame.h"
#include "features/records/colleges/domain/college.h"
#include "features/records/courses/domain/course.h"

class CourseCubit;
class FormField;
class FormRow;
class FormCombo;

// Adds a course, or changes one (`course` given). The college of a course never changes, so it is
// chosen in add mode only. It closes once its holder reports the save; after a failure it stays
// open with the typed values, and the page shows the message.
class CourseFormDialog : public FormDialogFrame {
    Q_OBJECT
public:
    struct Inputs {
        std::vector<College> colleges;
        std::optional<College> selectedCollege = std::nullopt;
        std::optional<QString> selectedProgram = std::nullopt;
        std::optional<QString> selectedLevel = std::nullopt;
        std::optional<Course> course = std::nullopt;
    };

    CourseFormDialog(std::shared_ptr<CourseCubit> cubit, Inputs inputs, QWidget* parent);

    [[nodiscard]] bool isEditing() const { return m_inputs.course.has_value(); }

private:
    [[nodiscard]] bool checkFields();
    void save();
    void followState();

    std::shared_ptr<CourseCubit> m_cubit;
    Inputs m_inputs;
    FormCombo* m_college;
    FormRow* m_collegeRow;
    FormField* m_program;
    FormField* m_level;
    FormField* m_code;
    FormField* m_name;
};
