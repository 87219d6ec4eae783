#include "app/startup/startup.h"
#include "platform/local_time_zone.h"

int main(int argc, char** argv)
{
    keepLocalTimeZoneLoaded();
    return runTovlira(argc, argv);
}
