#pragma once

#include "core/metering/MeteringRegistry.h"
#include "core/parameters/ParameterListener.h"
#include "core/parameters/ParameterMap.h"
#include "core/parameters/Parameters.h"

#include <atomic>
#include <map>
#include <span>

namespace juce
{
class AudioProcessor;
}

namespace orv
{
class AutomatableParameter;
class HostProcessorHandle;

enum class Notify
{
    listeners,
    nobody
};

/** The parameter values of one instance or one group: the only place where they live.

    The engine and the editor both write here and listen here; neither calls the other. Any thread may use a store.
    The automatable numbers are atomics, so a host's automation neither allocates nor waits for a state being saved.
    Listeners are called on the writing thread, after the values' lock has been released.
*/
class ParameterStore
{
public:
    /** A group's store has no host. */
    explicit ParameterStore (std::span<const ParameterDescriptor> parameters, HostProcessorHandle* host = nullptr);

    /** Sets the parameter to its default. Only while the store's owner is being constructed. */
    void addParameter (const ParameterDescriptor&);

    /** Each converts whatever is stored; a parameter that the store does not hold reads as void, 0, false or "". */
    juce::var getValue (const ParameterDescriptor&) const;
    juce::String getString (const ParameterDescriptor& parameter) const { return getValue (parameter).toString(); }
    bool getBool (const ParameterDescriptor& parameter) const { return getValue (parameter); }
    int getInt (const ParameterDescriptor& parameter) const { return toInt (getValue (parameter)); }
    double getDouble (const ParameterDescriptor& parameter) const { return toDouble (getValue (parameter)); }
    float getFloat (const ParameterDescriptor& parameter) const { return static_cast<float> (getDouble (parameter)); }

    /** An automatable number, kept within its range whatever a project or a host has put there. */
    double getLimited (const ParameterDescriptor&) const;

    /** The same for any number, within a range of the caller's. */
    double getLimited (const ParameterDescriptor&, double minimum, double maximum) const;

    /** A number that is not finite is ignored. */
    void setValue (const ParameterDescriptor&, const juce::var&, Notify = Notify::listeners);

    /** A stored value as a number: always finite, and saturating where it does not fit. */
    static double toDouble (const juce::var&);
    static int toInt (const juce::var&);

    void addListener (ParameterListener& listener) { listeners->addListener (listener); }
    void removeListener (ParameterListener& listener) { listeners->removeListener (listener); }

    //==================================================================================================================
    enum class MapNotification
    {
        everyListenerOnce,
        entryByEntry
    };

    /** All values as of one moment, in an order that is the same for every store. */
    ParameterMap toMap() const;

    /** Takes, in one step, those entries whose parameters the store holds. */
    void applyMap (const ParameterMap&, MapNotification);

    void writeToStream (juce::OutputStream& stream) const { toMap().writeToStream (stream); }
    void readFromStream (juce::InputStream&, MapNotification);

    //==================================================================================================================
    /** Hands the automatable parameters to the processor. Once, while it is being constructed. */
    void registerHostParameters (juce::AudioProcessor&);

    /** How a fader moves a parameter that the host can see. They do nothing for any other parameter. */
    void beginChangeGesture (const ParameterDescriptor&);
    void setValueNotifyingHost (const ParameterDescriptor&, double realValue);
    void endChangeGesture (const ParameterDescriptor&);

    /** Tells the host of a value that changed behind its back. A VST3 host keeps its own copy, and does not ask. */
    void sendValueToHost (const ParameterDescriptor&);
    void updateHostDisplay();

    MeteringRegistry& getMeteringRegistry() { return metering; }

private:
    struct Automatable
    {
        std::atomic<double> value { 0.0 };
        AutomatableParameter* hostParameter = nullptr; ///< Owned by the processor.
    };

    void store (ParameterId, const juce::var&);

    template <typename Function>
    void withHostParameter (const ParameterDescriptor&, Function&&);

    HostProcessorHandle* const host;
    std::map<ParameterId, Automatable> automatables; ///< Its keys are fixed once the owner is constructed.
    juce::CriticalSection lock;
    std::map<ParameterId, juce::var> values; ///< All the others, under the lock.
    const std::shared_ptr<ParameterListenerList> listeners = std::make_shared<ParameterListenerList>();
    MeteringRegistry metering;

    JUCE_DECLARE_NON_COPYABLE (ParameterStore)
};
} // namespace orv
