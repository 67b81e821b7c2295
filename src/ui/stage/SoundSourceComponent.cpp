/*
 * Draws one plug-in instance on the stage as loudspeakers with beams and a name label, and writes
 * moves and turns back to its parameters. The watcher calls showParameters(), which renews the
 * cached name outline, colour, bypass state and setup that the drawing methods read. The setters
 * reload the setup, change it, update the view and then store it whole. Pressing the control also
 * makes its instance the selected one.
 */
#include "ui/stage/SoundSourceComponent.h"

#include "ui/instances/InstanceIdentity.h"
#include "ui/look/Theme.h"
#include "ui/stage/StageCanvas.h"

namespace orv
{
namespace
{
const juce::Colour beamFill { 0xffff9f23 }, beamOutline { 0xffffc11a };
const juce::Colour cabinetFill { 0xff2a2927 }, cabinetSheen { 0xff575651 };
constexpr int shadowRadius = 8, sheenRadius = 2;
constexpr float letterHeight = 10.0f;

// A loudspeaker, in metres.
constexpr float cabinetWidth = 0.41f, cabinetDepth = 0.54f, cabinetEdge = 0.1f;
constexpr float tintRadius = 0.35f, beamRadius = 0.5f;

// The label keeps its size at every zoom.
const juce::Rectangle<float> nameArea { -24.0f, -22.0f, 48.0f, 14.0f };
constexpr float labelMarginX = 4.0f, labelMarginY = 2.0f;

// Up to these scales there is no room for them.
constexpr float largestScaleWithoutLabel = 10.0f, largestScaleWithoutLetters = 20.0f;

// The text becomes a path so that its bounds can be measured and its colour chosen when drawing.
// Text that is too wide is first squeezed, down to narrowestSqueeze of its width, and then cut
// short; 1.0 forbids squeezing.
juce::Path createLettering (const juce::String& text, const juce::Font& font, juce::Rectangle<float> area,
                            juce::Justification justification, float narrowestSqueeze)
{
    juce::GlyphArrangement glyphs;
    glyphs.addFittedText (font, text, area.getX(), area.getY(), area.getWidth(), area.getHeight(), justification, 1,
                          narrowestSqueeze);

    juce::Path path;
    glyphs.createPath (path);
    return path;
}

juce::Path createRectangle (juce::Rectangle<float> area)
{
    juce::Path path;
    path.addRectangle (area);
    return path;
}

/** Goes through an image of its own, because a shadow cast straight into a rotated context is several times slower. */
void fillBlurred (juce::Graphics& g, juce::Rectangle<float> area, juce::Colour colour, int radius)
{
    // The blur reaches radius pixels beyond the area, and the image must hold all of it, or the
    // soft edge would end in a hard line.
    const auto reach = area.getSmallestIntegerContainer().expanded (radius + 1);

    // Outside the clip region, the cost of making and blurring the image is saved.
    if (! g.clipRegionIntersects (reach))
        return;

    const juce::Image image (juce::Image::ARGB, reach.getWidth(), reach.getHeight(), true, juce::SoftwareImageType());

    {
        juce::Graphics inImage (image);
        // Lets the area keep its own coordinates, although the image starts at the corner of
        // reach.
        inImage.setOrigin (-reach.getPosition());
        juce::DropShadow (colour, radius, {}).drawForPath (inImage, createRectangle (area));
    }

    g.setOpacity (1.0f);
    g.drawImageAt (image, reach.getX(), reach.getY());
}

/** A ring that is closed for a source that radiates all round, and narrows to the front with its directivity. */
void drawBeam (juce::Graphics& g, juce::Rectangle<float> square, float directivity)
{
    using Constants = juce::MathConstants<float>;
    // The angle left open on each side of the top. Directivity 0 gives no gap and a full ring;
    // 0.25 gives 0.45 pi, or 81 degrees; from 0.5 on it stays at 162 degrees, so that an arc of 36
    // degrees remains at the bottom.
    const auto gap = std::min (2.0f * directivity, 1.0f) * 0.9f * Constants::pi;

    juce::Path beam;
    // The hole is 0.35 / 0.5 = 0.7 of the ring's size, so the ring begins just where the tinted
    // disc ends.
    beam.addPieSegment (square, gap, Constants::twoPi - gap, tintRadius / beamRadius);
    g.setColour (colours::atAlpha (beamFill, 0.6f));
    g.fillPath (beam);
    g.setColour (beamOutline);
    g.strokePath (beam, juce::PathStrokeType (1.0f));
}

void drawCabinet (juce::Graphics& g, juce::Rectangle<float> body, float edge, const juce::String& letter)
{
    const auto outline = createRectangle (body);
    fillBlurred (g, body, juce::Colours::black, shadowRadius);
    g.setColour (cabinetFill);
    g.fillPath (outline);

    const juce::Graphics::ScopedSaveState state (g);
    // Keeps the sheen inside the cabinet. At a scale of 15 the edge is 1.5 pixels wide, less than
    // the blur's radius of 2.
    g.reduceClipRegion (outline);
    fillBlurred (g, body.reduced (edge), cabinetSheen, sheenRadius);
    g.setColour (juce::Colours::black);
    g.fillPath (createLettering (letter, fonts::ofHeight (letterHeight), body.translated (0.0f, 1.0f),
                                 juce::Justification::centred, 1.0f));
}
} // namespace

SoundSourceComponent::SoundSourceComponent (StageCanvas& canvasToStandOn, PluginInstance& instanceToShow)
    : StageControl (canvasToStandOn),
      instance (instanceToShow),
      watcher (
          store,
          { parameters::instanceName, parameters::instanceColour, parameters::soundSourceSetup, parameters::bypass },
          [this] { showParameters(); })
{
    showParameters();
}

void SoundSourceComponent::setHighlighted (bool shouldBeHighlighted)
{
    // Stores the new value and compares the old one in a single step, so a repeated call neither
    // repaints nor changes the order of the controls.
    if (std::exchange (highlighted, shouldBeHighlighted) == shouldBeHighlighted)
        return;

    if (highlighted)
        toFront (false);

    repaint();
}

void SoundSourceComponent::showParameters()
{
    // Each line break character becomes a space, which keeps the label on one line.
    const auto name = getInstanceName (store).replaceCharacters ("\r\n", "  ");
    nameOutline = createLettering (name, fonts::tiny(), nameArea, juce::Justification::centredTop, 0.8f);
    colour = getInstanceColour (store);
    bypassed = store.getBool (parameters::bypass);
    readSetup();
    refresh();
}

// Also before every write, so that a drag does not undo a change that the watcher has yet to deliver.
void SoundSourceComponent::readSetup()
{
    setup = SoundSourceSetup::fromVar (store.getValue (parameters::soundSourceSetup));
}

//======================================================================================================================
Vector3d SoundSourceComponent::getStagePosition() const
{
    return setup.getPositionClampedToStage (canvas.getStageDimensions());
}

void SoundSourceComponent::setStagePosition (Vector3d position)
{
    readSetup();
    // The height is not part of a drag, so z is kept from the setup just read.
    setup.setPosition ({ position.x, position.y, setup.position.z }, canvas.getStageDimensions());
    updateBounds();
    store.setValue (parameters::soundSourceSetup, setup.toVar());
}

void SoundSourceComponent::setStageDirection (Vector3d direction)
{
    readSetup();
    setup.setDirection (direction.x, direction.y);
    refresh();
    store.setValue (parameters::soundSourceSetup, setup.toVar());
}

void SoundSourceComponent::handlePressed()
{
    toFront (false);
    canvas.getSelection().setSelectedInstance (&instance);
}

void SoundSourceComponent::directionHandleDoubleClicked()
{
    constexpr Vector3d towardsAudience { 0, -1, 0 };
    constexpr float samePlace = 10.0f * std::numeric_limits<float>::epsilon();

    const auto microphones = canvas.getGroup().getMicrophoneSetup();
    // Both positions are the clamped ones, so the source turns towards the microphones as the
    // stage shows them.
    const auto way = microphones.getPositionClampedToStage (canvas.getStageDimensions()) - getStagePosition();
    // The dot product is the squared distance, so the limit of about 0.0000012 corresponds to
    // roughly a millimetre. Any closer, the difference gives no dependable direction.
    setStageDirection (way.dot (way) < samePlace ? towardsAudience : way);
}

//======================================================================================================================
int SoundSourceComponent::getControlSize() const
{
    // The diagonal of a square around it, which leaves room to turn.
    const auto span =
        std::trunc ((2.0f * std::abs (setup.sources.front().position.x) + 2.0f * beamRadius) * getScale());
    // For a pair at 1 metre either side and a scale of 40, the span is (2 + 1) * 40 = 120 and the
    // size 169. A single source in the middle spans 40, so the label's 48 decides and gives 67.
    // Only the first source is measured, so no other may lie further out.
    return static_cast<int> (juce::MathConstants<double>::sqrt2 * std::max (span, nameArea.getWidth()));
}

juce::Colour SoundSourceComponent::getHandleColour() const
{
    return bypassed ? colours::atAlpha (colour, 0.5f) : colour;
}

void SoundSourceComponent::drawControl (juce::Graphics& g) const
{
    const auto scale = getScale();
    const auto hasLetters = setup.getNumSources() > 1 && scale > largestScaleWithoutLetters;

    const auto around = [scale] (const SoundSource& source, float width, float depth)
    {
        // Truncating to whole pixels gives the tint, the beam and the cabinet of a source the same
        // centre: 22.5 becomes 22 in each layer.
        const juce::Point centre (std::trunc (scale * source.position.x), std::trunc (scale * source.position.y));
        return juce::Rectangle (scale * width, scale * depth).withCentre (centre);
    };

    // Layer by layer, because the two of a narrow pair overlap.
    g.setColour (colours::atAlpha (colour.darker (0.95f), 0.2f));

    for (const auto& source : setup.sources)
        g.fillEllipse (around (source, 2.0f * tintRadius, 2.0f * tintRadius));

    for (const auto& source : setup.sources)
        drawBeam (g, around (source, 2.0f * beamRadius, 2.0f * beamRadius), source.directivity);

    for (const auto& source : setup.sources)
    {
        // Comparing addresses finds the first source, which works only while the loop takes the
        // sources by reference.
        const auto* letter = &source == &setup.sources.front() ? "L" : "R";
        drawCabinet (g, around (source, cabinetWidth, cabinetDepth), scale * cabinetEdge, hasLetters ? letter : "");
    }

    if (scale > largestScaleWithoutLabel)
        drawLabel (g);
}

void SoundSourceComponent::drawLabel (juce::Graphics& g) const
{
    auto box = nameOutline.getBounds().expanded (labelMarginX, labelMarginY);

    // An outline 45 pixels wide would make a box of 53 with its margins, so the box is held to the
    // label's 48.
    if (box.getWidth() > nameArea.getWidth())
        box.setHorizontalRange (nameArea.getHorizontalRange());

    g.setColour (getHandleColour());
    g.fillRect (box);
    // Judged by the full colour, not the half-transparent one of a bypassed instance, so bypassing
    // does not change the lettering.
    g.setColour (colour.getPerceivedBrightness() >= 0.5f ? juce::Colours::black : juce::Colours::white);
    g.fillPath (nameOutline);
}
} // namespace orv
