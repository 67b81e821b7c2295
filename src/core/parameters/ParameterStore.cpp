/*
 * Keeps each value in one of two places: automatable numbers in atomics, everything else in a map
 * under a lock, with store() choosing by id. Single writes and whole maps both go through store()
 * and only then call the listeners, so a listener reads the new value. Moves meant for the host
 * take another path: withHostParameter() finds the parameter object that registerHostParameters()
 * handed over, and nothing is written to the values here.
 */
#include "core/parameters/ParameterStore.h"

#include "core/parameters/AutomatableParameter.h"
#include "core/parameters/HostProcessorHandle.h"

#include <charconv>

namespace orv
{
namespace
{
/** 0 for a text that begins with no number, or with one out of range. JUCE's own reader overflows on a long exponent.
 */
double parseNumber (const juce::String& text)
{
    // std::from_chars accepts neither a leading space nor a plus sign, so " +3.5" has to lose both
    // to read as 3.5. Where it fails it leaves the number at 0.
    const auto digits = text.trimCharactersAtStart (" +").toStdString();
    auto number = 0.0;
    std::from_chars (digits.data(), digits.data() + digits.size(), number);
    return number;
}
} // namespace

ParameterStore::ParameterStore (std::span<const ParameterDescriptor> parameters, HostProcessorHandle* hostToUse)
    : host (hostToUse)
{
    for (const auto& parameter : parameters)
        addParameter (parameter);
}

void ParameterStore::addParameter (const ParameterDescriptor& parameter)
{
    // The entry must exist before store() runs, as store() would otherwise put the default among
    // the locked values.
    if (parameter.isAutomatable())
        automatables.try_emplace (parameter.getId());

    store (parameter.getId(), parameter.getDefaultValue());
}

juce::var ParameterStore::getValue (const ParameterDescriptor& parameter) const
{
    // Looked up without the lock, which works only as long as no key is added once other threads
    // use the store.
    if (const auto automatable = automatables.find (parameter.getId()); automatable != automatables.end())
        return automatable->second.value.load();

    const juce::ScopedLock scope (lock);
    const auto entry = values.find (parameter.getId());
    return entry != values.end() ? entry->second : juce::var();
}

double ParameterStore::getLimited (const ParameterDescriptor& parameter) const
{
    jassert (parameter.isAutomatable());
    return getLimited (parameter, parameter.getMinimum(), parameter.getMaximum());
}

double ParameterStore::getLimited (const ParameterDescriptor& parameter, double minimum, double maximum) const
{
    // std::clamp needs minimum <= maximum. A stored 20 limited to -100 to 12 gives 12, while the
    // store itself keeps the 20.
    return std::clamp (getDouble (parameter), minimum, maximum);
}

void ParameterStore::setValue (const ParameterDescriptor& parameter, const juce::var& value, Notify notify)
{
    if (value.isDouble() && ! std::isfinite (static_cast<double> (value)))
        return;

    store (parameter.getId(), value);

    if (notify == Notify::listeners)
        listeners->callListeners (parameter.getId());
}

void ParameterStore::store (ParameterId id, const juce::var& value)
{
    if (const auto automatable = automatables.find (id); automatable != automatables.end())
    {
        // An automatable keeps only a number: the text "3.5" is stored as 3.5, and "abc" as 0.
        automatable->second.value = toDouble (value);
        return;
    }

    const juce::ScopedLock scope (lock);
    values[id] = value;
}

double ParameterStore::toDouble (const juce::var& value)
{
    const auto number = value.isString() ? parseNumber (value.toString()) : static_cast<double> (value);
    // Needed for texts as well, since std::from_chars reads "inf" and "nan" as numbers.
    return std::isfinite (number) ? number : 0.0;
}

int ParameterStore::toInt (const juce::var& value)
{
    using Limits = std::numeric_limits<int>;
    // Clamped while still a double, because casting a number outside int's range is undefined: 3e9
    // becomes 2147483647. Fractions are cut towards zero, so -2.7 gives -2.
    return static_cast<int> (std::clamp<double> (toDouble (value), Limits::min(), Limits::max()));
}

//======================================================================================================================
ParameterMap ParameterStore::toMap() const
{
    ParameterMap map;
    // applyMap() holds this lock over all its entries, so a map is seen here either wholly applied
    // or not at all. A lone write to an automatable does not take it.
    const juce::ScopedLock scope (lock);

    for (const auto& [id, value] : values)
        map.entries.push_back ({ id, value });

    for (const auto& [id, automatable] : automatables)
        map.entries.push_back ({ id, automatable.value.load() });

    return map;
}

void ParameterStore::applyMap (const ParameterMap& map, MapNotification notification)
{
    std::vector<ParameterId> applied;

    {
        const juce::ScopedLock scope (lock);

        for (const auto& [id, value] : map.entries)
        {
            // Without this test, store() would create an entry for any unknown id in a project.
            if (values.contains (id) || automatables.contains (id))
            {
                // Takes the lock a second time for a value that is not automatable, which a
                // juce::CriticalSection allows on the same thread. Of two entries with one id, the
                // later wins.
                store (id, value);
                applied.push_back (id);
            }
        }
    }

    // Reaches every listener even if no entry was applied. The other way calls a listener once for
    // each applied entry it listens to, so possibly several times.
    if (notification == MapNotification::everyListenerOnce)
        listeners->callAllListeners();
    else
        for (const auto id : applied)
            listeners->callListeners (id);
}

void ParameterStore::readFromStream (juce::InputStream& stream, MapNotification notification)
{
    applyMap (ParameterMap::readFromStream (stream), notification);
}

//======================================================================================================================
void ParameterStore::registerHostParameters (juce::AudioProcessor& processor)
{
    for (const auto& parameter : parameters::ofHost)
    {
        auto hostParameter = std::make_unique<AutomatableParameter> (parameter, *this);
        // at() throws if the store was built without this parameter, so all of ofHost must have
        // been added before.
        automatables.at (parameter.getId()).hostParameter = hostParameter.get();
        processor.addParameter (hostParameter.release());
    }
}

template <typename Function>
void ParameterStore::withHostParameter (const ParameterDescriptor& parameter, Function&& function)
{
    const auto automatable = automatables.find (parameter.getId());

    // The processor owns the parameter object, so the raw pointer is followed only inside
    // whileAttached().
    if (host != nullptr && automatable != automatables.end() && automatable->second.hostParameter != nullptr)
        host->whileAttached ([&] { function (*automatable->second.hostParameter); });
}

void ParameterStore::beginChangeGesture (const ParameterDescriptor& parameter)
{
    withHostParameter (parameter, [] (auto& target) { target.beginChangeGesture(); });
}

void ParameterStore::setValueNotifyingHost (const ParameterDescriptor& parameter, double realValue)
{
    if (std::isfinite (realValue))
        withHostParameter (parameter, [realValue] (auto& target) { target.setRealValueNotifyingHost (realValue); });
}

void ParameterStore::endChangeGesture (const ParameterDescriptor& parameter)
{
    withHostParameter (parameter, [] (auto& target) { target.endChangeGesture(); });
}

void ParameterStore::sendValueToHost (const ParameterDescriptor& parameter)
{
    // Passes on the value the parameter has now, without setting it.
    withHostParameter (parameter, [] (auto& target) { target.sendValueChangedMessageToListeners (target.getValue()); });
}

void ParameterStore::updateHostDisplay()
{
    if (host != nullptr)
        host->updateHostDisplay();
}
} // namespace orv
