#pragma once

#include "engine/room/RoomGeometry.h"
#include "engine/room/RoomTapBuilder.h"
#include "engine/room/SeatingPlanPreset.h"

namespace orv
{
/** The part of the floor that a room's picture shows, in metres. It is centred on x = 0. */
struct RoomImageArea
{
    double width = 50.0;
    double depth = 50.0;
    double originOffset = 25.0; ///< From the picture's near edge back to the stage origin.
};

/** The two short responses that a room's reflections are heard through. */
struct RoomResponses
{
    const char* firstResource;
    const char* secondResource;
    double earlyReflectionLengthMs; ///< The delay line that the room's taps need.
    int numVariants = 100;          ///< The steps in which the response wanders from the first to the second.
};

/** One of the rooms of the RoomRegistry. They are constants, which any thread may use and compare by address. */
class OrvRoom
{
public:
    struct Acoustics
    {
        RoomGeometry (*createShell)();
        RoomResponses responses;
        RoomTapBuilder taps;
    };

    struct Definition
    {
        int id;
        const char* name;
        const char* description;
        StageDimensions stage;
        RoomImageArea imageArea;
        const char* pictureResource = "";
        const char* iconResource;
        std::array<SeatingPlanId, 4> refusedPlans {}; ///< Unused places hold none, which is never refused.
        std::optional<Acoustics> acoustics = std::nullopt;
    };

    constexpr explicit OrvRoom (const Definition& d) : definition (d) {}

    int getId() const { return definition.id; }
    juce::String getName() const { return definition.name; }
    juce::String getDescription() const { return definition.description; }
    StageDimensions getStageDimensions() const { return definition.stage; }
    bool isSeatingPlanAvailable (const SeatingPlanPreset&) const;

    RoomImageArea getImageArea() const { return definition.imageArea; }

    /** Names for findResource(). The free field has no picture, and an empty name for it. */
    juce::String getPictureResourceName() const { return definition.pictureResource; }
    juce::String getIconResourceName() const { return definition.iconResource; }

    /** Decoded on every call. */
    juce::Image getIcon() const;

    /** The free field has no surfaces. */
    RoomGeometry createGeometry() const;

    /** Nothing for the free field. */
    std::optional<RoomResponses> createReflectionIR() const;

    /** Where the strongest sample of the room's responses lies; 0 for the free field. */
    double getResponseOffsetMs() const;

    /** No tap is later; 0 for the free field. */
    double getLongestTapMs() const { return definition.acoustics ? definition.acoustics->taps.maximumDelayMs : 0.0; }

    /** The taps for the reflections among the paths. */
    std::vector<RoomTap> renderSpecification (const SourceCapsulePaths&) const;

private:
    Definition definition;
};
} // namespace orv
