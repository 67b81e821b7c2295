#include "core/Resources.h"
#include "engine/room/RoomRegistry.h"

#include <gtest/gtest.h>

namespace orv::test
{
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
        EXPECT_EQ (picture.getWidth(), 30.0 * room->getImageArea().width);
        EXPECT_EQ (picture.getHeight(), 30.0 * room->getImageArea().depth);
    }
}
} // namespace orv::test
