/*
 * Builds a form frame whose title and submit text depend on whether a current name was given. Its
 * one field is prefilled with that name. On submit the trimmed name goes to the handler and the
 * dialog accepts.
 */
#include "features/records/exam_types/presentation/views/exam_type_name_dialog.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

constexpr int typeDialogWidth = 400;

} // namespace

ExamTypeNameDialog::ExamTypeNameDialog(const std::optional<QString>& currentName, SaveHandler onSave, QWidget* parent)
    : FormDialogFrame({.title = currentName ? u"تعديل نوع الامتحان"_s : u"إضافة نوع امتحان جديد"_s,
                       .submitText = currentName ? CommonTexts::save : CommonTexts::add,
                       .width = typeDialogWidth},
                      parent),
      m_name(addField({.hint = u"اسم نوع الامتحان..."_s, .iconName = u"category"_s})), m_onSave(std::move(onSave))
{
    setObjectName(u"examTypeNameDialog"_s);
    m_name->setObjectName(u"examTypeNameField"_s);
    m_name->setText(currentName.value_or(QString()));
    m_name->lineEdit()->setFocus();
    connect(this, &FormDialogFrame::submitRequested, this, [this] {
        const QString name = m_name->text().trimmed();
        // A blank name just returns: the dialog stays open with no message.
        if (name.isEmpty())
            return;
        // The handler runs before accept, while the dialog is still open.
        m_onSave(name);
        accept();
    });
}
