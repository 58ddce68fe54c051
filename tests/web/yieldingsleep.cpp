// SPDX-License-Identifier: MIT
// Qt Test's waits sleep in nanosleep() between turns of the event loop. In a page the one thread
// must go back to the browser for any timer, frame or input to arrive, so the sleep hands the
// thread to the browser for its time (emscripten's asyncify unwinds and later resumes the stack).
#include <emscripten.h>

#include <ctime>

extern "C" int nanosleep(const timespec* wanted, timespec* left)
{
    const double ms = double(wanted->tv_sec) * 1000 + double(wanted->tv_nsec) / 1e6;
    emscripten_sleep(unsigned(ms < 1 ? 1 : ms));
    if (left)
        *left = {};
    return 0;
}
