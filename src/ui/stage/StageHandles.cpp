#include "ui/stage/StageHandles.h"

#include "ui/look/Theme.h"

#include <numbers>

namespace orv
{
namespace
{
constexpr float discRadius = 7.0f, haloWidth = 2.0f;
constexpr float arrowDistance = 12.0f, arrowHalfWidth = 5.0f;
constexpr int dragRepeatMs = 10;

juce::Path createDisc()
{
    juce::Path disc;
    disc.addEllipse (juce::Rectangle<float>().expanded (discRadius));
    return disc;
}

juce::Path createArrowhead()
{
    const auto tip = arrowDistance + arrowHalfWidth * std::numbers::sqrt3_v<float>;

    juce::Path arrowhead;
    arrowhead.addTriangle (-arrowHalfWidth, arrowDistance, arrowHalfWidth, arrowDistance, 0.0f, tip);
    return arrowhead;
}
} // namespace

StageHandle::StageHandle (Listener& listenerToUse, juce::Path shapeInItemFrame)
    : listener (listenerToUse),
      shape (std::move (shapeInItemFrame))
{
    setRepaintsOnMouseActivity (true);
}

void StageHandle::place (const juce::AffineTransform& transform)
{
    hitPath = shape;
    hitPath.applyTransform (transform);
    setBounds (hitPath.getBounds().expanded (haloWidth).getSmallestIntegerContainer());
    hitPath.applyTransform (juce::AffineTransform::translation (-getPosition()));
}

bool StageHandle::hitTest (int x, int y)
{
    return hitPath.contains (float (x), float (y));
}

void StageHandle::paintShape (juce::Graphics& g, float outlineThickness) const
{
    const auto colour = listener.getHandleColour();

    g.setColour (colour);
    g.fillPath (hitPath);
    g.setColour (colour.brighter (listener.isHandleHighlighted() ? 1.6f : 0.4f));
    g.strokePath (hitPath, juce::PathStrokeType (outlineThickness));

    if (isMouseOver())
    {
        g.setColour (colours::white (0.4f));
        g.fillPath (hitPath);
    }
}

//======================================================================================================================
PositionControl::PositionControl (Listener& listenerToUse) : StageHandle (listenerToUse, createDisc()) {}

void PositionControl::paint (juce::Graphics& g)
{
    if (listener.isHandleHighlighted())
    {
        const auto halo = juce::Rectangle<float>().expanded (discRadius + haloWidth);
        g.setColour (colours::atAlpha (listener.getHandleColour().darker (0.5f), 0.7f));
        g.fillEllipse (halo.withCentre (hitPath.getBounds().getCentre()));
    }

    paintShape (g, 1.5f);
}

void PositionControl::mouseDrag (const juce::MouseEvent& event)
{
    // So that the item stays under a resting pointer while the stage is zoomed beneath it.
    beginDragAutoRepeat (dragRepeatMs);
    listener.positionMoved (event);
}

//======================================================================================================================
DirectionControl::DirectionControl (Listener& listenerToUse) : StageHandle (listenerToUse, createArrowhead()) {}

void DirectionControl::paint (juce::Graphics& g)
{
    paintShape (g, 1.0f);
}
} // namespace orv
