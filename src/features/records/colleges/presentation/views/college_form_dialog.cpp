/*
 * Builds the add or rename dialog on FormDialogFrame: one name field capped at the college name
 * length, and an info box whose first line depends on the mode. Submitting checks the name with
 * the dialog's own rule and passes the trimmed text to the save callback. The dialog closes only
 * when that callback returns without throwing.
 */
#include "features/records/colleges/presentation/views/college_form_dialog.h"

#include <exception>

#include <QLineEdit>

#include "app/widgets/snack_bar.h"
#include "core/exceptions.h"
#include "features/records/colleges/domain/college_management.h"
#include "features/records/colleges/presentation/state/college_name_rule.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int collegeDialogWidth = 400;

} // namespace

CollegeFormDialog::CollegeFormDialog(std::optional<QString> initialName, SaveCallback onSave, QWidget* parent)
    : FormDialogFrame({.title = initialName ? u"تعديل الكلية"_s : u"إضافة كلية جديدة"_s,
                       .submitText = initialName ? CommonTexts::update : CommonTexts::add,
                       .width = collegeDialogWidth},
                      parent),
      m_editing(initialName.has_value()), m_onSave(std::move(onSave))
{
    setObjectName(u"collegeFormDialog"_s);
    m_name = addField({.label = u"اسم الكلية *"_s,
                       .hint = u"أدخل اسم الكلية"_s,
                       .iconName = u"school"_s,
                       .helpText = u"يجب أن يكون الاسم واضحاً ومميزاً"_s,
                       .maxLength = static_cast<int>(collegeNameMaxLength)});
    m_name->setObjectName(u"collegeNameField"_s);
    m_name->setText(initialName.value_or(QString()));
    m_name->lineEdit()->setFocus();
    addInfoBox({.title = CommonTexts::importantInfo,
                .lines = {m_editing ? u"• تعديل اسم الكلية سيؤثر على جميع المستخدمين والامتحانات المرتبطة بها"_s
                                    : u"• بعد إضافة الكلية، يمكنك ربط المستخدمين والامتحانات بها"_s,
                          u"• تأكد من صحة الاسم قبل الحفظ"_s}})
        ->setObjectName(u"collegeInfoBox"_s);
    connect(this, &FormDialogFrame::submitRequested, this, &CollegeFormDialog::submit);
}

void CollegeFormDialog::submit()
{
    // Each submit sets the field's error again from the rule's answer, including when the rule
    // returns none.
    m_name->setError(collegeNameError(m_name->text()));
    if (m_name->error())
        return;
    // The dialog is busy while the callback runs. Only the throwing path turns busy off, because
    // success closes the dialog.
    setBusy(true);
    try {
        m_onSave(m_name->text().trimmed());
    } catch (const std::exception& error) {
        SnackBar::show(this, CommonTexts::errorPrefix + userErrorText(error), SnackBar::Kind::Error);
        setBusy(false);
        return;
    }
    accept();
}
