/*
 * Goes through a table of rooms and writes an icon for each, and a plan for those that have a
 * function to build one. The registry supplies the room and its resource names, a Site is derived
 * from the room, and both images are drawn from that Site. The scene must be built before it is
 * rendered.
 */
#include "artwork/rooms/Rooms.h"

#include "artwork/rooms/Icons.h"
#include "artwork/rooms/Interiors.h"
#include "artwork/rooms/Lighting.h"
#include "core/FourCharacterCode.h"
#include "engine/room/RoomRegistry.h"

namespace orv::artwork
{
namespace
{
using namespace rooms;

struct Design
{
    int roomId;
    // Null for a room that gets an icon but no plan.
    void (*build) (Scene&, const Site&);
    // Includes alpha in its top byte, unlike the colours given to materials.
    juce::uint32 iconColour;
    Motif iconMotif;
};

constexpr Design designs[] {
    { fourCharacterCode ("CoHA"), concertHallA, 0xffe3a652, rowsBeforeAStage },
    { fourCharacterCode ("CoHB"), concertHallB, 0xff58bdb0, ringsAroundAStage },
    { fourCharacterCode ("ScSA"), scoringStageA, 0xff6ea6e6, orchestraFan },
    { fourCharacterCode ("ScSB"), scoringStageB, 0xffe58350, screenAndFan },
    { fourCharacterCode ("Stdi"), studio, 0xff93c266, faders },
    { fourCharacterCode ("Cham"), chamber, 0xffe0cc94, pianoLid },
    { fourCharacterCode ("Oper"), opera, 0xffe65c68, horseshoeOfBoxes },
    { fourCharacterCode ("Chur"), church, 0xffc9c4ba, cross },
    { fourCharacterCode ("Cath"), cathedral, 0xffa396ec, lancetWindow },
    { fourCharacterCode ("FrFi"), nullptr, 0xffb4c2d0, openAir },
};

juce::String fileNameOf (const juce::String& resourceName)
{
    // JUCE's binary resources have an underscore in place of the dot, which is put back here to
    // get the file's name.
    return resourceName.replace ("_png", ".png");
}
} // namespace

void writeRooms (const juce::File& folder)
{
    for (const auto& design : designs)
    {
        const auto& room = RoomRegistry::getRoomWithId (design.roomId);
        const Site site (room);

        writePng (folder.getChildFile (fileNameOf (room.getIconResourceName())),
                  drawIcon (site, juce::Colour (design.iconColour), design.iconMotif));

        if (design.build != nullptr)
        {
            // The grid takes its size from the picture's area, so whatever is built outside that
            // area is cut off.
            Scene scene (site.picture);
            design.build (scene, site);
            writePng (folder.getChildFile (fileNameOf (room.getPictureResourceName())), render (scene));
        }
    }
}
} // namespace orv::artwork
