#include "platform/gui/image_logo_reader.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

namespace {

// Whether the toolkit refuses to hold the decoded pixels (four bytes each) of a picture this size.
bool beyondAllocationLimit(const QSize& size)
{
    const qint64 limitBytes = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    return size.isValid() && limitBytes > 0 && qint64(size.width()) * size.height() * 4 > limitBytes;
}

} // namespace

std::expected<QByteArray, LogoProblem> ImageLogoReader::read(const QString& path) const
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (!reader.canRead())
        return std::unexpected(LogoProblem::NotAnImage);
    // Formats that can decode straight to the smaller size (JPEG) never hold the whole picture.
    if (size.isValid() && (size.width() > storedSize.width() || size.height() > storedSize.height()))
        reader.setScaledSize(size.scaled(storedSize, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull())
        return std::unexpected(beyondAllocationLimit(size) ? LogoProblem::TooLarge : LogoProblem::NotAnImage);
    if (image.width() > storedSize.width() || image.height() > storedSize.height())
        image = image.scaled(storedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return std::unexpected(LogoProblem::NotAnImage);
    return png;
}
