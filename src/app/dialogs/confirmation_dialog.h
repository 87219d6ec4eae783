#pragma once

#include <functional>
#include <optional>

#include <QColor>

#include "app/dialogs/responsive_dialog.h"
#include "app/theme/app_icons.h"

class QPushButton;
class QVBoxLayout;

enum class ConfirmationDialogType { Neutral, Warning, Danger, Information, Success };

// "ConfirmationDialogType." and the kind's name.
[[nodiscard]] QString toString(ConfirmationDialogType type);

// The colours and icon of a kind.
struct ConfirmationDialogStyle {
    AppIcon icon;
    QColor color;  // icon and confirm button
    QColor circle; // behind the icon
    QColor buttonText;
    // The theme's name of the kind: the confirm button's buttonKind and the circle's tint.
    QString kind;

    [[nodiscard]] static ConfirmationDialogStyle of(ConfirmationDialogType type,
                                                    std::optional<AppIcon> icon = std::nullopt);
    bool operator==(const ConfirmationDialogStyle&) const = default;
};

// A yes/no question: true for the confirm button ("confirmButton"), false for "إلغاء"
// ("cancelButton"), none when closed otherwise. A question before a loss (danger, warning) opens
// on "إلغاء", any other on its confirm button, so Return goes on with what the user started.
// A page asks through showConfirmationDialog() and acts in the callback when the answer is true.
class ConfirmationDialog : public ResponsiveDialog {
    Q_OBJECT
public:
    static inline const QString cancelText = QStringLiteral("إلغاء");

    ConfirmationDialog(const QString& title, const QString& message, const QString& confirmText,
                       ConfirmationDialogType type, std::optional<AppIcon> icon, QWidget* parent);

    [[nodiscard]] std::optional<bool> outcome() const { return m_outcome; }
    // A note under the message, before the buttons (the warning box of a delete).
    void addNote(QWidget* note);

public slots:
    void confirm();
    void cancel();

protected:
    void focusFirstControl() override;

private:
    std::optional<bool> m_outcome;
    QPushButton* m_opensOn = nullptr;
    QVBoxLayout* m_layout;
};

// Opens the confirmation dialog over the parent's window; onAnswer receives true, false or none.
// Callers act on true only.
ConfirmationDialog* showConfirmationDialog(QWidget* parent, const QString& title, const QString& message,
                                           const QString& confirmText, ConfirmationDialogType type,
                                           std::function<void(std::optional<bool>)> onAnswer,
                                           std::optional<AppIcon> icon = std::nullopt);
