#pragma once

#include <QList>

#include "app/dialogs/responsive_dialog.h"
#include "app/widgets/common_texts.h"
#include "app/widgets/form/form_field.h"
#include "app/widgets/info_box.h"

class BusyButton;
class FormRow;
class QPushButton;
class QVBoxLayout;

// The frame of a form dialog: the title, the fields (each with its reserved error line, so the
// form keeps its height) and notes, scrolled up and down within the window, and under them a bar
// with "إلغاء" and the submit button, always in view.
// Enter in a field, in a closed drop-down or on the submit button asks for a submit; the page
// validates, then marks the frame busy (inputs and buttons disabled, a ring on the submit button)
// while it saves:
//
//   auto* frame = new FormDialogFrame({.title = u"إضافة كلية جديدة"_s, .submitText = CommonTexts::add,
//                                      .width = 400}, parent);
//   FormField* name = frame->addField({.label = u"اسم الكلية *"_s, .hint = u"أدخل اسم الكلية"_s,
//                                      .iconName = u"school"_s, .maxLength = 100});
//   frame->addInfoBox({.title = CommonTexts::importantInfo, .lines = {...}});
//   connect(frame, &FormDialogFrame::submitRequested, frame, [=] {
//       name->setError(validateName(name->text()));
//       if (name->error()) return;
//       frame->setBusy(true);
//       onSave(name->text().trimmed());
//       frame->accept();
//   });
//   openModal(frame, ...);
class FormDialogFrame : public ResponsiveDialog {
    Q_OBJECT
public:
    struct Options {
        QString title = {};
        QString submitText = CommonTexts::save;
        // The dialog's width; the width class of the window when 0.
        int width = 0;
    };

    FormDialogFrame(const Options& options, QWidget* parent);

    // A text field whose error line keeps its place; its Enter submits.
    FormField* addField(FormField::Options options);
    // A labelled input of another kind with its help and error line.
    FormRow* addRow(const QString& label, QWidget* input, const QString& helpText = {});
    InfoBox* addInfoBox(const InfoBoxContent& content);
    void addWidget(QWidget* widget);

    [[nodiscard]] BusyButton* submitButton() const { return m_submit; }
    [[nodiscard]] QPushButton* cancelButton() const { return m_cancel; }
    void setBusy(bool busy);
    [[nodiscard]] bool isBusy() const { return m_busy; }
    // The dialog closed with accept() or reject(), as openModal() hands it on.
    [[nodiscard]] bool outcome() const { return result() == QDialog::Accepted; }

signals:
    void submitRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void requestSubmit();

    QVBoxLayout* m_fields;
    BusyButton* m_submit;
    QPushButton* m_cancel;
    QList<QWidget*> m_inputs;
    bool m_busy = false;
};
