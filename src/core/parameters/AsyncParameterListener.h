#pragma once

#include "core/parameters/ParameterListener.h"
#include "core/parameters/ParameterStore.h"
#include "core/threads/ControlTimer.h"

#include <atomic>

namespace orv
{
/** Reacts to writes of its parameters later: a write only raises a flag, and a 100 ms timer calls the handler.

    The handler runs under the control lock, once for any number of writes, and reads what it needs from the stores.
    Build and destroy the listener on the message thread or under the control lock.
*/
class AsyncParameterListener
{
public:
    static constexpr std::chrono::milliseconds deliveryInterval { 100 };

    explicit AsyncParameterListener (std::initializer_list<ParameterDescriptor> parameters) : flag (parameters)
    {
        timer.start();
    }

    virtual ~AsyncParameterListener() = default;

    void listenTo (ParameterStore& store) { store.addListener (flag); }
    void stopListeningTo (ParameterStore& store) { store.removeListener (flag); }

    /** Calls the handler now if a write is waiting for the timer. Under the control lock. */
    void deliverPendingChange()
    {
        if (flag.raised.load (std::memory_order_relaxed) && flag.raised.exchange (false))
            handleAsyncParameterChange();
    }

protected:
    virtual void handleAsyncParameterChange() = 0;

private:
    // A member rather than a base, so that a writer never calls into an object whose type is being torn down.
    struct Flag final : ParameterListener
    {
        using ParameterListener::ParameterListener;
        ~Flag() override { leaveAllLists(); }
        void parameterChanged() override { raised = true; }

        std::atomic<bool> raised { false };
    };

    Flag flag;
    ControlTimer timer { deliveryInterval, [this] { deliverPendingChange(); } };
};

/** An AsyncParameterListener to have as a member instead of a base. */
class ParameterWatcher final : public AsyncParameterListener
{
public:
    ParameterWatcher (std::initializer_list<ParameterDescriptor> parameters, std::function<void()> handlerToCall)
        : AsyncParameterListener (parameters),
          handler (std::move (handlerToCall))
    {
    }

    ParameterWatcher (ParameterStore& store, std::initializer_list<ParameterDescriptor> parameters,
                      std::function<void()> handlerToCall)
        : ParameterWatcher (parameters, std::move (handlerToCall))
    {
        listenTo (store);
    }

private:
    void handleAsyncParameterChange() override { handler(); }

    const std::function<void()> handler;
};
} // namespace orv
