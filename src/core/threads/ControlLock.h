#pragma once

#include <juce_core/juce_core.h>

namespace orv
{
/** Holds the one lock of the process under which everything but the audio runs.

    Hosts create, restore, prepare and delete instances on any thread they like, while our timers run on the message
    thread. All of these take this lock, so each finds the others either not begun or complete. Live audio never
    takes it; an offline block does, to catch up with the timers.

    It may be entered again by its holder. Take it after a processor's callback lock and before any other, and do not
    wait for the message thread or call the host while holding it.
*/
class ScopedControlLock
{
public:
    ScopedControlLock() = default;

private:
    static const juce::CriticalSection& getLock()
    {
        static const juce::CriticalSection lock;
        return lock;
    }

    const juce::ScopedLock scope { getLock() };
};
} // namespace orv
