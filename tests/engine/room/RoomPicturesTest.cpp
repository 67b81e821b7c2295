/*
 * Checks the pictures drawn for the rooms against the rooms' own measurements. One test compares
 * the sizes of icons and plans; the other samples the brightness of a plan on a grid in metres and
 * sorts the samples by whether they fall within the walls. FloorPlan makes that decision from the
 * geometry, so a picture that is shifted, mirrored or wrongly scaled tends to fail.
 */
#include "core/Resources.h"
#include "engine/room/RoomRegistry.h"

#include <gtest/gtest.h>

namespace orv::test
{
namespace
{
/** Where a room's floor is, seen from above. */
class FloorPlan
{
public:
    explicit FloorPlan (const OrvRoom& room)
    {
        for (const auto& surface : room.createGeometry().surfaces)
        {
            // Keeps surfaces that lean less than about 60 degrees from level and face up, which
            // leaves out walls and ceilings. A sloping floor such as Concert Hall B's, with a z of
            // 0.966, still counts.
            if (surface.getNormal().normalised().z < 0.5f)
                continue;

            juce::Path part;
            part.startNewSubPath (surface.getVertex (0).x, surface.getVertex (0).y);

            for (int i = 1; i < surface.getNumVertices(); ++i)
                part.lineTo (surface.getVertex (i).x, surface.getVertex (i).y);

            part.closeSubPath();
            floor.addPath (part);
        }
    }

    bool isEmpty() const { return floor.isEmpty(); }

    /** Inside by more than the margin, outside by more than it, or near a wall. */
    std::optional<bool> isInside (juce::Point<float> point, float marginMetres) const
    {
        // The point is judged together with the corners of a square around it. If one corner
        // disagrees with the point, a wall is near and the answer is empty, so callers can leave
        // out the blurred edge between light and dark.
        const juce::Rectangle<float> around (point.x - marginMetres, point.y - marginMetres, 2 * marginMetres,
                                             2 * marginMetres);
        const auto inside = floor.contains (point);
        int agreeing = 0;

        for (const auto corner :
             { around.getTopLeft(), around.getTopRight(), around.getBottomLeft(), around.getBottomRight() })
            agreeing += floor.contains (corner) == inside;

        return agreeing == 4 ? std::optional (inside) : std::nullopt;
    }

private:
    juce::Path floor;
};
} // namespace

TEST (RoomPictures, EveryRoomHasAnIconAndAllButTheFreeFieldAPlanAtThirtyPixelsPerMetre)
{
    for (const auto* room : RoomRegistry::getAllRooms())
    {
        SCOPED_TRACE (room->getName());
        EXPECT_EQ (room->getIcon().getBounds().toString(), "0 0 36 36");

        if (room->getName() == "Free Field")
            continue;

        const auto bytes = findResource (room->getPictureResourceName());
        const auto picture = juce::ImageFileFormat::loadFrom (bytes.data(), bytes.size());
        // The comparison is exact, so 30 times the image area must come to whole pixels. A picture
        // that fails to load has a width of 0 and is caught here as well.
        EXPECT_EQ (picture.getWidth(), 30.0 * room->getImageArea().width);
        EXPECT_EQ (picture.getHeight(), 30.0 * room->getImageArea().depth);
    }
}

TEST (RoomPictures, EachPlanIsLitWithinItsRoomsWallsAndDarkAndCalmOnTheStage)
{
    constexpr float step = 0.5f, clearOfWalls = 1.5f;
    constexpr double pixelsPerMetre = 30.0;

    for (const auto* room : RoomRegistry::getAllRooms())
    {
        const FloorPlan plan (*room);

        // A room without a floor, like the Free Field, has no walls to compare with.
        if (plan.isEmpty())
            continue;

        SCOPED_TRACE (room->getName());
        const auto bytes = findResource (room->getPictureResourceName());
        const auto picture = juce::ImageFileFormat::loadFrom (bytes.data(), bytes.size());
        const auto area = room->getImageArea();
        const auto stage = room->getStageDimensions();

        const auto brightnessAt = [&] (juce::Point<float> metres)
        {
            // The room's x = 0 is in the middle of the picture, and y grows upwards while pixel
            // rows grow downwards. With an area 40 wide and 30 deep and an origin offset of 10,
            // the point (0, 0) is 20 m from the left and 20 m from the top, at pixel (600, 600).
            const auto pixel = juce::Point (metres.x + area.width / 2, area.depth - area.originOffset - metres.y);
            return picture.getPixelAt (int (pixel.x * pixelsPerMetre), int (pixel.y * pixelsPerMetre)).getBrightness();
        };

        juce::StatisticsAccumulator<double> inside, outside;

        for (auto x = float (-area.width / 2); x < area.width / 2; x += step)
            for (auto y = float (-area.originOffset); y < area.depth - area.originOffset; y += step)
                if (const auto isInside = plan.isInside ({ x, y }, clearOfWalls))
                    (*isInside ? inside : outside).addValue (brightnessAt ({ x, y }));

        // The floor within the walls is lit, and what lies beyond them is dark. Some halls fill their picture.
        EXPECT_GT (inside.getAverage(), 0.12);
        // With no samples outside, 0.0 takes the place of the average and the check passes.
        EXPECT_LT (outside.getCount() > 0 ? outside.getAverage() : 0.0, 0.06);

        // Enough for the white grid, the seating outlines and every instance colour to stand out.
        juce::StatisticsAccumulator<double> onStage;

        // The stage may reach beyond the picture, so points outside the image area are skipped.
        for (auto x = float (-stage.width / 2); x < stage.width / 2; x += step)
            for (auto y = float (-stage.frontOffset); y < stage.depth - stage.frontOffset; y += step)
                if (juce::isPositiveAndBelow (x + area.width / 2, area.width)
                    && juce::isPositiveAndBelow (y + area.originOffset, area.depth))
                    onStage.addValue (brightnessAt ({ x, y }));

        EXPECT_LT (onStage.getAverage(), 0.35);
        EXPECT_LT (std::sqrt (onStage.getVariance()), 0.12);
    }
}
} // namespace orv::test
