#pragma once

#include <expected>

#include <QByteArray>
#include <QSize>
#include <QString>

// Why a chosen file gives no logo.
enum class LogoProblem { NotAnImage, TooLarge };

// Reads a chosen file as the logo the printed heading shows. The desktop implementation decodes it
// with the toolkit's image readers; the state holders that use it need no drawing library.
class LogoReader {
public:
    // The largest logo kept: the heading's logo box (120 by 75 CSS pixels) at four device pixels
    // to each, sharp on paper and on a 200 % screen.
    static constexpr QSize storedSize{480, 300};

    virtual ~LogoReader() = default;
    // The file's image scaled down (never up) to fit storedSize with its proportions, as PNG bytes;
    // NotAnImage for anything that does not decode as an image, TooLarge for one whose pixels
    // could not be held.
    [[nodiscard]] virtual std::expected<QByteArray, LogoProblem> read(const QString& path) const = 0;
};
