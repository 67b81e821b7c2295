#pragma once

#include <juce_core/juce_core.h>

#include <chrono>
#include <functional>

namespace orv
{
/** A message-thread timer that any thread may start, stop or destroy.

    The callback runs under the control lock, so an owner that is built and destroyed under that lock (or on the
    message thread) is never called while it is half there. Timers of one interval tick together, in the order in
    which they were started: a hundred instances wake the message thread no more often than one.
*/
class ControlTimer
{
public:
    ControlTimer (std::chrono::milliseconds interval, std::function<void()> callback);
    ~ControlTimer();

    /** Does nothing when the timer runs already. */
    void start();
    void stop();
    bool isRunning() const;

private:
    friend class ManualClock;
    class Beat;

    const std::chrono::milliseconds interval;
    const std::function<void()> callback;
    bool running = false;

    JUCE_DECLARE_NON_COPYABLE (ControlTimer)
};

/** While one of these exists, control timers ignore the wall clock and tick only as it is advanced. */
class ManualClock
{
public:
    ManualClock();
    ~ManualClock();

    /** Runs every tick that falls into the given time, on the calling thread. */
    void advance (std::chrono::milliseconds time);

    JUCE_DECLARE_NON_COPYABLE (ManualClock)
};
} // namespace orv
