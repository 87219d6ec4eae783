#pragma once

#include <QPixmap>
#include <QString>

// The image of a logo kept as Base64 text, scaled to fit the size with its proportions; a null
// pixmap when the text is no image.
[[nodiscard]] QPixmap logoPixmap(const QString& base64, const QSize& size);
