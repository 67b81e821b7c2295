#pragma once

#include "core/parameters/ParameterDescriptor.h"

#include <memory>
#include <vector>

namespace orv
{
class ParameterListenerList;

/** Told at once, on the writing thread, of a write to one of its parameters in any store it was added to.

    That thread may be an audio thread, so almost everything wants an AsyncParameterListener instead. A listener and
    its stores may be destroyed in either order.
*/
class ParameterListener
{
public:
    explicit ParameterListener (std::initializer_list<ParameterDescriptor> parameters = {});
    virtual ~ParameterListener();

    /** Only before the listener is added to a store. */
    void addParameterId (ParameterId id) { ids.push_back (id); }
    bool listensTo (ParameterId id) const;

    /** Holds up every other writer of the store while it runs: be quick, and never take the control lock. */
    virtual void parameterChanged() = 0;

protected:
    /** For the destructor of a subclass whose stores other threads write: afterwards no call is under way. */
    void leaveAllLists();

private:
    friend class ParameterListenerList;

    std::vector<ParameterId> ids;
    std::vector<std::weak_ptr<ParameterListenerList>> lists;

    JUCE_DECLARE_NON_COPYABLE (ParameterListener)
};

/** The listeners of one store. Any thread; a listener may add or remove listeners while it is being called. */
class ParameterListenerList : public std::enable_shared_from_this<ParameterListenerList>
{
public:
    void addListener (ParameterListener&);
    void removeListener (ParameterListener&);

    void callListeners (ParameterId);
    void callAllListeners();

private:
    template <typename Predicate>
    void call (Predicate isWanted);

    juce::CriticalSection lock;
    std::vector<ParameterListener*> slots; ///< Null for a listener that left during a pass.
    int numPassesRunning = 0;
};
} // namespace orv
