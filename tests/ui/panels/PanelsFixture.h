#pragma once

#include "engine/room/RoomRegistry.h"
#include "support/UserActions.h"

namespace orv::test
{
/** Counts the notifying writes to a store, except those of the editor's own view. */
class WriteCounter final : private ParameterListener
{
public:
    explicit WriteCounter (ParameterStore& store)
    {
        for (const auto& parameter : parameters::ofInstance)
            addParameterId (parameter.getId());

        for (const auto& parameter : parameters::ofGroup)
            if (! juce::String (parameter.getName()).startsWith ("UI "))
                addParameterId (parameter.getId());

        store.addListener (*this);
    }

    int count = 0;

private:
    void parameterChanged() override { ++count; }
};

/** A playing track with its editor open. */
class Panels : public Session
{
protected:
    static constexpr int sampleRate = 48000;

    Panels() { settle(); }

    void tick() { advance (AsyncParameterListener::deliveryInterval); }

    template <typename Panel>
    Panel& panel()
    {
        return find<Panel> (**editor);
    }

    template <typename Panel>
    juce::Slider& slider (const juce::String& name)
    {
        return find<juce::Slider> (panel<Panel>(), name);
    }

    template <typename Panel>
    juce::Button& button (const juce::String& name)
    {
        return find<juce::Button> (panel<Panel>(), name);
    }

    static juce::String textOf (juce::Slider& control) { return find<juce::Label> (control).getText(); }

    /** From the middle of a knob or a field. */
    static void dragUp (juce::Slider& control, int pixels)
    {
        const auto from = control.getLocalBounds().getCentre();
        drag (control, from, from.translated (0, -pixels));
    }

    static int idOfRoom (const juce::String& name)
    {
        return (*std::ranges::find (RoomRegistry::getAllRooms(), name, &OrvRoom::getName))->getId();
    }

    Track track { sampleRate, 512 };
    ParameterStore& store = track.store();
    ParameterStore& group = track.groupStore();
    std::optional<OpenEditor> editor { std::in_place, track };
};
} // namespace orv::test
