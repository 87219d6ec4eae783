#pragma once

// Every row read turns stored seconds into local date-times. Without TZ, glibc re-reads
// /etc/localtime at each conversion (microseconds each); naming that same file in TZ keeps the time
// zone exactly as it is and lets the C library keep it loaded. A process calls this first thing in
// main(), before any thread reads the environment; elsewhere it does nothing.
void keepLocalTimeZoneLoaded();
