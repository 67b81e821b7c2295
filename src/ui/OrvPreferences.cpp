/*
 * Lays out and paints the preferences overlay in three sections, and connects its toggle to the
 * global settings. resized() cuts the sections and puts the child components in place; paint()
 * then draws headings, captions and fields to go with them. Both work out positions through Row,
 * so a row's index has to be the same in the two methods.
 */
#include "ui/OrvPreferences.h"

#include "ui/ProductAddresses.h"

namespace orv
{
namespace
{
using Area = juce::Rectangle<int>;

constexpr int preferencesWidth = 600, preferencesHeight = 310;
constexpr int titleHeight = 34, margin = 10, audioHeight = 64, versionHeight = 114;

/** A line of a section: a caption, and a value to the right of it. */
struct Row
{
    // For the audio section, 580 wide at (10, 34), row 0 starts at (14, 56) and is 556 wide. The
    // caption takes 122 of that, 22 % rounded down, and the value starts at 142 with a width of
    // 433 - 6 = 427. Row 1 lies 26 lower.
    Row (Area section, int index)
    {
        constexpr int headingHeight = 22, height = 22, pitch = 26, gap = 6;
        constexpr double captionShare = 0.22;

        const Area row (section.getX() + 4, section.getY() + headingHeight + pitch * index, section.getWidth() - 24,
                        height);
        caption = row.withWidth (static_cast<int> (row.getWidth() * captionShare));
        value = row.withX (caption.getRight() + gap)
                    .withWidth (static_cast<int> (row.getWidth() * (1 - captionShare)) - gap);
    }

    Area getLabelArea() const { return value.translated (0, 1).reduced (6, 0); }

    Area caption, value;
};

void drawText (juce::Graphics& g, const juce::String& text, Area area, juce::Justification justification,
               const juce::Font& font = fonts::standard())
{
    g.setColour (colours::caption);
    g.setFont (font);
    g.drawText (text, area, justification, false);
}

void drawHeading (juce::Graphics& g, const juce::String& text, Area section)
{
    drawText (g, text, section.translated (8, 4), juce::Justification::topLeft);
}

void drawCaption (juce::Graphics& g, const juce::String& text, const Row& row)
{
    drawText (g, text, row.caption.translated (0, 2), juce::Justification::centredRight);
}

// Draws the caption and the field only; the text inside is a label that resized() puts over the
// same row.
void drawFact (juce::Graphics& g, const juce::String& caption, const Row& row)
{
    drawCaption (g, caption, row);
    OrvLookAndFeel::drawTextField (g, true, row.value);
}
} // namespace

OrvPreferences::OrvPreferences (OrvGlobalSettings& globalSettings)
    : Overlay ("PREFERENCES", 1.0f),
      settings (globalSettings)
{
    morphingToggle.setTitle ("ER Position Morphing");
    morphingToggle.setClickingTogglesState (true);
    // The button flips its state before onClick runs, so this stores the new one.
    morphingToggle.onClick = [this] { settings.setERMorphing (morphingToggle.getToggleState()); };
    addAndMakeVisible (morphingToggle);

    versionLabel.setText (ORVANTA_VERSION, juce::dontSendNotification);
    supportLabel.setText (product::getSupportAddress(), juce::dontSendNotification);
    websiteLabel.setText (product::getWebsiteAddress(), juce::dontSendNotification);

    for (auto* label : { &versionLabel, &supportLabel, &websiteLabel })
        addAndMakeVisible (label);

    setSize (preferencesWidth, preferencesHeight);
}

void OrvPreferences::visibilityChanged()
{
    // Read again whenever the overlay is shown or hidden, as another editor may have changed the
    // setting meanwhile; without a notification this does not write it back.
    morphingToggle.setToggleState (settings.isERMorphing(), juce::dontSendNotification);
}

void OrvPreferences::resized()
{
    auto area = getLocalBounds().reduced (margin, 0).withTrimmedTop (titleHeight);
    audioSection = area.removeFromTop (audioHeight);
    versionSection = area.removeFromTop (versionHeight);
    aboutSection = area;

    morphingToggle.setTopLeftPosition (Row (audioSection, 0).value.getPosition().translated (-2, 2));
    versionLabel.setBounds (Row (versionSection, 1).getLabelArea());
    supportLabel.setBounds (Row (aboutSection, 0).getLabelArea());
    websiteLabel.setBounds (Row (aboutSection, 1).getLabelArea());
}

void OrvPreferences::paint (juce::Graphics& g)
{
    Overlay::paint (g);

    // The first area is the audio section moved up by its own height, so that it ends at y = 34,
    // where the audio section begins.
    for (const auto& above : { audioSection.translated (0, -audioHeight), audioSection, versionSection })
        OrvLookAndFeel::drawGroove (g, above);

    const Row morphing (audioSection, 0);
    drawHeading (g, "AUDIO", audioSection);
    drawCaption (g, morphingToggle.getTitle(), morphing);
    drawText (g, "(This can cause CPU spikes during initialization)", morphing.value.translated (16, 2),
              juce::Justification::centredLeft, fonts::ofHeight (13.0f));

    drawFact (g, "Version", Row (versionSection, 1));

    drawHeading (g, "ABOUT", aboutSection);
    drawFact (g, "Support", Row (aboutSection, 0));
    drawFact (g, "Website", Row (aboutSection, 1));
}
} // namespace orv
