#include "core/threads/OnDemandThread.h"

namespace orv
{
OnDemandThread::OnDemandThread (const juce::String& name, std::function<void()> jobToRun)
    : juce::Thread (name),
      job (std::move (jobToRun))
{
}

OnDemandThread::~OnDemandThread()
{
    finish();
}

void OnDemandThread::request()
{
    const juce::ScopedLock lock (startLock);
    requested = true;

    if (working || finished)
        return;

    // The last run may have given up its work and not quite ended; JUCE would not start another beside it.
    waitForThreadToExit (-1);
    working = startThread (Priority::high);
}

void OnDemandThread::finish()
{
    {
        const juce::ScopedLock lock (startLock);
        finished = true;
    }

    waitForThreadToExit (-1);
}

void OnDemandThread::run()
{
    while (takeRequest())
        job();
}

bool OnDemandThread::takeRequest()
{
    const juce::ScopedLock lock (startLock);
    working = std::exchange (requested, false) && ! finished;
    return working;
}
} // namespace orv
