#pragma once

#include "engine/room/Vector3d.h"
#include "ui/stage/PaintCache.h"
#include "ui/stage/StageHandles.h"

namespace orv
{
class StageCanvas;

/** Something on the stage that can be moved and turned: a square around its position, with the two handles in it.
    Beside the handles the mouse falls through to whatever lies below.
*/
class StageControl : public juce::Component, protected StageHandle::Listener
{
public:
    /** Draws the item anew and puts it in its place. */
    void refresh();

    void paint (juce::Graphics& g) override { image.paint (g); }

protected:
    explicit StageControl (StageCanvas&);

    /** The square's edge in pixels. */
    virtual int getControlSize() const = 0;

    /** In the item's own frame: pixels from its centre, with forward pointing down. */
    virtual void drawControl (juce::Graphics&) const = 0;

    virtual Vector3d getStagePosition() const = 0;

    /** In turns, clockwise from facing the audience. */
    virtual double getStageAngle() const = 0;

    /** These two write the item's parameter. Both ignore z, and a direction need not be of unit length. */
    virtual void setStagePosition (Vector3d) = 0;
    virtual void setStageDirection (Vector3d) = 0;

    /** For a change of looks, size or direction. The drawing itself waits for the next paint. */
    void renderImage();

    /** For a change of position. */
    void updateBounds();

    /** In pixels per metre. */
    float getScale() const;

    StageCanvas& canvas;

private:
    void positionMoved (const juce::MouseEvent&) override;
    void directionMoved (const juce::MouseEvent&) override;

    Vector3d getPointOnStage (const juce::MouseEvent&) const;
    juce::AffineTransform getItemTransform() const;

    PaintCache image;
    PositionControl positionHandle { *this };
    DirectionControl directionHandle { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StageControl)
};
} // namespace orv
