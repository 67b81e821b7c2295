/*
 * Shows the selected group's room and seating plan above two knobs, one for its output gain and
 * one for its dry/wet balance. A turned knob writes straight to the group's store, and show()
 * carries the stored values back without a notification, so that a refresh does not write again.
 * The balance is one number from -100 to 100, which the slider's text methods turn into a ratio
 * and back.
 */
#include "ui/panels/RoomSetupComponent.h"

namespace orv
{
namespace
{
constexpr int roomSetupMargin = 5, fullPercent = 100;

/** The whole number that a text starts with; 0 if there is none, and nothing if it is no percentage. */
std::optional<int> readPercent (const juce::String& text)
{
    // As a double, so that a long row of digits cannot wrap round into the range.
    const auto number = text.trimStart().initialSectionContainingOnly ("-0123456789").getDoubleValue();
    return number >= 0 && number <= fullPercent ? std::optional (int (number)) : std::nullopt;
}
} // namespace

RoomSetupComponent::DryWetSlider::DryWetSlider()
    : Knob ({ .minimum = -fullPercent, .maximum = fullPercent, .step = 1 }, TextBoxRight)
{
    // Knob's constructor ran before the override of getTextFromValue() below could take effect, so
    // the text is made anew here.
    updateText();
}

// Undoes getTextFromValue(). A dry part below 100 decides alone: 70/100 and 70/50 both give 30.
// With dry at 100 the wet part counts, so 100/60 gives -40.
double RoomSetupComponent::DryWetSlider::getValueFromText (const juce::String& text)
{
    const auto dry = text.containsChar ('/') ? readPercent (text) : std::nullopt;
    const auto wet = readPercent (text.fromFirstOccurrenceOf ("/", false, false));

    if (dry && *dry < fullPercent)
        return fullPercent - *dry;

    return dry && wet ? *wet - fullPercent : getValue();
}

// A positive balance lowers dry and a negative one lowers wet: 30 reads 70/100, and -40 reads
// 100/60.
juce::String RoomSetupComponent::DryWetSlider::getTextFromValue (double value)
{
    const auto balance = int (value);
    return juce::String (fullPercent - std::max (balance, 0)) + "/"
           + juce::String (fullPercent + std::min (balance, 0));
}

//======================================================================================================================
RoomSetupComponent::RoomSetupComponent (UserInterfaceGroupManager& manager)
    : room (manager),
      seating (manager),
      group (manager, { parameters::globalOutputGain, parameters::globalDryWet }, [this] { show(); })
{
    addNamedChildren (*this, { { room, "ROOM" }, { seating, "SEATING" }, { gain, "GAIN" }, { dryWet, "DRY/WET" } });

    gain.onValueChange = [this] { group.getStore().setValue (parameters::globalOutputGain, gain.getValue()); };
    dryWet.onValueChange = [this] { group.getStore().setValue (parameters::globalDryWet, dryWet.getValue()); };
    show();
}

void RoomSetupComponent::show()
{
    gain.setValue (group.getStore().getDouble (parameters::globalOutputGain), juce::dontSendNotification);
    dryWet.setValue (group.getStore().getDouble (parameters::globalDryWet), juce::dontSendNotification);
}

void RoomSetupComponent::resized()
{
    // Both titles, the seating row, a knob and two margins, one above the knobs and one below
    // them. The room gallery gets the height that is left.
    constexpr int allButTheRoom =
        2 * globalTitleHeight + OrvGallery::compactHeight + Knob::diameter + 2 * roomSetupMargin;

    auto area = getLocalBounds().reduced (roomSetupMargin, 0);
    area.removeFromTop (globalTitleHeight);
    room.setBounds (area.removeFromTop (OrvGallery::getHeightFor (getHeight() - allButTheRoom)));
    area.removeFromTop (globalTitleHeight);
    seating.setBounds (area.removeFromTop (OrvGallery::compactHeight));
    area.removeFromTop (roomSetupMargin);
    gain.setTopLeftPosition (area.getPosition());
    dryWet.setTopLeftPosition (getWidth() / 2, area.getY());
}

void RoomSetupComponent::paint (juce::Graphics& g)
{
    OrvLookAndFeel::drawPanelTitle (g, room.getName(), getLocalBounds(), false);
    OrvLookAndFeel::drawPanelTitle (g, seating.getName(), getLocalBounds().withTop (room.getBottom()), false);

    // The dial's width is cut off, so that the caption stands over the value box beside it.
    for (const auto* knob : std::initializer_list<const Knob*> { &gain, &dryWet })
        drawCaption (g, *knob, fonts::caption(), knob->getBounds().withTrimmedLeft (Knob::diameter).translated (4, 6),
                     juce::Justification::topLeft);

    OrvLookAndFeel::drawGroove (g, { getWidth(), gain.getY() });
    OrvLookAndFeel::drawGroove (g, getLocalBounds());
}
} // namespace orv
