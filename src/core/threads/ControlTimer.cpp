#include "core/threads/ControlTimer.h"

#include "core/threads/ControlLock.h"

#include <juce_events/juce_events.h>

#include <list>
#include <map>

namespace orv
{
using namespace std::chrono_literals;

/** All running timers of one interval. Never deleted while the library is loaded: JUCE gives no way of knowing that
    the message thread is not just about to call a juce::Timer that another thread has stopped.
*/
class ControlTimer::Beat final : private juce::Timer
{
public:
    static inline int numManualClocks = 0;

    static std::map<std::chrono::milliseconds, Beat>& getAll()
    {
        static std::map<std::chrono::milliseconds, Beat> beats;
        return beats;
    }

    void add (ControlTimer& timer)
    {
        if (timers.empty())
        {
            manualTime = 0ms;
            startTimer (static_cast<int> (timer.interval.count()));
        }

        timers.push_back (&timer);
    }

    void remove (ControlTimer& timer)
    {
        if (next != timers.end() && *next == &timer)
            ++next;

        timers.remove (&timer);

        if (timers.empty())
            stopTimer();
    }

    void tick()
    {
        // A callback may stop any timer, so the place in the list is a member that remove() keeps valid.
        for (next = timers.begin(); next != timers.end();)
            (*next++)->callback();
    }

    std::chrono::milliseconds manualTime {};

private:
    void timerCallback() override
    {
        const ScopedControlLock lock;

        if (numManualClocks == 0)
            tick();
    }

    std::list<ControlTimer*> timers;
    std::list<ControlTimer*>::iterator next = timers.end();
};

ControlTimer::ControlTimer (std::chrono::milliseconds intervalToUse, std::function<void()> callbackToUse)
    : interval (intervalToUse),
      callback (std::move (callbackToUse))
{
}

ControlTimer::~ControlTimer()
{
    stop();
}

void ControlTimer::start()
{
    const ScopedControlLock lock;

    if (! std::exchange (running, true))
        Beat::getAll()[interval].add (*this);
}

void ControlTimer::stop()
{
    const ScopedControlLock lock;

    if (std::exchange (running, false))
        Beat::getAll()[interval].remove (*this);
}

bool ControlTimer::isRunning() const
{
    const ScopedControlLock lock;
    return running;
}

ManualClock::ManualClock()
{
    const ScopedControlLock lock;
    ++ControlTimer::Beat::numManualClocks;
}

ManualClock::~ManualClock()
{
    const ScopedControlLock lock;
    --ControlTimer::Beat::numManualClocks;
}

void ManualClock::advance (std::chrono::milliseconds time)
{
    const ScopedControlLock lock;

    for (auto passed = 0ms; passed < time; ++passed)
        for (auto& [interval, beat] : ControlTimer::Beat::getAll())
            if (++beat.manualTime % interval == 0ms)
                beat.tick();
}
} // namespace orv
