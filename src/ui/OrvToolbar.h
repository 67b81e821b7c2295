#pragma once

#include "ui/OrvGroupButtons.h"

namespace orv
{
/** The bar below the nameplate: the groups on the left; the screen sizes, the guide and the preferences on the right.
 */
class OrvToolbar final : public juce::Component
{
public:
    explicit OrvToolbar (UserInterfaceGroupManager&);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    class PreferencesSymbol final : public juce::Component
    {
    public:
        PreferencesSymbol();
        void paint (juce::Graphics&) override;

    private:
        juce::Path gear;
    };

    void openDocumentation();

    OrvGroupButtons groupButtons;
    std::array<OrvButton, 4> sizeButtons;
    OrvButton helpButton, preferencesButton;
    PreferencesSymbol preferencesSymbol;
};
} // namespace orv
