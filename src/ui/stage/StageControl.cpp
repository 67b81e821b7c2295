#include "ui/stage/StageControl.h"

#include "ui/stage/StageCanvas.h"

namespace orv
{
StageControl::StageControl (StageCanvas& canvasToStandOn)
    : canvas (canvasToStandOn),
      image (
          [this] (juce::Graphics& g)
          {
              g.addTransform (getItemTransform());
              drawControl (g);
          })
{
    setInterceptsMouseClicks (false, true);
    addAndMakeVisible (positionHandle);
    addAndMakeVisible (directionHandle);
}

void StageControl::refresh()
{
    renderImage();
    updateBounds();
}

void StageControl::renderImage()
{
    const auto size = getControlSize();
    setSize (size, size);
    positionHandle.place (getItemTransform());
    directionHandle.place (getItemTransform());
    image.clear();
    repaint();
}

void StageControl::updateBounds()
{
    setCentrePosition (canvas.stageToPixelRounded (getStagePosition()));
}

float StageControl::getScale() const
{
    return float (canvas.getScale());
}

void StageControl::positionMoved (const juce::MouseEvent& event)
{
    setStagePosition (canvas.getStageDimensions().clampPoint (getPointOnStage (event)));
}

void StageControl::directionMoved (const juce::MouseEvent& event)
{
    setStageDirection (getPointOnStage (event) - getStagePosition());
}

Vector3d StageControl::getPointOnStage (const juce::MouseEvent& event) const
{
    return canvas.pixelToStage (event.getEventRelativeTo (&canvas).getPosition());
}

juce::AffineTransform StageControl::getItemTransform() const
{
    const auto radians = static_cast<float> (juce::MathConstants<double>::twoPi * getStageAngle());
    return juce::AffineTransform::rotation (radians).translated (getLocalBounds().getCentre());
}
} // namespace orv
