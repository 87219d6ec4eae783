/*
 * Opens a modal form with a single compact field and turns how it closes into an optional name for
 * the handler.
 */
#include "features/exams/presentation/views/period_name_dialog.h"

#include "app/dialogs/open_modal.h"
#include "app/widgets/form/form_dialog_frame.h"

using namespace Qt::StringLiterals;

void askPeriodName(QWidget* parent, std::function<void(std::optional<QString>)> onClosed)
{
    auto* dialog = new FormDialogFrame(
        {.title = u"اسم الفترة الامتحانية"_s, .submitText = CommonTexts::print, .width = 440}, parent);
    dialog->setObjectName(u"periodNameDialog"_s);
    FormField* name = dialog->addField({.hint = u"امتحانات نهاية العام الدراسي 2026 - 2027"_s, .compact = true});
    name->setObjectName(u"periodNameField"_s);
    // Submitting accepts the dialog. openModal then passes true for an accepted close and false
    // for any other.
    QObject::connect(dialog, &FormDialogFrame::submitRequested, dialog, &QDialog::accept);
    // The field's text is read only when the dialog closes, so the handler gets exactly what was
    // typed at that moment.
    openModal(dialog, std::function<void(bool)>([name, onClosed = std::move(onClosed)](bool printed) {
                  onClosed(printed ? std::optional<QString>(name->text()) : std::nullopt);
              }));
}
