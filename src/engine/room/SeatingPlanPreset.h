#pragma once

#include <juce_graphics/juce_graphics.h>

#include <span>
#include <vector>

namespace orv
{
/** The values of "Seating Plan". */
enum class SeatingPlanId
{
    none,
    largeOrchestra,
    mediumOrchestra,
    smallOrchestra,
    orchestraChoir,
    choir,
    bigBand
};

/** Where one section of an ensemble sits. */
struct SeatingPlanShape
{
    juce::Path path; ///< In stage metres.
    juce::Colour colour;
};

/** The outline of an ensemble, drawn on the stage as a guide. It has no effect on the sound. */
class SeatingPlanPreset
{
public:
    using Shapes = std::vector<SeatingPlanShape>;

    constexpr SeatingPlanPreset (SeatingPlanId planId, const char* planName, Shapes (*shapeFactory)())
        : id (planId),
          name (planName),
          factory (shapeFactory)
    {
    }

    int getId() const { return int (id); }
    juce::String getName() const { return name; }
    Shapes createShapes() const { return factory(); }

private:
    SeatingPlanId id;
    const char* name;
    Shapes (*factory)();
};

/** The seven plans. Any thread. */
namespace SeatingPlanRegistry
{
/** In the order of their ids. */
std::span<const SeatingPlanPreset* const> getAllPlans();

/** "None" for an id that names no plan. */
const SeatingPlanPreset& getPlanWithId (int id);
} // namespace SeatingPlanRegistry
} // namespace orv
