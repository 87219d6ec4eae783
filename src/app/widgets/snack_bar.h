#pragma once

#include <chrono>

#include <QFrame>

#include "core/export/saved_file.h"
#include "core/result.h"

class QLabel;
class QTimer;

// The one floating message of the program, shown at the bottom of the window it is given:
// red for failures, green for successes, blue-grey for information. Its "dismissTimer" hides it.
// A page calls SnackBar::show(this, text, kind) with the message its holder's state gives.
class SnackBar : public QFrame {
    Q_OBJECT
public:
    enum class Kind { Error, Success, Info };
    static constexpr std::chrono::milliseconds defaultDuration{4000};

    // Shows the text in the window of the anchor, replacing a message shown there.
    static SnackBar* show(QWidget* anchor, const QString& text, Kind kind,
                          std::chrono::milliseconds duration = defaultDuration);
    // A written export's outcome: the shared export text in green, where the file was saved when no
    // program opened it, or the failure's message in red.
    static void showExportOutcome(QWidget* anchor, const Result<SavedFile>& written);
    // A printable page's outcome: nothing once a program opened it, where it was saved when none
    // did, or the failure's message in red.
    static void showPrintOutcome(QWidget* anchor, const Result<SavedFile>& written);
    // The message shown in the anchor's window, or none.
    [[nodiscard]] static SnackBar* shownIn(const QWidget* anchor);

    [[nodiscard]] QString text() const;
    [[nodiscard]] Kind kind() const { return m_kind; }

public slots:
    void dismiss();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit SnackBar(QWidget* window);
    void present(const QString& text, Kind kind, std::chrono::milliseconds duration);
    void place();

    QLabel* m_label;
    // As given; the label shows it in its reading order.
    QString m_text;
    QTimer* m_timer;
    Kind m_kind = Kind::Info;
};
