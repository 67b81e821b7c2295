#pragma once

#include "ui/stage/StageMapping.h"

namespace orv
{
/** A room seen from above. It paints the whole canvas: black where the picture ends, and for the free field, which
    has none.
*/
class OrvRoomImage
{
public:
    explicit OrvRoomImage (const OrvRoom& roomToShow) : room (&roomToShow) {}

    int getRoomId() const { return room->getId(); }

    /** The first call decodes the picture: a change of room arrives under the control lock, where that is too slow. */
    void paint (juce::Graphics&, const StageMapping&);

private:
    const juce::Image& getPictureForWidth (float screenPixels);

    const OrvRoom* room;
    std::optional<juce::Image> picture, halvedPicture;
};
} // namespace orv
