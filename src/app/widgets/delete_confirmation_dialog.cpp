/*
 * Builds the delete confirmation from a DeleteQuestion, opens it modally, and runs the caller's
 * action only after a confirmed close. The dialog holds the question, then a warning box while
 * anything blocks the deletion, then the buttons. A blocked question gets no delete button, so
 * cancel, which rejects the dialog and leaves m_confirmed false, is the only way out.
 */
#include "app/widgets/delete_confirmation_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialogs/open_modal.h"
#include "app/widgets/common_texts.h"
#include "app/widgets/info_box.h"
#include "core/bidi_text.h"

using namespace Qt::StringLiterals;

DeleteConfirmationDialog::DeleteConfirmationDialog(const DeleteQuestion& question, QWidget* parent)
    : ResponsiveDialog(CommonTexts::confirmDeleteTitle, parent)
{
    setObjectName(u"deleteConfirmation"_s);
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);

    // The question goes through rightToLeftShown, as the other texts in the window do, so it keeps
    // its reading order.
    auto* text = new QLabel(rightToLeftShown(question.question), content);
    text->setObjectName(u"deleteQuestion"_s);
    text->setWordWrap(true);
    layout->addWidget(text);
    if (question.isBlocked()) {
        // The box lists blockedHeading first, then each blocker on its own line; this runs only
        // when blockers is not empty.
        auto* warning = new InfoBox({.icon = u"warning"_s,
                                     .title = CommonTexts::warning,
                                     .lines = QStringList{question.blockedHeading} + question.blockers,
                                     .kind = u"warning"_s},
                                    content);
        warning->setObjectName(u"deleteBlockers"_s);
        layout->addWidget(warning);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* cancel = new QPushButton(CommonTexts::cancel, content);
    cancel->setObjectName(u"cancelButton"_s);
    cancel->setProperty("buttonKind", u"text"_s);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);
    // While blocked, m_delete stays null and there is nothing to confirm.
    if (!question.isBlocked()) {
        m_delete = new QPushButton(CommonTexts::remove, content);
        m_delete->setObjectName(u"deleteButton"_s);
        m_delete->setProperty("buttonKind", u"danger"_s);
        connect(m_delete, &QPushButton::clicked, this, [this] {
            // Set before accept(), so outcome() already reads true once the dialog closes; this is
            // the only place that sets it.
            m_confirmed = true;
            accept();
        });
        buttons->addWidget(m_delete);
    }
    layout->addSpacing(8);
    layout->addLayout(buttons);
    setContent(content);
}

DeleteConfirmationDialog* showDeleteConfirmation(QWidget* parent, const DeleteQuestion& question,
                                                 std::function<void()> onConfirmed)
{
    return openModal(new DeleteConfirmationDialog(question, parent),
                     std::function<void(bool)>([onConfirmed = std::move(onConfirmed)](bool confirmed) {
                         // An empty onConfirmed is skipped, and a close with false never runs it.
                         if (confirmed && onConfirmed)
                             onConfirmed();
                     }));
}
