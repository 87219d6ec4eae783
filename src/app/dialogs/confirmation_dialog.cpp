/*
 * Builds a confirmation dialog from a type. ConfirmationDialogStyle::of maps the type to an icon,
 * a colour, that colour's faint tint, a button text colour and a kind name set as a property on
 * widgets. The constructor lays out the icon circle, the message and the cancel and confirm
 * buttons as the content of a ResponsiveDialog. The buttons record true or false in m_outcome
 * before accepting or rejecting. showConfirmationDialog hands the dialog and the answer callback
 * to openModal, and Danger and Warning dialogs open with the focus on cancel.
 */
#include "app/dialogs/confirmation_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialogs/open_modal.h"
#include "app/dialogs/responsive_text.h"
#include "app/theme/app_theme.h"

using namespace Qt::StringLiterals;

namespace {

QColor tenPercent(QColor color)
{
    // Keeps the colour's red, green and blue and sets its opacity to 0.1.
    color.setAlphaF(0.1);
    return color;
}

ConfirmationDialogStyle styleOf(AppIcon icon, const QColor& color, const QColor& buttonText, const QString& kind)
{
    // The order follows the aggregate's fields: icon, colour, tint, button text colour, kind.
    return {icon, color, tenPercent(color), buttonText, kind};
}

QLabel* iconCircle(const ConfirmationDialogStyle& style, QWidget* parent)
{
    auto* circle = new QLabel(parent);
    // A 64-pixel square holding a centred 32-pixel icon; its two properties tag it by surface role
    // and by dialog kind.
    circle->setFixedSize(64, 64);
    circle->setAlignment(Qt::AlignCenter);
    circle->setPixmap(appIconPixmap(style.icon, style.color, 32));
    circle->setProperty("surfaceRole", QStringLiteral("iconCircle"));
    circle->setProperty("dialogKind", style.kind);
    return circle;
}

// Buttons carry their text as a ResponsiveText of base 14; on a raised button it is drawn in the
// raised button's text colour.
QPushButton* buttonWithText(const QString& text, bool raised, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setAccessibleName(text);
    // The text is drawn by a child label, not by the button, so the accessible name set above is
    // what names the button.
    auto* label = new ResponsiveText(text, 14, std::nullopt, Qt::AlignCenter, button);
    if (raised)
        label->setProperty("textRole", u"onColor"_s);
    // Clicks pass through the label to the button under it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QHBoxLayout(button);
    layout->setContentsMargins(16, 4, 16, 4);
    layout->addWidget(label);
    // Label hint plus 48 wide and 16 tall, covering the layout margins of 32 and 8 with room to
    // spare; a 60x20 label gives at least 108x36.
    button->setMinimumSize(label->sizeHint() + QSize(48, 16));
    return button;
}

} // namespace

QString toString(ConfirmationDialogType type)
{
    // Gives the enum value as "ConfirmationDialogType.<value>"; a value outside the enum gives an
    // empty string.
    switch (type) {
    case ConfirmationDialogType::Neutral:
        return QStringLiteral("ConfirmationDialogType.neutral");
    case ConfirmationDialogType::Warning:
        return QStringLiteral("ConfirmationDialogType.warning");
    case ConfirmationDialogType::Danger:
        return QStringLiteral("ConfirmationDialogType.danger");
    case ConfirmationDialogType::Information:
        return QStringLiteral("ConfirmationDialogType.information");
    case ConfirmationDialogType::Success:
        return QStringLiteral("ConfirmationDialogType.success");
    }
    return {};
}

