#pragma once

#include "core/parameters/AsyncParameterListener.h"

#include <juce_gui_basics/juce_gui_basics.h>

// Each of these keeps one control and one stored value in step: the user's edits are written at once, and changes from
// elsewhere are shown on the next tick and never written back. Declare an attachment after its control.

namespace orv
{
/** Gives a fader the scale of a parameter that the host can automate, and lets the host record its moves. */
class HostFaderAttachment final : private juce::Slider::Listener
{
public:
    HostFaderAttachment (juce::Slider&, ParameterStore&, const ParameterDescriptor&);

    /** Ends a gesture that is under way, which would otherwise keep the host's automation lane in touch. */
    ~HostFaderAttachment() override;

private:
    void show();
    void setGesture (bool shouldBeUnderWay);

    void sliderDragStarted (juce::Slider*) override { setGesture (true); }
    void sliderValueChanged (juce::Slider*) override;
    void sliderDragEnded (juce::Slider*) override { setGesture (false); }

    juce::Slider& fader;
    ParameterStore& store;
    const ParameterDescriptor parameter;
    bool gestureUnderWay = false;
    ParameterWatcher watcher { store, { parameter }, [this] { show(); } };
};

/** Makes a button the switch for a stored bool. */
class SwitchAttachment final : private juce::Button::Listener
{
public:
    /** The value for which the switch is lit. */
    enum class OnWhen
    {
        set,
        cleared
    };

    SwitchAttachment (juce::Button&, ParameterStore&, const ParameterDescriptor&, OnWhen = OnWhen::set);

    /** For one field of a structured value. The other fields keep what is stored at the moment of the click. */
    template <typename Value>
    SwitchAttachment (juce::Button& buttonToUse, ParameterStore& storeToUse, const ParameterDescriptor& parameterToUse,
                      bool Value::*field, OnWhen onWhenToUse = OnWhen::set)
        : SwitchAttachment (buttonToUse, storeToUse, parameterToUse, accessTo (field), onWhenToUse)
    {
    }

    ~SwitchAttachment() override;

    /** Called after a click and before its write. It may still change the button's state. */
    std::function<void()> beforeWrite;

private:
    struct Access
    {
        std::function<bool (const juce::var& stored)> read = [] (const juce::var& stored) { return bool (stored); };
        std::function<juce::var (const juce::var& stored, bool)> replace = [] (auto&, bool flag) { return flag; };
    };

    template <typename Value>
    static Access accessTo (bool Value::*field)
    {
        const auto read = [field] (const juce::var& stored) { return Value::fromVar (stored).*field; };

        const auto replace = [field] (const juce::var& stored, bool flag)
        {
            auto value = Value::fromVar (stored);
            value.*field = flag;
            return value.toVar();
        };

        return { read, replace };
    }

    SwitchAttachment (juce::Button&, ParameterStore&, const ParameterDescriptor&, Access, OnWhen);

    void show();
    void buttonClicked (juce::Button*) override;

    juce::Button& button;
    ParameterStore& store;
    const ParameterDescriptor parameter;
    const Access access;
    const bool inverted;
    ParameterWatcher watcher { store, { parameter }, [this] { show(); } };
};
} // namespace orv
