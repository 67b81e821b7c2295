#pragma once

#include "ui/panels/Captions.h"
#include "ui/panels/Choosers.h"
#include "ui/panels/PositionControls.h"

namespace orv
{
/** "MIC SETUP": which microphone array the selected group is heard through, and where it stands. */
class MicrophoneSetupComponent final : public juce::Component
{
public:
    static constexpr int minimumHeight = globalTitleHeight + 80, preferredHeight = globalTitleHeight + 118;

    explicit MicrophoneSetupComponent (UserInterfaceGroupManager&);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    MicrophoneSetupState readArray() const;
    StageDimensions getStage() const;

    void show();
    void writeSetup();
    void writePosition();

    MicrophoneChooser chooser;
    PositionControls position;
    SelectedGroupWatcher group;
};
} // namespace orv
