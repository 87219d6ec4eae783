#pragma once

#include <QStringList>

#include "app/dialogs/responsive_dialog.h"
#include "app/widgets/common_texts.h"

class QPushButton;

// What a notice says: its message, and optionally a bold heading over a list of lines in the
// danger colour (the offending entries of a refused file).
struct NoticeContent {
    QString message;
    QString listHeading = {};
    QStringList listLines = {};
};

// A message with one button that closes it ("حسناً", "noticeCloseButton"); the content scrolls when
// it is long.
// A page shows it through showNoticeDialog() with the texts its holder gives.
class NoticeDialog : public ResponsiveDialog {
    Q_OBJECT
public:
    struct Options {
        QString title;
        NoticeContent content;
        QString buttonText = CommonTexts::ok;
        // The button's buttonKind ("" for raised).
        QString buttonKind = QStringLiteral("danger");
    };

    NoticeDialog(const Options& options, QWidget* parent);
    [[nodiscard]] bool outcome() const { return result() == QDialog::Accepted; }

private:
    QPushButton* m_close;
};

// Opens the notice over the parent's window; it deletes itself when closed.
NoticeDialog* showNoticeDialog(QWidget* parent, const NoticeDialog::Options& options);
