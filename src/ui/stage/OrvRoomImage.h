#pragma once

#include "core/FourCharacterCode.h"
#include "ui/stage/StageMapping.h"

namespace orv
{
/** A room seen from above, painted over the whole canvas under the stage. Message thread. */
class OrvRoomImage
{
public:
    /** The picture of a room, or the plain dark of the free field, which has none. */
    static std::unique_ptr<OrvRoomImage> create (const OrvRoom&);

    virtual ~OrvRoomImage() = default;

    virtual void paint (juce::Graphics&, const StageMapping&) = 0;

    /** Tells the stage whether it still shows the current room. */
    virtual int getRoomId() const = 0;
};

/** A room's stored picture, black where it ends. */
class OrvRenderedRoomImage final : public OrvRoomImage
{
public:
    explicit OrvRenderedRoomImage (const OrvRoom& roomToShow) : room (&roomToShow) {}

    /** The first call decodes the picture: a change of room arrives under the control lock, where that is too slow. */
    void paint (juce::Graphics&, const StageMapping&) override;
    int getRoomId() const override { return room->getId(); }

private:
    const juce::Image& getPictureForWidth (float screenPixels);

    const OrvRoom* room;
    std::optional<juce::Image> picture, halvedPicture;
};

/** The free field: nothing around the stage but opaque black. */
class FreeFieldImage final : public OrvRoomImage
{
public:
    void paint (juce::Graphics& g, const StageMapping&) override { g.fillAll (juce::Colours::black); }
    int getRoomId() const override { return fourCharacterCode ("FrFi"); }
};
} // namespace orv
