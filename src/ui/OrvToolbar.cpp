/*
 * Builds the bar that selects a group, resizes the editor and opens the guide or the preferences.
 * The size and preferences keys look the editor up with findEditor() when they are clicked, since
 * the toolbar has no parent yet while it is constructed. resized() places the keys, and paint()
 * adds the captions beside them.
 */
#include "ui/OrvToolbar.h"

#include "core/Resources.h"
#include "ui/OrvUserInterface.h"
#include "ui/ProductAddresses.h"
#include "ui/widgets/Alerts.h"

namespace orv
{
namespace
{
struct ScreenSize
{
    const char* name;
    int width, height;
};

// One entry for each size button, in order. The sizes lie within the editor's limits and are
// multiples of its 50-pixel step, so the corner's rounding leaves them unchanged.
constexpr ScreenSize screenSizes[] { { "S", 1200, 700 }, { "M", 1350, 800 }, { "L", 1500, 900 }, { "XL", 1600, 1000 } };

constexpr int keySize = 25, keyGap = 10, groupButtonsX = 46;
} // namespace

OrvToolbar::OrvToolbar (UserInterfaceGroupManager& groupManager) : groupButtons (groupManager)
{
    addAndMakeVisible (groupButtons);

    for (size_t i = 0; i < sizeButtons.size(); ++i)
    {
        sizeButtons[i].setButtonText (screenSizes[i].name);
        sizeButtons[i].onClick = [this, size = screenSizes[i]]
        {
            if (auto* editor = OrvUserInterface::findEditor (*this))
                editor->setSize (size.width, size.height);
        };
        addAndMakeVisible (sizeButtons[i]);
    }

    helpButton.setButtonText ("?");
    helpButton.onClick = [this] { openDocumentation(); };
    addAndMakeVisible (helpButton);

    const auto face = OrvLookAndFeel::getButtonSymbolArea().reduced (3);
    preferencesButton.setTitle ("Preferences");
    preferencesButton.setSymbol (&preferencesSymbol, face.getX(), face.getY(), face.getWidth(), face.getHeight());
    preferencesButton.onClick = [this]
    {
        if (auto* editor = OrvUserInterface::findEditor (*this))
            editor->togglePreferences();
    };
    addAndMakeVisible (preferencesButton);
}

void OrvToolbar::openDocumentation()
{
    // An empty address means that the build names none and no guide was found on this computer. An
    // address that cannot be opened is shown to the user as readable text instead.
    const auto address = product::findDocumentationAddress();

    if (address.isEmpty())
        showAlert (*this, {},
                   "The user guide is not installed\n\nIt is expected at :\n"
                       + product::getInstalledGuide().getFullPathName());
    else if (! product::openInBrowser (address))
        showAlert (*this, {},
                   "Couldn't open Web Browser\n\nThe documentation can be found at :\n"
                       + product::toReadableAddress (address));
}

void OrvToolbar::resized()
{
    auto area = getLocalBounds().withHeight (keySize);
    // Exactly keySize for each group, as OrvGroupButtons divides its width evenly.
    groupButtons.setBounds (area.withX (groupButtonsX).withWidth (InstanceGroupList::numGroups * keySize));

    preferencesButton.setBounds (area.removeFromRight (keySize));
    helpButton.setBounds (area.removeFromRight (keySize));
    area.removeFromRight (keyGap);

    // Slices come off the right end, so the sizes are placed from last to first. In a bar 1310
    // wide, the preferences start at 1285, the guide at 1260, XL at 1225 and S at 1150.
    for (auto button = sizeButtons.rbegin(); button != sizeButtons.rend(); ++button)
        button->setBounds (area.removeFromRight (keySize));
}

void OrvToolbar::paint (juce::Graphics& g)
{
    const auto line = getLocalBounds().withTop (5);

    g.setColour (colours::caption);
    g.setFont (fonts::standard());
    g.drawText ("GROUP", line.withLeft (6), juce::Justification::centredLeft, false);
    g.drawText ("SCREEN SIZE", line.withRight (sizeButtons.front().getX() - 3), juce::Justification::centredRight,
                false);
}

//======================================================================================================================
OrvToolbar::PreferencesSymbol::PreferencesSymbol()
{
    const auto data = findResource ("preferencesSymbol_path");
    gear.loadPathFromData (data.data(), data.size());
    // Lets clicks pass through the gear to the button beneath it.
    setInterceptsMouseClicks (false, false);
}

void OrvToolbar::PreferencesSymbol::paint (juce::Graphics& g)
{
    g.setColour (colours::buttonText);
    g.fillPath (gear, gear.getTransformToScaleToFit (getLocalBounds().toFloat(), true));
}
} // namespace orv
