#pragma once

#include "ui/panels/MicrophoneMixerComponent.h"
#include "ui/panels/MicrophoneSetupComponent.h"
#include "ui/panels/RoomSetupComponent.h"

namespace orv
{
/** The editor's right-hand column: everything that the instances of the selected group share. */
class OrvGlobalControlsComponent final : public juce::Component
{
public:
    explicit OrvGlobalControlsComponent (UserInterfaceGroupManager& manager)
        : room (manager),
          microphones (manager),
          mixer (manager)
    {
        addAndMakeVisible (room);
        addAndMakeVisible (microphones);
        addAndMakeVisible (mixer);
    }

    void paint (juce::Graphics& g) override { OrvLookAndFeel::drawPanelBevel (g, getLocalBounds()); }

    void resized() override
    {
        auto area = getLocalBounds();
        mixer.setBounds (area.removeFromBottom (MicrophoneMixerComponent::height));

        // The microphones get their description only once the rooms have their list.
        const auto isTall =
            area.getHeight() >= RoomSetupComponent::preferredHeight + MicrophoneSetupComponent::preferredHeight;
        microphones.setBounds (area.removeFromBottom (isTall ? MicrophoneSetupComponent::preferredHeight
                                                             : MicrophoneSetupComponent::minimumHeight));
        room.setBounds (area);
    }

private:
    RoomSetupComponent room;
    MicrophoneSetupComponent microphones;
    MicrophoneMixerComponent mixer;
};
} // namespace orv
