#pragma once

#include <juce_core/juce_core.h>

#include <functional>

namespace orv
{
/** A high-priority thread that exists only while there is work: it starts on request, runs its job and ends. */
class OnDemandThread : private juce::Thread
{
public:
    OnDemandThread (const juce::String& name, std::function<void()> job);
    ~OnDemandThread() override;

    /** Any thread. Requests that arrive while the job runs lead to one more run. */
    void request();

    /** Waits for a running job, however long it takes, and ignores every later request. */
    void finish();

private:
    void run() override;
    bool takeRequest();

    const std::function<void()> job;
    juce::CriticalSection startLock;
    bool requested = false, working = false, finished = false;
};
} // namespace orv
