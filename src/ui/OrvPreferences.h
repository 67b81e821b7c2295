#pragma once

#include "core/settings/OrvGlobalSettings.h"
#include "ui/look/OrvLabel.h"
#include "ui/widgets/Overlay.h"

namespace orv
{
/** The overlay with the one setting that belongs to no project, the version, and where to find us. */
class OrvPreferences final : public Overlay
{
public:
    explicit OrvPreferences (OrvGlobalSettings&);

    void paint (juce::Graphics&) override;
    void resized() override;
    void visibilityChanged() override;

private:
    OrvGlobalSettings& settings;
    OrvToggleButton morphingToggle;
    OrvLabel versionLabel, supportLabel, websiteLabel;
    juce::Rectangle<int> audioSection, versionSection, aboutSection;
};
} // namespace orv
