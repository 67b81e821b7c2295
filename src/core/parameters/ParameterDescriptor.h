#pragma once

#include "core/FourCharacterCode.h"

#include <juce_core/juce_core.h>

#include <variant>

namespace orv
{
using ParameterId = std::int32_t;

/** Everything about a parameter but its value. The table of them is in Parameters.h. */
class ParameterDescriptor
{
public:
    /** The structured values have none: their types know their own defaults. */
    using DefaultValue = std::variant<std::monostate, bool, int, double, const char*>;

    struct HostRange
    {
        double minimum = 0.0;
        double maximum = 0.0;
        const char* label = "";
        float skew = 1.0f;
    };

    /** A parameter that the host does not see. */
    constexpr ParameterDescriptor (const char (&code)[5], const char* nameToUse, DefaultValue defaultToUse = {})
        : id (fourCharacterCode (code)),
          name (nameToUse),
          defaultValue (defaultToUse)
    {
    }

    /** A number that the host may automate. */
    constexpr ParameterDescriptor (const char (&code)[5], const char* nameToUse, double defaultToUse, HostRange host)
        : id (fourCharacterCode (code)),
          name (nameToUse),
          defaultValue (defaultToUse),
          range (host)
    {
    }

    constexpr ParameterId getId() const { return id; }
    constexpr const char* getName() const { return name; }
    constexpr const char* getLabel() const { return range.label; }
    constexpr double getMinimum() const { return range.minimum; }
    constexpr double getMaximum() const { return range.maximum; }
    constexpr float getSkew() const { return range.skew; }
    constexpr bool isAutomatable() const { return range.minimum < range.maximum; }

    juce::var getDefaultValue() const
    {
        return std::visit (
            []<typename Value> (Value value)
            {
                if constexpr (std::is_same_v<Value, std::monostate>)
                    return juce::var();
                else
                    return juce::var (value);
            },
            defaultValue);
    }

private:
    ParameterId id;
    const char* name;
    DefaultValue defaultValue;
    HostRange range;
};
} // namespace orv
