#pragma once

#include <cstdio>

#include <QApplication>

#include "app/startup/startup.h"
#include "app/theme/app_theme.h"
#include "core/app_config.h"

// The program's look and settings, as at its start: false, with the reason printed, where the
// environment file cannot be read.
[[nodiscard]] inline bool takeProgramLookAndSettings(QApplication& app)
{
    AppTheme::apply(app);
    if (const std::optional<QString> problem = loadEnvironment(QString::fromLatin1(AppConfig::resourcePath))) {
        std::fprintf(stderr, "%s\n", qPrintable(*problem));
        return false;
    }
    return true;
}
