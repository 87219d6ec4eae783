/*
 * Waits for the installer only when it started, and starts the program either way.
 */
#include "platform/update_restart.h"

void updateThenRestart(UpdateRestartSteps& steps)
{
    if (steps.startInstaller())
        steps.waitForInstaller();
    steps.startProgram();
}
