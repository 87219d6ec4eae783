#pragma once

#include <functional>

#include <QDialog>

// Opens a dialog window-modally without a nested event loop and hands its outcome() to the
// caller once it closes, however it closes. The dialog deletes itself afterwards.
template <class Dialog, class Outcome = decltype(std::declval<const Dialog&>().outcome())>
Dialog* openModal(Dialog* dialog, std::function<void(Outcome)> onClosed)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, onClosed = std::move(onClosed)] {
        if (onClosed)
            onClosed(dialog->outcome());
    });
    dialog->open();
    return dialog;
}

// Closes the dialog that holds the context, with no result.
void closeCurrentDialog(QWidget* context);
