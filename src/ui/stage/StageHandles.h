#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orv
{
/** A small shape by which something on the stage is taken hold of. Only the shape itself catches the mouse. */
class StageHandle : public juce::Component
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;

        virtual juce::Colour getHandleColour() const = 0;
        virtual bool isHandleHighlighted() const { return false; }

        /** May delete the handle. */
        virtual void handlePressed() = 0;

        virtual void positionMoved (const juce::MouseEvent&) = 0;
        virtual void directionMoved (const juce::MouseEvent&) = 0;
        virtual void directionHandleDoubleClicked() = 0;
    };

    /** The transform leads from the item's own frame, in which forward is down, to the handle's parent. */
    void place (const juce::AffineTransform&);

    bool hitTest (int x, int y) override;
    void mouseDown (const juce::MouseEvent&) override { listener.handlePressed(); }

protected:
    StageHandle (Listener&, juce::Path shapeInItemFrame);

    void paintShape (juce::Graphics&, float outlineThickness) const;

    Listener& listener;
    juce::Path hitPath;

private:
    const juce::Path shape;
};

/** The disc in the middle of an item, which moves it. */
class PositionControl final : public StageHandle
{
public:
    explicit PositionControl (Listener&);

    void paint (juce::Graphics&) override;
    void mouseDrag (const juce::MouseEvent&) override;
};

/** The arrowhead in front of an item, which turns it. */
class DirectionControl final : public StageHandle
{
public:
    explicit DirectionControl (Listener&);

    void paint (juce::Graphics&) override;
    void mouseDrag (const juce::MouseEvent& event) override { listener.directionMoved (event); }
    void mouseDoubleClick (const juce::MouseEvent&) override { listener.directionHandleDoubleClicked(); }
};
} // namespace orv
