#pragma once

#include "app/widgets/wrapped_label.h"

// The label of a stored or typed text (a name, a period, a branding line), which shows it as the
// kit's fields do: plain text, never markup; in its reading order inside the right-to-left window
// ("مرحباً، Sara C++", not "++Sara C"); its first shownCellLength characters at most, so a text of
// megabytes costs the page no more than a long one; on one line elided at its end where the label
// is narrower than the text, or wrapped between words once setWordWrap(true) is set. A screen
// reader reads the text without its marks.
class StoredTextLabel : public WrappedLabel {
    Q_OBJECT
public:
    explicit StoredTextLabel(QWidget* parent = nullptr);

    void setStoredText(const QString& text);
    // A sentence of the program's holding a stored text at its %1 ("مرحباً، %1"): the stored text
    // is kept whole in its own reading order, its signs with it ("Ali M.", not ".Ali M").
    void setStoredText(const QString& sentence, const QString& text);

    // The stored text as given, cut to shownCellLength characters: for a tooltip or a name.
    [[nodiscard]] const QString& storedText() const { return m_storedText; }
    // What the label draws: on one line, the text elided at its end to the label's width.
    [[nodiscard]] QString drawnText() const;

    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_storedText;
};
