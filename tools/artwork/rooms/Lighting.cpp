/*
 * Turns a scene into a picture in which each pixel is the mean of two by two cells. The lamp
 * makers return a beam, which gives the light at a point on the plan, and a reach that bounds the
 * cells it is asked about. render() adds up the lamps, darkens cells that lie below their
 * surroundings, and mixes in glow and the night around the building. Light stays linear until
 * toScreen() encodes it at the very end.
 */
#include "artwork/rooms/Lighting.h"

#include "artwork/rooms/Patterns.h"

#include <thread>

namespace orv::artwork::rooms
{
namespace
{
/** One value for each cell of a scene. */
using Layer = std::vector<float>;

/** Calls the function for every cell, from several threads. */
void forEachCell (juce::Rectangle<int> cells, const std::function<void (int x, int y)>& visit)
{
    // Thread number first takes every fourth row from its own start. The visits overlap in time,
    // so each may write only to its own cell. The threads join when the vector goes out of scope,
    // so all cells are done on return.
    constexpr int numThreads = 4;

    std::vector<std::jthread> threads;
    for (int first = 0; first < numThreads; ++first)
        threads.emplace_back (
            [&, first]
            {
                for (int y = cells.getY() + first; y < cells.getBottom(); y += numThreads)
                    for (int x = cells.getX(); x < cells.getRight(); ++x)
                        visit (x, y);
            });
}

Layer layerOf (const Scene& scene, float Finish::*property)
{
    // The index of the first cell after the last row equals the number of cells.
    Layer layer (scene.indexOfCell (0, scene.getCells().getHeight()));
    forEachCell (scene.getCells(),
                 [&] (int x, int y) { layer[scene.indexOfCell (x, y)] = scene.finishOfCell (x, y).*property; });
    return layer;
}

/** A running mean along each row, written out as a column. */
Layer averagedAndTransposed (const Layer& layer, int width, int height, int radius)
{
    Layer result (layer.size());
    for (int y = 0; y < height; ++y)
    {
        const auto value = [&] (int x)
        { return layer[static_cast<size_t> (y * width + std::clamp (x, 0, width - 1))]; };

        // The window holds 2 * radius + 1 values. Each step adds the value entering on the right
        // and, once the mean is written, drops the one leaving on the left, so the cost does not
        // grow with the radius. Clamping repeats the outermost cells beyond the edges.
        auto sum = 0.0;
        for (int x = -radius; x < radius; ++x)
            sum += value (x);

        for (int x = 0; x < width; ++x)
        {
            sum += value (x + radius);
            result[static_cast<size_t> (x * height + y)] = static_cast<float> (sum / (2 * radius + 1));
            sum -= value (x - radius);
        }
    }
    return result;
}

Layer blurred (const Scene& scene, Layer layer, float metres)
{
    const auto width = scene.getCells().getWidth(), height = scene.getCells().getHeight();
    const auto radius = juce::roundToInt (metres * Scene::cellsPerMetre);

    // The first call averages the rows and the second the columns, and two transpositions restore
    // the layout; hence the swapped width and height. The second pass softens the boxy result of
    // the first.
    for (int pass = 0; pass < 2; ++pass)
        layer = averagedAndTransposed (averagedAndTransposed (layer, width, height, radius), height, width, radius);
    return layer;
}

/** How much of the room each spot sees: less where it lies below its surroundings, near or far. */
Layer opennessOf (const Scene& scene)
{
    const auto heights = layerOf (scene, &Finish::height);

    Layer openness (heights.size(), 1.0f);
    for (const auto distance : { 0.08f, 0.35f, 1.3f })
    {
        const auto surroundings = blurred (scene, heights, distance);
        for (size_t i = 0; i < heights.size(); ++i)
        {
            // Depth is relative to the distance looked at, and higher cells lose nothing. Lying
            // 0.21 below the mean over 0.35 gives 0.6 and a factor of 0.69; one distance takes at
            // most 62 percent.
            const auto depth = std::max (0.0f, surroundings[i] - heights[i]) / distance;
            openness[i] *= 1.0f - 0.62f * depth / (depth + 0.6f);
        }
    }
    return openness;
}

/** The slope uphill. A vertical edge counts as a bevel, so that it catches some light. */
Point slopeAt (const Scene& scene, Point point)
{
    constexpr float step = 1.0f / Scene::cellsPerMetre, steepest = 1.2f;

    const auto rise = [&] (Point offset) { return scene.heightAt (point + offset) - scene.heightAt (point - offset); };
    const auto slope = Point (rise ({ step, 0.0f }), rise ({ 0.0f, step })) / (2.0f * step);
    // Shortens a slope of 5 to 1.2 but keeps its direction; gentler slopes pass unchanged.
    return slope * steepest / std::max (steepest, slope.getDistanceFromOrigin());
}

/** The share of a lamp's light that a cell takes, by how it is tilted and by what stands in the way. */
float exposureTo (const Lamp& lamp, const Scene& scene, int x, int y)
{
    constexpr float tallestObstacle = 5.0f, penumbra = 0.45f, stride = 1.28f;

    const auto point = scene.centreOfCell (x, y);
    const auto height = scene.finishOfCell (x, y).height;
    const auto distance = std::max (0.01f, point.getDistanceFrom (lamp.position));
    const auto direction = (lamp.position - point) / distance;
    const auto climb = (lamp.height - height) / distance;
    if (climb <= 0.0f)
        return 0.0f;

    const auto slope = slopeAt (scene, point);
    // Level ground gives 1 wherever the lamp stands, so the beam alone sets its brightness. Ground
    // that rises towards the lamp turns away from it and darkens. The lower limit on climb keeps
    // low lamps from exaggerating this.
    const auto tilt = (1.0f - slope.getDotProduct (direction) / std::max (climb, 0.6f))
                      / std::sqrt (1.0f + slope.getDotProduct (slope));

    // The four cells of a pixel start a quarter of a stride apart, and so between them miss little.
    const auto start = 0.06f * std::pow (stride, 0.25f * static_cast<float> (x % 2 + 2 * (y % 2)));

    auto clearance = 1.0f;
    // Walks towards the lamp in growing strides and keeps the narrowest gap between ray and
    // ground. The gap is measured against 0.45 of the ray's rise, so shadows soften with distance
    // from what casts them. At -1 the cell is fully dark and the walk can stop.
    for (auto way = start; way < distance && way * climb < tallestObstacle && clearance > -1.0f; way *= stride)
    {
        const auto gap = height + way * climb - scene.heightAt (point + direction * way);
        clearance = std::min (clearance, gap / (way * climb * penumbra));
    }
    return std::max (0.0f, tilt) * smoothStep (-1.0f, 1.0f, clearance) * smoothStep (0.0f, 0.5f, lamp.height - height);
}

std::vector<Rgb> lightOn (const Scene& scene)
{
    std::vector<Rgb> light (scene.indexOfCell (0, scene.getCells().getHeight()), scene.ambientLight);

    // Lamps take turns and only the cells of one lamp are shared among threads, so no two threads
    // add to the same sum.
    for (const auto& lamp : scene.lamps)
        forEachCell (scene.cellsOf (lamp.reach),
                     [&] (int x, int y)
                     {
                         auto& sum = light[scene.indexOfCell (x, y)];
                         if (scene.finishOfCell (x, y).opacity > 0.0f)
                             sum = sum + lamp.beam (scene.centreOfCell (x, y)) * exposureTo (lamp, scene, x, y);
                     });
    return light;
}

float edgeFadeAt (Area area, Point point)
{
    // Both directions use the height, so the fade is equally wide on all four sides.
    const auto width = area.getHeight() / 14.0f;
    const auto offset = point - area.getCentre();
    return smoothStep (0.0f, width, 0.5f * area.getWidth() - std::abs (offset.x))
           * smoothStep (0.0f, width, 0.5f * area.getHeight() - std::abs (offset.y));
}

juce::uint8 toByte (float value)
{
    return static_cast<juce::uint8> (juce::roundToInt (255.0f * std::clamp (value, 0.0f, 1.0f)));
}

juce::Colour toScreen (Rgb light, float alpha)
{
    const auto encode = [] (float value) { return toByte (std::pow (std::max (0.0f, value), 1.0f / displayGamma)); };
    return { encode (light.r), encode (light.g), encode (light.b), toByte (alpha) };
}
} // namespace

// The beam fades out between 1.68 and 2.4 radii, so it is dark where the reach ends and no edge
// shows. The position and height of the lamp serve only tilt and shadow; they do not weaken the
// light.
Lamp spotlight (Point position, float height, Point target, Point radii, Rgb light)
{
    constexpr float reachInRadii = 2.4f;

    const auto beam = [=] (Point point)
    {
        const auto distance = ((point - target) / radii).getDistanceFromOrigin();
        return light * bell (distance, 1.0f) * smoothStep (reachInRadii, 0.7f * reachInRadii, distance);
    };
    return { position, height, { target - radii * reachInRadii, target + radii * reachInRadii }, beam };
}

Lamp lantern (Point position, float height, float radius, Rgb light)
{
    return spotlight (position, height, position, { radius, radius }, light);
}

Lamp windowLight (const Frame& sill, float width, float length, std::vector<Rgb> panes)
{
    const auto beam = [=, toWindow = sill.inverted()] (Point point)
    {
        const auto local = point.transformedBy (toWindow);
        const auto blur = 0.05f + 0.012f * std::abs (local.y);
        const auto lightWidth = width / 3.0f;

        // The opening keeps its full width until one width before its end, then narrows to a
        // point. With width 1.5 and length 4.6, the half width is 0.75 up to 3.1, about 0.56 at
        // 3.85 and 0 at 4.6.
        const auto intoArch = std::max (0.0f, (local.y - length) / width + 1.0f);
        const auto opening = smoothStep (-blur, blur, 0.5f * width * (1.0f - intoArch * intoArch) - std::abs (local.x));
        const auto mullions = smoothStep (0.0f, 2.0f * blur, std::abs (std::abs (local.x) - 0.5f * lightWidth));
        const auto bars = 0.6f + 0.4f * smoothStep (0.0f, 2.0f * blur, distanceToJoint (local.y, 1.3f));

        const auto place =
            (0.5f + 0.499f * noise (local * 1.1f + originOf (sill))) * static_cast<float> (panes.size() - 1);
        // The factor 0.499 keeps place below the last index while the noise stays within -1 and 1,
        // so pane + 1 exists. This needs at least two panes.
        const auto pane = static_cast<size_t> (place);
        return mix (panes[pane], panes[pane + 1], fraction (place)) * opening * mullions * bars
               * smoothStep (0.2f, 1.6f, local.y);
    };

    // The margin of 0.5 on each side leaves room for the blurred edge.
    const auto reach = box ({ 0.0f, 0.5f * length }, width + 1.0f, length + 1.0f).getBoundsTransformed (sill);
    return { Point (0.0f, -10.0f).transformedBy (sill), 22.0f, reach, beam };
}

juce::Image render (const Scene& scene)
{
    const auto light = lightOn (scene);
    const auto openness = opennessOf (scene);
    const auto nearBuilding = blurred (scene, layerOf (scene, &Finish::opacity), 1.6f);
    const auto night = rgb (0x060709);

    juce::Image picture (juce::Image::ARGB, scene.getCells().getWidth() / 2, scene.getCells().getHeight() / 2, true,
                         juce::SoftwareImageType());
    const juce::Image::BitmapData pixels (picture, juce::Image::BitmapData::writeOnly);

    forEachCell (picture.getBounds(),
                 [&] (int x, int y)
                 {
                     Rgb sum;
                     auto alpha = 0.0f;
                     for (const auto cell : { juce::Point (0, 0), { 1, 0 }, { 0, 1 }, { 1, 1 } })
                     {
                         const auto i = scene.indexOfCell (2 * x + cell.x, 2 * y + cell.y);
                         const auto& finish = scene.finishOfCell (2 * x + cell.x, 2 * y + cell.y);
                         sum = sum + mix (night, finish.colour * light[i] * openness[i] + finish.glow, finish.opacity);
                         // Solid cells are opaque. Empty ones take their alpha from the building
                         // nearby, so the night colour forms a halo: a blurred opacity of 0.5
                         // gives 0.75.
                         alpha += std::lerp (std::min (1.0f, 1.5f * nearBuilding[i]), 1.0f, finish.opacity);
                     }

                     const auto fade = edgeFadeAt (scene.getArea(), scene.centreOfCell (2 * x, 2 * y));
                     pixels.setPixelColour (x, y, toScreen (sum * 0.25f, 0.25f * alpha * fade));
                 });
    return picture;
}
} // namespace orv::artwork::rooms
