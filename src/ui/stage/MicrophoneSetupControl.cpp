/*
 * Shows the selected group's microphone array and turns drags into new parameter values. The state
 * member is a working copy of the stored setup: the watcher's callback reloads it, and both
 * setters reload it, change it, update the view and only then store it whole. Drawing uses this
 * copy in metres and scales to pixels last.
 */
#include "ui/stage/MicrophoneSetupControl.h"

#include "ui/look/Theme.h"
#include "ui/stage/StageCanvas.h"

namespace orv
{
namespace
{
const juce::Colour handleColour { 0xff363636 };
constexpr int controlMetres = 6, smallestControlSize = 50;
constexpr int pointsPerPattern = 48;

/** Facing +y, and reaching 1 where the capsule is most sensitive. */
juce::Path createPolarPattern (float pattern)
{
    juce::Path curve;

    if (pattern == 0.0f)
    {
        // An omnidirectional capsule is equally sensitive all round, so a true circle does instead
        // of a polygon. Expanding the empty rectangle by 1 gives radius 1 around the origin.
        curve.addEllipse (juce::Rectangle<float>().expanded (1.0f));
        return curve;
    }

    curve.startNewSubPath (0.0f, 1.0f);

    for (int i = 1; i < pointsPerPattern; ++i)
    {
        const auto angle = juce::MathConstants<float>::twoPi * float (i) / pointsPerPattern;
        // A pattern of 0.5 is a cardioid: 1 at the front, 0.5 at the sides, 0 at the back. At 1 it
        // is a figure of eight, whose rear lobe is negative, and a radius needs the absolute
        // value.
        const auto sensitivity = std::abs (1.0f - pattern + pattern * std::cos (angle));
        curve.lineTo (sensitivity * std::sin (angle), sensitivity * std::cos (angle));
    }

    curve.closeSubPath();
    return curve;
}
} // namespace

MicrophoneSetupControl::MicrophoneSetupControl (StageCanvas& canvasToStandOn, UserInterfaceGroupManager& groupManager)
    : StageControl (canvasToStandOn),
      group (groupManager, { parameters::microphoneSetup }, [this] { showParameters(); })
{
    showParameters();
}

void MicrophoneSetupControl::showParameters()
{
    readState();
    refresh();
}

// Also before every write, so that a drag does not undo a change that the watcher has yet to deliver.
void MicrophoneSetupControl::readState()
{
    state = group.getGroup().getMicrophoneSetup();
}

Vector3d MicrophoneSetupControl::getStagePosition() const
{
    return state.getPositionClampedToStage (canvas.getStageDimensions());
}

void MicrophoneSetupControl::setStagePosition (Vector3d position)
{
    readState();
    // A drag on the plan says nothing about height, so z stays as stored.
    state.setPositionClamped ({ position.x, position.y, state.position.z }, canvas.getStageDimensions());
    updateBounds();
    group.getStore().setValue (parameters::microphoneSetup, state.toVar());
}

void MicrophoneSetupControl::setStageDirection (Vector3d direction)
{
    readState();
    state.setDirection2d (direction.x, direction.y);
    refresh();
    group.getStore().setValue (parameters::microphoneSetup, state.toVar());
}

int MicrophoneSetupControl::getControlSize() const
{
    // At 8 pixels per metre, 6 metres make 48 pixels and the minimum of 50 applies; from 9 on, at
    // 54, the metres decide.
    return std::max (controlMetres * canvas.getScale(), smallestControlSize);
}

juce::Colour MicrophoneSetupControl::getHandleColour() const
{
    return handleColour;
}

void MicrophoneSetupControl::drawControl (juce::Graphics& g) const
{
    for (const auto& capsule : state.capsules)
    {
        const auto shape = createCapsuleShape (capsule);
        g.setColour (colours::white (0.5f));
        g.fillPath (shape);
        g.setColour (juce::Colours::white);
        g.strokePath (shape, juce::PathStrokeType (1.0f));
    }
}

juce::Path MicrophoneSetupControl::createCapsuleShape (const MicrophoneCapsule& capsule) const
{
    // The array is drawn facing down the screen, which puts its right-hand side on the left.
    auto shape = createPolarPattern (capsule.pattern);
    // With x as its first argument, atan2 measures from +y, where the curve faces. The rotation
    // then mirrors x just as the translation does: a capsule facing (1, 0) gets a quarter turn and
    // points to (-1, 0). Scaling must come last, because the offsets are in metres.
    shape.applyTransform (juce::AffineTransform::rotation (std::atan2 (capsule.direction.x, capsule.direction.y))
                              .translated (-capsule.position.x, capsule.position.y)
                              .scaled (getScale()));
    return shape;
}
} // namespace orv
