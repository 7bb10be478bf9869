#pragma once

#include <ctime>

/// In milliseconds since the thread began. Unlike the clock it does not depend on what else the machine is doing.
inline double processorTimeOfThread()
{
    timespec time{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}
