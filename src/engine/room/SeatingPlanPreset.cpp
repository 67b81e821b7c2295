/*
 * Draws seating plans as coloured outlines in stage metres, with x across the stage and y growing
 * towards the back. Small helpers make risers, ring sectors and a piano, area joins them into one
 * coloured shape, and a factory function per plan collects the shapes. A preset refers to its
 * factory by pointer, so the outlines are built afresh whenever createShapes is called. The
 * presets are constants, which lets the registry hand out plain pointers and references to them.
 */
#include "engine/room/SeatingPlanPreset.h"

#include <algorithm>
#include <array>

namespace orv
{
namespace
{
using Shapes = SeatingPlanPreset::Shapes;
using juce::AffineTransform;
using juce::Path;

constexpr auto pi = juce::MathConstants<float>::pi;

// The top byte is the alpha: 0x4c is 76 of 255, or about 30 percent, and 0x66 is 40 percent.
constexpr juce::uint32 strings = 0x4c008000, woodwinds = 0x4ca52a2a, percussion = 0x4c0000ff, brass = 0x66ffff00,
                       horns = 0x4cffa500, blue = 0xff0000ff, yellow = 0xffffff00, black = 0xff000000;

SeatingPlanShape area (juce::uint32 argb, std::initializer_list<Path> parts, const AffineTransform& transform = {})
{
    SeatingPlanShape shape { {}, juce::Colour (argb) };

    for (const auto& part : parts)
        shape.path.addPath (part, transform);

    return shape;
}

// Turns about the stage origin. A positive angle takes a section at the back towards negative x, a
// negative one towards positive x.
AffineTransform turned (float degrees)
{
    return AffineTransform::rotation (juce::degreesToRadians (degrees));
}

// Scales about the origin first, so the metres are not scaled. A negative distance moves towards
// the front.
AffineTransform scaledAndMovedBack (float factor, float metres)
{
    return AffineTransform::scale (factor).translated (0, metres);
}

Path riser (float left, float right, float front, float back)
{
    constexpr auto cornerSize = 0.2f;

    Path path;
    path.addRoundedRectangle (left, front, right - left, back - front, cornerSize);
    return path;
}

/** Equal sectors of a ring, which together span the angle on either side of the stage's axis, towards the back. */
Path ringSectors (juce::Rectangle<float> bounds, float innerProportion, float halfAngle, int numSectors)
{
    // Path angles start at negative y, so pi points to the back. Four sectors with a half angle of
    // pi / 2 have their edges at 90, 135, 180, 225 and 270 degrees.
    const auto edge = [&] (int index) { return pi - halfAngle + 2 * halfAngle * float (index) / float (numSectors); };
    Path path;

    for (int i = 0; i < numSectors; ++i)
        path.addPieSegment (bounds, edge (i), edge (i + 1), innerProportion);

    return path;
}

/** Four sections around the conductor, who stands at the origin with a metre to either side. */
Path halfRing (float across, float deep)
{
    // The inner edge is a proportion of both radii. For 8 across and 5 deep the radii are 9 and 6,
    // and the proportion 1/9 leaves 1 m to the side but 0.67 m in depth.
    const auto radiusX = across + 1, radiusY = deep + 1;
    return ringSectors ({ -radiusX, -radiusY, 2 * radiusX, 2 * radiusY }, 1 / radiusX, pi / 2, 4);
}

Path choirRow (float centreY, float innerProportion)
{
    constexpr auto radius = 16.0f;
    return ringSectors ({ -radius, centreY - radius, 2 * radius, 2 * radius }, innerProportion,
                        juce::degreesToRadians (27.0f), 2);
}

Path grandPiano (float left, float right, float front, float back)
{
    // The outline is in arbitrary units, as only its proportions matter until it is fitted to the
    // rectangle below.
    Path path;
    path.startNewSubPath (0, 300);
    path.lineTo (0, 150);
    path.cubicTo (240.36f, 150.246f, 233.343f, 150.297f, 240.36f, 150.246f);
    path.cubicTo (274.068f, 150, 268.307f, 179.725f, 268.307f, 179.725f);
    path.lineTo (267.057f, 220.525f);
    path.cubicTo (267.057f, 220.525f, 267.627f, 242.989f, 237.967f, 245.068f);
    path.cubicTo (224.476f, 246.013f, 153.15f, 250.639f, 140.494f, 255.899f);
    path.cubicTo (109.56f, 268.757f, 110.531f, 300, 91.036f, 300);
    path.cubicTo (78.401f, 300, 0, 300, 0, 300);
    path.closeSubPath();

    // Flipping puts the straight edge at y = 300 to the front. The negative coordinates that
    // result do no harm, since the fit also moves the path into place.
    path.applyTransform (AffineTransform::scale (1, -1));
    path.scaleToFit (left, front, right - left, back - front, false);
    return path;
}

// The plan without shapes still needs a factory, because createShapes calls the pointer without
// testing it.
Shapes noShapes()
{
    return {};
}

Shapes symphonyOrchestra (const Path& percussionRiser)
{
    return { area (strings, { halfRing (8, 5) }), //
             area (woodwinds, { riser (-3, 3, 6.2f, 8.7f) }), area (percussion, { percussionRiser }),
             area (brass, { riser (0, 4, 7.8f, 10.3f) }, turned (-30.6f)),
             area (horns, { riser (-5, 1, 8, 10) }, turned (36)) };
}

Shapes largeOrchestraShapes()
{
    return symphonyOrchestra (riser (-5, 5, 8.9f, 11.9f));
}

Shapes mediumOrchestraShapes()
{
    // Brings the risers up to the smaller ring of strings: the woodwinds' front edge goes from 7
    // to 0.86 * 7 - 0.7 = 5.32, just behind the ring's 5.2.
    const auto closer = scaledAndMovedBack (0.86f, -0.7f);

    // Sections are turned before they are moved closer. In the opposite order the shift would be
    // turned as well, and they would slide sideways.
    return { area (strings, { halfRing (6.5f, 4.2f) }), //
             area (woodwinds, { riser (-3, 3, 7, 9.5f) }, closer),
             area (percussion, { riser (-5, 5, 9.7f, 12.7f) }, closer),
             area (brass, { riser (0, 4, 7.8f, 10.3f) }, turned (-30.6f).followedBy (closer)),
             area (horns, { riser (-5, 1, 8, 10) }, turned (36).followedBy (closer)) };
}

Shapes smallOrchestraShapes()
{
    return { area (strings, { halfRing (4.5f, 3) }), //
             area (woodwinds, { riser (-2, 2, 4.2f, 5.7f) }),
             area (brass, { riser (0, 2.5f, 5, 6.5f) }, turned (-30.6f)),
             area (horns, { riser (-2.5f, 0, 5, 6.5f) }, turned (30.6f)) };
}

Shapes orchestraChoirShapes()
{
    // The percussion riser is wider but ends at 10.9 instead of 11.9, which leaves room for the
    // choir from 11.1.
    auto shapes = symphonyOrchestra (riser (-6, 6, 8.9f, 10.9f));
    shapes.push_back (area (blue, { riser (-8, 8, 11.1f, 14.1f) }));
    return shapes;
}

Shapes choirShapes()
{
    // The first row reaches from 16 * 0.84 - 7 = 6.44 to 9 on the axis. The second, once scaled
    // and moved, starts at about 9.21, just behind it.
    return { area (blue, { choirRow (-7, 0.84f) }),
             area (blue, { choirRow (-7.2f, 0.85f) }, scaledAndMovedBack (1.18f, 1.656f)) };
}

Shapes bigBandShapes()
{
    return { area (yellow, { riser (-1, 5, 0, 1.5f), riser (-1, 5, 1.6f, 3.1f), riser (-1, 5, 3.2f, 4.7f) }),
             area (blue, { riser (-6, -1.5f, 2.5f, 4.5f) }), //
             area (black, { grandPiano (-6, -3.5f, 0.5f, 2.1f) }) };
}

namespace OrvSeatingPlans
{
using enum SeatingPlanId;

constexpr SeatingPlanPreset None { none, "None", noShapes };
constexpr SeatingPlanPreset LargeOrchestra { largeOrchestra, "Orchestra Large", largeOrchestraShapes };
constexpr SeatingPlanPreset MediumOrchestra { mediumOrchestra, "Orchestra Medium", mediumOrchestraShapes };
constexpr SeatingPlanPreset SmallOrchestra { smallOrchestra, "Chamber Orchestra", smallOrchestraShapes };
constexpr SeatingPlanPreset OrchestraChoir { orchestraChoir, "Orchestra + Choir", orchestraChoirShapes };
constexpr SeatingPlanPreset Choir { choir, "Choir", choirShapes };
constexpr SeatingPlanPreset BigBand { bigBand, "Big Band", bigBandShapes };

// A new plan has to be added here too, in the place of its id, or getPlanWithId will answer its id
// with None.
constexpr std::array all {
    &None, &LargeOrchestra, &MediumOrchestra, &SmallOrchestra, &OrchestraChoir, &Choir, &BigBand
};
} // namespace OrvSeatingPlans
} // namespace

std::span<const SeatingPlanPreset* const> SeatingPlanRegistry::getAllPlans()
{
    return OrvSeatingPlans::all;
}

const SeatingPlanPreset& SeatingPlanRegistry::getPlanWithId (int id)
{
    // The array holds pointers, so the iterator that is found has to be dereferenced twice.
    const auto found = std::ranges::find (OrvSeatingPlans::all, id, &SeatingPlanPreset::getId);
    return found != OrvSeatingPlans::all.end() ? **found : OrvSeatingPlans::None;
}
} // namespace orv