ConfirmationDialogStyle ConfirmationDialogStyle::of(ConfirmationDialogType type, std::optional<AppIcon> icon)
{
    ConfirmationDialogStyle style = [type] {
        switch (type) {
        case ConfirmationDialogType::Neutral:
            return styleOf(AppIcon::Help, AppTheme::primary, AppTheme::onPrimary, QStringLiteral("primary"));
        case ConfirmationDialogType::Warning:
            return styleOf(AppIcon::Warning, AppTheme::warning, AppTheme::onPrimary, QStringLiteral("warning"));
        case ConfirmationDialogType::Danger:
            return styleOf(AppIcon::Delete, AppTheme::danger, AppTheme::onPrimary, QStringLiteral("danger"));
        case ConfirmationDialogType::Information:
            return styleOf(AppIcon::Info, AppTheme::primary, AppTheme::onPrimary, QStringLiteral("primary"));
        case ConfirmationDialogType::Success:
            return styleOf(AppIcon::CheckCircle, AppTheme::success, AppTheme::onPrimary, QStringLiteral("success"));
        }
        // Reached only for a value outside the enum, which is styled like Neutral.
        return styleOf(AppIcon::Help, AppTheme::primary, AppTheme::onPrimary, QStringLiteral("primary"));
    }();
    // A given icon replaces only the icon; colours and kind stay those of the type.
    if (icon)
        style.icon = *icon;
    return style;
}

ConfirmationDialog::ConfirmationDialog(const QString& title, const QString& message, const QString& confirmText,
                                       ConfirmationDialogType type, std::optional<AppIcon> icon, QWidget* parent)
    : ResponsiveDialog(title, parent)
{
    const ConfirmationDialogStyle style = ConfirmationDialogStyle::of(type, icon);
    auto* content = new QWidget(this);
    auto* messageText = new ResponsiveText(message, 16, std::nullopt, Qt::AlignCenter, content);
    messageText->setObjectName(QStringLiteral("confirmationMessage"));

    QPushButton* cancelButton = buttonWithText(cancelText, false, content);
    cancelButton->setObjectName(u"cancelButton"_s);
    cancelButton->setProperty("buttonKind", u"text"_s);
    QPushButton* confirmButton = buttonWithText(confirmText, true, content);
    confirmButton->setObjectName(u"confirmButton"_s);
    confirmButton->setProperty("buttonKind", style.kind);
    connect(cancelButton, &QPushButton::clicked, this, &ConfirmationDialog::cancel);
    connect(confirmButton, &QPushButton::clicked, this, &ConfirmationDialog::confirm);
    // For Danger and Warning, the opening focus is on cancel, so activating the focused button
    // straight away cancels rather than confirms.
    const bool beforeALoss = type == ConfirmationDialogType::Danger || type == ConfirmationDialogType::Warning;
    m_opensOn = beforeALoss ? cancelButton : confirmButton;

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancelButton);
    buttons->addSpacing(12);
    buttons->addWidget(confirmButton);

    m_layout = new QVBoxLayout(content);
    m_layout->setSpacing(0);
    m_layout->addWidget(iconCircle(style, content), 0, Qt::AlignHCenter);
    m_layout->addSpacing(16);
    m_layout->addWidget(messageText);
    m_layout->addSpacing(24);
    m_layout->addLayout(buttons);
    setContent(content);
}

void ConfirmationDialog::addNote(QWidget* note)
{
    // After the message, keeping the space before the buttons.
    const int beforeSpacing = m_layout->count() - 2;
    m_layout->insertSpacing(beforeSpacing, 16);
    m_layout->insertWidget(beforeSpacing + 1, note);
}

void ConfirmationDialog::focusFirstControl()
{
    // Replaces the base class's first-tab-stop choice with the button picked in the constructor.
    m_opensOn->setFocus(Qt::TabFocusReason);
}

void ConfirmationDialog::confirm()
{
    // m_outcome is true only here and false only in cancel; closing the dialog any other way
    // leaves it empty.
    m_outcome = true;
    accept();
}

void ConfirmationDialog::cancel()
{
    m_outcome = false;
    reject();
}

ConfirmationDialog* showConfirmationDialog(QWidget* parent, const QString& title, const QString& message,
                                           const QString& confirmText, ConfirmationDialogType type,
                                           std::function<void(std::optional<bool>)> onAnswer,
                                           std::optional<AppIcon> icon)
{
    return openModal(new ConfirmationDialog(title, message, confirmText, type, icon, parent), std::move(onAnswer));
}
