#pragma once

#include <vector>

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "interleaved.h"
#include "platform/local_time_zone.h"

// The main of a benchmark of state holders beside their floors: the fixture's data is made before
// the first turn, the holders' log lines are formatted but not printed, and the ratios close the run.
template <class Fixture> int runHoldersBesideFloors(int argc, char** argv, const std::vector<Ratio>& ratios)
{
    keepLocalTimeZoneLoaded();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    (void)Fixture::instance();
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    benchmark::RunSpecifiedBenchmarks();
    printRatios(ratios);
    benchmark::Shutdown();
    return 0;
}
