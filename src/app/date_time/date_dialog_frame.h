#pragma once

#include <optional>

#include "app/dialogs/centred_dialog.h"
#include <QDateTime>

class FormField;
class QPushButton;
class QStackedWidget;
class QToolButton;

// The frame the date dialogs share: the title with a mode button, the body of the current mode,
// then "إلغاء" and "موافق" ("modeButton", "cancelButton", "okButton"). Both ends of the allowed
// window are instants and included.
class DateDialogFrame : public CentredDialog {
    Q_OBJECT
public:
    // True while the typing body shows.
    [[nodiscard]] bool isTyping() const;

protected:
    DateDialogFrame(const QString& title, int width, QDateTime firstDate, QDateTime lastDate, QWidget* parent);

    // The body shown first (calendar or summary) and the typing body.
    void setBodies(QWidget* overview, QWidget* typing);
    void showTyping(bool typing);
    [[nodiscard]] bool isOutsideWindow(const QDate& date) const;
    // Reads a typed date; an empty text, a text that is no date, or a date outside the window
    // shows its error under the field and gives none.
    [[nodiscard]] std::optional<QDate> checkDateField(FormField* field, const QString& requiredText,
                                                      const QString& outsideText) const;

    virtual void enterTyping() = 0;
    // Runs on "موافق"; the dialog closes only when it gives true.
    virtual bool confirm() = 0;
    // As "موافق" does.
    void confirmAndClose();
    virtual void updateModeButton() = 0;
    void setModeButton(bool typing, const QString& overviewTip, const QString& typingTip);

    const QDateTime m_firstDate;
    const QDateTime m_lastDate;

private:
    void fitBody();

    QToolButton* m_modeButton;
    QStackedWidget* m_body;
    QPushButton* m_cancelButton;
    QPushButton* m_okButton;
};
