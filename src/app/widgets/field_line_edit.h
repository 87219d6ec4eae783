#pragma once

#include <QLineEdit>

// The line edit of the kit's fields. Its narrowest width leaves room for a few digits rather than
// for the font's widest glyph (an Arabic font's is several letters wide), so a row of fields fits
// a narrow window; its layout still widens it to its column.
class FieldLineEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

    [[nodiscard]] QSize minimumSizeHint() const override;
};
