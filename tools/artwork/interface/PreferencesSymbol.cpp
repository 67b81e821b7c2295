/*
 * Traces a toothed wheel around the origin as one closed outline, adds a round hole, and writes
 * the path in its binary form to a file in the given folder.
 */
#include "artwork/interface/Interface.h"

namespace orv::artwork
{
/** A gear, in the pixels of the 15 by 15 square that it is shown in. */
void writePreferencesSymbol (const juce::File& folder)
{
    constexpr int teeth = 8;
    constexpr float tipRadius = 7.5f, rootRadius = 5.3f, holeRadius = 2.5f;
    constexpr float pitch = juce::MathConstants<float>::twoPi / teeth;
    constexpr float halfTip = 0.19f * pitch, halfRoot = 0.36f * pitch;

    juce::Path gear;

    for (int tooth = 0; tooth < teeth; ++tooth)
    {
        const auto angle = static_cast<float> (tooth) * pitch;
        // Only the first arc starts a subpath. Each later arc is joined to the previous one by a
        // straight line, which forms the flank of a tooth.
        gear.addCentredArc (0, 0, tipRadius, tipRadius, 0, angle - halfTip, angle + halfTip, tooth == 0);
        gear.addCentredArc (0, 0, rootRadius, rootRadius, 0, angle + halfRoot, angle + pitch - halfRoot);
    }

    gear.closeSubPath();
    gear.addEllipse (-holeRadius, -holeRadius, 2 * holeRadius, 2 * holeRadius);
    // Even-odd filling turns the ellipse into a hole, whichever way round it runs.
    gear.setUsingNonZeroWinding (false);

    juce::MemoryOutputStream stream;
    gear.writePathToStream (stream);
    writeFile (folder.getChildFile ("preferencesSymbol.path"), stream);
}
} // namespace orv::artwork
