/*
 * Shows a modal dialog of a progress ring and text that ignores every rejection until finish()
 * marks it finished, accepts it and schedules its deletion.
 */
#include "app/dialogs/progress_dialog.h"

#include <QHBoxLayout>
#include <QLabel>

#include "app/widgets/progress_ring.h"

ProgressDialog::ProgressDialog(const QString& text, QWidget* parent) : CentredDialog(parent)
{
    setModal(true);
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(16);
    layout->addWidget(new ProgressRing(32, this));
    layout->addWidget(new QLabel(text, this), 1);
}

void ProgressDialog::finish()
{
    m_finished = true;
    accept();
    deleteLater();
}

void ProgressDialog::reject()
{
    // Escape and close requests arrive here; before finish() they are dropped, so the dialog stays
    // open.
    if (m_finished)
        QDialog::reject();
}
