#pragma once

// Ends the program; tests put a recorder in its place.
class ProcessExit {
public:
    virtual ~ProcessExit() = default;

    virtual void exit(int code) = 0;
};
