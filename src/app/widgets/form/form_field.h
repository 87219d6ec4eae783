#pragma once

#include <optional>

#include <QIcon>
#include <QWidget>

#include "app/theme/app_icons.h"

class FieldSupportLine;
class QAction;
class QLineEdit;
class QTimer;

// An outlined text field with an optional label above it, an icon in front, an optional button
// that shows or hides the text (a Tab stop after the input, named after the label), and under it a help line, the error
// line and a length counter. Typing clears a shown error; Enter emits submitted(). A form adds it through
// FormDialogFrame::addField(), or puts one in its own card, and sets its error.
class FormField : public QWidget {
    Q_OBJECT
public:
    struct Options {
        QString label = {};
        QString hint = {};
        std::optional<AppIcon> icon;
        bool obscurable = false;
        // Which eye the toggle shows while the text is hidden: the open one (sign-in form) or
        // the struck-through one (password dialog).
        bool openEyeWhileHidden = true;
        // Smaller corners, for fields inside dialogs of their own.
        bool compact = false;
        // A Material icon in front, for icons without an AppIcon.
        QString iconName = {};
        QString helpText = {};
        // Input beyond it is not accepted; a counter shows the length. None when 0.
        int maxLength = 0;
        // The error line keeps its place while no error shows (forms whose height must not jump).
        bool reserveErrorLine = false;
        // A muted word at the end of the input ("مقعد").
        QString suffix = {};
    };

    FormField(const Options& options, QWidget* parent);

    // A column that stands `widget` level with the input box of the labelled field beside it
    // (a row's number badge or delete button), not with the field's label and box together.
    [[nodiscard]] static QWidget* levelWithInput(QWidget* widget, const FormField& field, QWidget* parent);

    [[nodiscard]] QString text() const;
    void setText(const QString& text);
    [[nodiscard]] std::optional<QString> error() const;
    void setError(const std::optional<QString>& error);
    [[nodiscard]] QLineEdit* lineEdit() const { return m_edit; }
    [[nodiscard]] bool isObscured() const;
    // While the field's data loads, a turning ring stands in place of its leading icon.
    void setLoading(bool loading);
    [[nodiscard]] bool isLoading() const;

signals:
    void submitted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setObscured(bool obscured);
    void makeToggleATabStop();
    void addSuffix(const QString& text);

    QLineEdit* m_edit;
    FieldSupportLine* m_support;
    QAction* m_toggle = nullptr;
    // What the toggle shows or hides, for its name: the field's label.
    QString m_toggleSubject;
    QAction* m_leadingIcon = nullptr;
    QIcon m_icon;
    QTimer* m_loadingTimer = nullptr;
    int m_loadingAngle = 0;
    bool m_openEyeWhileHidden;
};
