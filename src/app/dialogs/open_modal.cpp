/*
 * Rejects the dialog that is the window of a widget; a null widget, or a window that is not a
 * QDialog, does nothing.
 */
#include "app/dialogs/open_modal.h"

void closeCurrentDialog(QWidget* context)
{
    if (auto* dialog = qobject_cast<QDialog*>(context ? context->window() : nullptr))
        dialog->reject();
}
