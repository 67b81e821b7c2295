/*
 * Answers questions about a room from its constant definition. The acoustics are optional, so each
 * function that draws on them tests for them first and otherwise returns an empty result or zero.
 */
#include "engine/room/OrvRoom.h"

#include "core/Resources.h"

namespace orv
{
bool OrvRoom::isSeatingPlanAvailable (const SeatingPlanPreset& plan) const
{
    const auto id = SeatingPlanId (plan.getId());
    // The test for none has to come first: a room that refuses one plan has none in its other
    // three places, and the count would find it there.
    return id == SeatingPlanId::none || std::ranges::count (definition.refusedPlans, id) == 0;
}

juce::Image OrvRoom::getIcon() const
{
    const auto bytes = findResource (definition.iconResource);
    return juce::ImageFileFormat::loadFrom (bytes.data(), bytes.size());
}

RoomGeometry OrvRoom::createGeometry() const
{
    return definition.acoustics ? definition.acoustics->createShell() : RoomGeometry();
}

std::optional<RoomResponses> OrvRoom::createReflectionIR() const
{
    return definition.acoustics ? std::optional (definition.acoustics->responses) : std::nullopt;
}

double OrvRoom::getResponseOffsetMs() const
{
    return definition.acoustics ? definition.acoustics->taps.offsetMs : 0.0;
}

std::vector<RoomTap> OrvRoom::renderSpecification (const SourceCapsulePaths& paths) const
{
    return definition.acoustics ? definition.acoustics->taps.buildTaps (paths) : std::vector<RoomTap>();
}
} // namespace orv
