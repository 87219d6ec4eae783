#pragma once

#include "app/dialogs/centred_dialog.h"

// A modal dialog with a progress ring and a line of text that the user cannot dismiss: Escape and
// the close button do nothing; finish() closes it and deletes it later.
// A page opens it while a long operation runs and calls finish() when the holder is done.
class ProgressDialog : public CentredDialog {
    Q_OBJECT
public:
    ProgressDialog(const QString& text, QWidget* parent);

    void finish();

public slots:
    void reject() override;

private:
    bool m_finished = false;
};
