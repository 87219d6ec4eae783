#pragma once

#include "platform/logo_reader.h"

// The toolkit's image readers (PNG, JPEG, BMP, GIF and whatever plugins are installed).
class ImageLogoReader : public LogoReader {
public:
    [[nodiscard]] std::expected<QByteArray, LogoProblem> read(const QString& path) const override;
};
