/*
 * Paints every registered room onto a canvas larger than its picture and samples a corner and a
 * point on the stage.
 */
#include "engine/room/RoomRegistry.h"
#include "ui/stage/OrvRoomImage.h"

#include <gtest/gtest.h>

namespace orv::test
{
TEST (RoomImage, EachRoomPaintsItsPictureAndTheFreeFieldOpaqueBlack)
{
    for (const auto* room : RoomRegistry::getAllRooms())
    {
        SCOPED_TRACE (room->getName());
        const auto image = OrvRoomImage::create (*room);
        EXPECT_EQ (image->getRoomId(), room->getId());

        // Wide enough that the canvas reaches beyond the picture.
        const StageMapping mapping (room->getImageArea(), 10, { 0, 0, 1200, 1000 });
        // Starts out transparent, so the corner turns opaque black only if paint() also fills what
        // lies beyond the picture.
        juce::Image canvas (juce::Image::ARGB, mapping.getCanvasBounds().getWidth(),
                            mapping.getCanvasBounds().getHeight(), true);
        juce::Graphics g (canvas);
        image->paint (g, mapping);

        const auto stage = mapping.stageToPixelRounded ({ 0, 1, 0 });
        const auto onStage = canvas.getPixelAt (stage.x, stage.y);
        const auto corner = canvas.getPixelAt (0, 0);
        EXPECT_EQ (corner, juce::Colour (0xff000000));

        // A room without a picture resource must be black on the stage too.
        if (room->getPictureResourceName().isEmpty())
            EXPECT_EQ (onStage, juce::Colour (0xff000000));
        else
            EXPECT_GT (onStage.getBrightness(), 0.1f);
    }
}
} // namespace orv::test
