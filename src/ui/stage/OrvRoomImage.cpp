/*
 * Chooses and paints the backdrop under the stage: a room with a picture resource gets that
 * picture over black, and one without gets plain black. The picture is decoded at the first paint
 * and kept, with a half-size copy added once a small view needs it.
 */
#include "ui/stage/OrvRoomImage.h"

#include "core/Resources.h"

namespace orv
{
std::unique_ptr<OrvRoomImage> OrvRoomImage::create (const OrvRoom& room)
{
    if (room.getPictureResourceName().isEmpty())
        return std::make_unique<FreeFieldImage>();

    return std::make_unique<OrvRenderedRoomImage> (room);
}

void OrvRenderedRoomImage::paint (juce::Graphics& g, const StageMapping& mapping)
{
    const auto bounds = mapping.getPictureBounds().toFloat();
    const auto screenWidth = bounds.getWidth() * g.getInternalContext().getPhysicalPixelScaleFactor();

    g.setColour (juce::Colours::black);
    g.fillAll();
    g.drawImage (getPictureForWidth (screenWidth), bounds);
}

// A picture 4000 pixels wide is used as it is above 2000 screen pixels; at 2000 or fewer the
// halved copy takes over.
const juce::Image& OrvRenderedRoomImage::getPictureForWidth (float screenPixels)
{
    if (! picture)
    {
        const auto bytes = findResource (room->getPictureResourceName());
        picture = juce::ImageFileFormat::loadFrom (bytes.data(), bytes.size());
    }

    // Shrunk by more than half in one step, pixels are skipped, and floorboards and rows of seats break into patterns.
    if (2.0f * screenPixels > float (picture->getWidth()))
        return *picture;

    if (! halvedPicture)
        halvedPicture = picture->rescaled (picture->getWidth() / 2, picture->getHeight() / 2);

    return *halvedPicture;
}
} // namespace orv
