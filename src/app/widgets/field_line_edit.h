#pragma once

#include <QLineEdit>

class QStyleOptionFrame;

// The line edit of the kit's fields. Its narrowest width leaves room for a few digits rather than
// for the font's widest glyph (an Arabic font's is several letters wide), so a row of fields fits
// a narrow window; its layout still widens it to its column.
//
// Not being edited, it shows its text in its reading order, as the rest of the window does: an
// Arabic text keeps the signs of its Latin names ("البرمجة بلغة C++", not "++C").
class FieldLineEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

    [[nodiscard]] QSize minimumSizeHint() const override;

    // The text as the field draws it while it is not edited.
    [[nodiscard]] QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] bool drawsItsOwnText() const;
    [[nodiscard]] QRect textArea(const QStyleOptionFrame& panel) const;
};
