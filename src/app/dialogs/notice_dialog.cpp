/*
 * Builds a notice from its Options: the message, an optional heading over a list of lines, and one
 * button after a stretch in its row that accepts the dialog. All of it goes into ResponsiveDialog
 * through setContent, so a long notice scrolls. showNoticeDialog opens it window-modally through
 * openModal with no callback, so closing it only deletes it.
 */
#include "app/dialogs/notice_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialogs/open_modal.h"
#include "core/bidi_text.h"

using namespace Qt::StringLiterals;

namespace {

// Makes a wrapping label of the text passed through rightToLeftShown; an empty role sets no
// textRole property and leaves the label in its default style.
QLabel* line(const QString& text, const QString& role, const QString& objectName, QWidget* parent)
{
    auto* label = new QLabel(rightToLeftShown(text), parent);
    label->setObjectName(objectName);
    label->setWordWrap(true);
    if (!role.isEmpty())
        label->setProperty("textRole", role);
    return label;
}

} // namespace

NoticeDialog::NoticeDialog(const Options& options, QWidget* parent) : ResponsiveDialog(options.title, parent)
{
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setSpacing(8);
    layout->addWidget(line(options.content.message, {}, u"noticeMessage"_s, content));
    if (!options.content.listHeading.isEmpty()) {
        layout->addSpacing(8);
        layout->addWidget(line(options.content.listHeading, u"boxTitle"_s, u"noticeListHeading"_s, content));
    }
    // Each entry gets a bullet prefix and the danger role; an empty listLines adds no rows.
    for (const QString& entry : options.content.listLines)
        layout->addWidget(line(u"• "_s + entry, u"danger"_s, u"noticeListLine"_s, content));
    layout->addSpacing(16);

    m_close = new QPushButton(options.buttonText, content);
    m_close->setObjectName(u"noticeCloseButton"_s);
    if (!options.buttonKind.isEmpty())
        m_close->setProperty("buttonKind", options.buttonKind);
    // Only this click accepts, so outcome() is true; Escape or closing the window leaves the
    // result rejected and outcome() false.
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_close);
    layout->addLayout(buttons);
    setContent(content);
}

NoticeDialog* showNoticeDialog(QWidget* parent, const NoticeDialog::Options& options)
{
    // The empty callback is skipped by openModal's check, so nothing runs on close but the
    // deletion.
    return openModal<NoticeDialog>(new NoticeDialog(options, parent), {});
}
