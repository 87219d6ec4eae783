#pragma once

#include <QLineEdit>

class QStyleOptionFrame;

// The line edit of the kit's fields. Its narrowest width leaves room for a few digits rather than
// for the font's widest glyph (an Arabic font's is several letters wide), so a row of fields fits
// a narrow window; its layout still widens it to its column.
//
// Not being edited, it shows its text in its reading order, as the rest of the window does: an
// Arabic text keeps the signs of its Latin names ("البرمجة بلغة C++", not "++C"); a text too long
// for it shows its start, elided at its end.
class FieldLineEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

    [[nodiscard]] QSize minimumSizeHint() const override;

    // The text in its reading order, as the field shows it while it is not edited.
    [[nodiscard]] QString shownText() const;
    // What the field draws itself while it is not edited: the shown text from its start, elided
    // at its end where it is too long for the field; none when the field draws as a line edit.
    [[nodiscard]] QString drawnText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] QRect textArea(const QStyleOptionFrame& panel) const;
};
