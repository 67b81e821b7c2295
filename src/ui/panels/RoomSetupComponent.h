#pragma once

#include "ui/panels/Captions.h"
#include "ui/panels/Choosers.h"
#include "ui/widgets/Sliders.h"

namespace orv
{
/** "ROOM" and "SEATING" of the selected group, with the gain and the dry/wet balance that all its instances share. */
class RoomSetupComponent final : public juce::Component
{
public:
    static constexpr int preferredHeight = 2 * globalTitleHeight + 288;

    explicit RoomSetupComponent (UserInterfaceGroupManager&);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    /** Reads "dry/wet" in percent. Both are full in the middle, and each half of the travel turns one of them down. */
    class DryWetSlider final : public Knob
    {
    public:
        DryWetSlider();

        /** A text that is no such ratio leaves the value as it is. */
        double getValueFromText (const juce::String&) override;
        juce::String getTextFromValue (double) override;
    };

    void show();

    RoomChooser room;
    SeatingPlanChooser seating;
    Knob gain { { .minimum = -100, .maximum = 12, .unit = "db", .skew = 3.5 }, Knob::TextBoxRight };
    DryWetSlider dryWet;
    SelectedGroupWatcher group;
};
} // namespace orv
