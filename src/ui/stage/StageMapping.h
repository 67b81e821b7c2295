#pragma once

#include "engine/room/OrvRoom.h"

namespace orv
{
/** Where the metres of the stage lie among the pixels of the canvas.

    The room's picture is centred in the canvas, which is at least as large as the view. Stage x runs to the right
    and stage y upwards, so the audience sits at the bottom.
*/
class StageMapping
{
public:
    StageMapping (RoomImageArea area, int pixelsPerMetre, juce::Rectangle<int> view) : scale (pixelsPerMetre)
    {
        const auto pictureWidth = toPixels (area.width), pictureHeight = toPixels (area.depth);
        const auto width = std::max (pictureWidth, view.getWidth());
        const auto height = std::max (pictureHeight, view.getHeight());
        const auto nearEdge = height - (height - pictureHeight) / 2;

        canvasBounds = { width, height };
        origin = { width / 2, static_cast<int> (nearEdge - area.originOffset * scale) };
        pictureBounds = { origin.x - pictureWidth / 2, nearEdge - pictureHeight, pictureWidth, pictureHeight };
    }

    /** In pixels per metre. */
    int getScale() const { return scale; }

    juce::Rectangle<int> getCanvasBounds() const { return canvasBounds; }
    juce::Rectangle<int> getPictureBounds() const { return pictureBounds; }

    juce::Point<int> stageToPixelRounded (Vector3d point) const
    {
        return origin.translated (toPixels (point.x), -toPixels (point.y));
    }

    /** A point on the floor. */
    Vector3d pixelToStage (juce::Point<int> pixel) const
    {
        const auto metres = (pixel.toDouble() - origin.toDouble()) / scale;
        return { static_cast<float> (metres.x), static_cast<float> (-metres.y), 0.0f };
    }

    /** For a path in stage metres. */
    juce::AffineTransform getStageToPixelTransform() const
    {
        return juce::AffineTransform::scale (float (scale), float (-scale)).translated (origin);
    }

private:
    int toPixels (double metres) const { return static_cast<int> (metres * scale); }

    int scale;
    juce::Point<int> origin;
    juce::Rectangle<int> canvasBounds, pictureBounds;
};
} // namespace orv
