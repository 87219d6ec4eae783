#pragma once

#include "platform/process_exit.h"

// Ends the event loop at once with the code, which start-up returns as the process's exit code.
class ApplicationExit : public ProcessExit {
public:
    void exit(int code) override;
};
