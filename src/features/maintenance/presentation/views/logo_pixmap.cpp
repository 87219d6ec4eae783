/*
 * Decodes the Base64 text to bytes and loads an image; returns null on failure, else a smoothly
 * scaled copy.
 */
#include "features/maintenance/presentation/views/logo_pixmap.h"

QPixmap logoPixmap(const QString& base64, const QSize& size)
{
    QPixmap pixmap;
    if (!pixmap.loadFromData(QByteArray::fromBase64(base64.toLatin1())))
        return {};
    return pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
