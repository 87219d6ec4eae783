#include "app/widgets/form/form_dialog_frame.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/widgets/busy_button.h"
#include "app/widgets/form/form_row.h"
#include "app/widgets/tab_stops.h"

using namespace Qt::StringLiterals;

FormDialogFrame::FormDialogFrame(const Options& options, QWidget* parent)
    : ResponsiveDialog(options.title, parent), m_submit(new BusyButton(options.submitText)),
      m_cancel(new QPushButton(CommonTexts::cancel))
{
    setObjectName(u"formDialog"_s);
    if (options.width > 0)
        setDialogWidth(options.width);
    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    m_fields = new QVBoxLayout;
    column->addLayout(m_fields);

    m_submit->setObjectName(u"submitButton"_s);
    m_cancel->setObjectName(u"cancelButton"_s);
    m_cancel->setProperty("buttonKind", u"text"_s);
    // Enter reaches the submit through the fields, never through the default-button rule.
    m_submit->setAutoDefault(false);
    m_cancel->setAutoDefault(false);
    auto* bar = new QWidget(this);
    auto* buttons = new QHBoxLayout(bar);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_submit);
    setContent(content);
    setButtonBar(bar);

    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_submit, &QPushButton::clicked, this, &FormDialogFrame::requestSubmit);
}

FormField* FormDialogFrame::addField(FormField::Options options)
{
    options.reserveErrorLine = true;
    auto* field = new FormField(options, this);
    field->setObjectName(u"formField%1"_s.arg(m_inputs.size()));
    connect(field, &FormField::submitted, this, &FormDialogFrame::requestSubmit);
    m_fields->addWidget(field);
    m_inputs.append(field);
    return field;
}

FormRow* FormDialogFrame::addRow(const QString& label, QWidget* input, const QString& helpText)
{
    auto* row = new FormRow(label, input, helpText, this);
    m_fields->addWidget(row);
    m_inputs.append(row);
    return row;
}

InfoBox* FormDialogFrame::addInfoBox(const InfoBoxContent& content)
{
    auto* box = new InfoBox(content, this);
    m_fields->addWidget(box);
    return box;
}

void FormDialogFrame::addWidget(QWidget* widget)
{
    m_fields->addWidget(widget);
}

void FormDialogFrame::setBusy(bool busy)
{
    m_busy = busy;
    for (QWidget* input : m_inputs)
        input->setEnabled(!busy);
    m_cancel->setEnabled(!busy);
    m_submit->setBusy(busy);
}

// A drop-down is often a form's last step and leaves Return unused, as the buttons' default rule
// is off here: Return in a closed one submits. A text field submits itself and passes its Return
// on, and an open list takes Return to choose, so neither reaches this.
void FormDialogFrame::keyPressEvent(QKeyEvent* event)
{
    const bool plainReturn = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
                             (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const auto* combo = qobject_cast<const QComboBox*>(focusWidget());
    if (plainReturn && combo && !combo->isEditable()) {
        requestSubmit();
        return;
    }
    ResponsiveDialog::keyPressEvent(event);
}

// A refused submit leaves the focus in the first field to mend.
void FormDialogFrame::requestSubmit()
{
    if (m_busy)
        return;
    emit submitRequested();
    if (!m_busy && isVisible())
        focusFirstInvalidIn(*this);
}
