#pragma once

#include <cstdio>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "app/startup/startup.h"
#include "app/theme/app_theme.h"
#include "core/app_config.h"
#include "platform/local_time_zone.h"

// The settings with the update check's address on this machine, plain HTTP, which the check refuses
// before it sends anything: the pages that check for an update once painted (the overview) reach no
// other machine from a benchmark.
inline void keepUpdateCheckHome()
{
    QFile settings(QString::fromLatin1(AppConfig::resourcePath));
    if (settings.open(QIODevice::ReadOnly))
        AppConfig::loadFromText(QString::fromUtf8(settings.readAll()) +
                                QStringLiteral("\nUPDATE_MANIFEST_URL=http://127.0.0.1:9/update.json\n"));
}

// The program's look and settings, as at its start: false, with the reason printed, where the
// environment file cannot be read.
[[nodiscard]] inline bool takeProgramLookAndSettings(QApplication& app)
{
    AppTheme::apply(app);
    if (const std::optional<QString> problem = loadEnvironment(QString::fromLatin1(AppConfig::resourcePath))) {
        std::fprintf(stderr, "%s\n", qPrintable(*problem));
        return false;
    }
    keepUpdateCheckHome();
    return true;
}

// The main of a benchmark of pages: a home of its own, the program's look and settings, the
// fixture's data made before the first turn, and the figures the run closes with.
template <class Fixture, class Report> int runPageBenchmarks(int argc, char** argv, Report printFigures)
{
    keepLocalTimeZoneLoaded();
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    if (!takeProgramLookAndSettings(app))
        return 1;
    benchmark::Initialize(&argc, argv);
    (void)Fixture::instance();
    benchmark::RunSpecifiedBenchmarks();
    printFigures();
    benchmark::Shutdown();
    return 0;
}
