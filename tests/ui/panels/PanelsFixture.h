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

    /** Types into each field of a position block in turn, each time from where the stage put the thing, and expects
        only the typed value to move. The thing is a source setup or a microphone array, read back by read().
    */
    template <typename Panel, typename Placed, typename Read>
    void typeEachPositionField (ParameterStore& where, const ParameterDescriptor& parameter, const Placed& placed,
                                Read&& read)
    {
        for (const auto& [field, typed] : { std::pair ("X", 2.0), { "Y", 1.0 }, { "HEIGHT", 2.0 }, { "ANGLE", 45.0 } })
        {
            where.setValue (parameter, placed.toVar());
            tick();
            type (slider<Panel> (field), juce::String (typed));

            const auto expect = [&, name = juce::String (field)] (const char* of, double stored, double before) {
                EXPECT_NEAR (stored, name == of ? typed : before, 1e-4)
                    << "typed into " << name << ", looked at " << of;
            };

            const auto after = read();
            expect ("X", after.position.x, placed.position.x);
            expect ("Y", after.position.y, placed.position.y);
            expect ("HEIGHT", after.position.z, placed.position.z);
            expect ("ANGLE", std::remainder (after.getAngle() * 360, 360),
                    std::remainder (placed.getAngle() * 360, 360));
        }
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
