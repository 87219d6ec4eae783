/*
 * Loads the local time zone and picks a font engine before running the app, and returns the app's
 * exit code.
 */
#include "app/startup/startup.h"
#include "platform/font_engine.h"
#include "platform/local_time_zone.h"

int main(int argc, char** argv)
{
    keepLocalTimeZoneLoaded();
    chooseFontEngine();
    return runTovlira(argc, argv);
}
