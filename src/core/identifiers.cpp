#include "core/identifiers.h"

#include <array>

#include <QRandomGenerator>
#include <QUuid>

QString generateUuidV4()
{
    std::array<quint32, 4> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    std::array<unsigned char, 16> bytes{};
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<unsigned char>(words[i / 4] >> (8 * (i % 4)));
    bytes[6] = (bytes[6] & 0x0F) | 0x40;
    bytes[8] = (bytes[8] & 0x3F) | 0x80;
    QString text;
    text.reserve(36);
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += u'-';
        text += QStringLiteral("%1").arg(bytes[i], 2, 16, QChar(u'0'));
    }
    return text;
}

QString UuidGenerator::v4() const
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
}
