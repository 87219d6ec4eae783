#pragma once

#include <QRegularExpression>
#include <QString>

// The words a label or field shows, without the marks that keep mixed text in its reading order
// (the Unicode isolates, which draw nothing).
[[nodiscard]] inline QString withoutIsolates(QString text)
{
    static const QRegularExpression isolates(QStringLiteral("[\\x{2066}-\\x{2069}]"));
    return text.remove(isolates);
}
