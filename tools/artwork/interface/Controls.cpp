// Keys, lamps, faders and knobs. Each is a function from a point of its image to a colour, and most are shaded from
// their relief under one lamp. The positions are those at which OrvLookAndFeel and the widgets draw over them.

#include "artwork/interface/Interface.h"

#include "ui/look/Theme.h"

namespace orv::artwork
{
namespace
{
using Box = juce::Rectangle<float>;

const Sample black { 0, 0, 0 }, white { 1, 1, 1 };
const Sample ember { 1.0f, 0.52f, 0.08f }, filament { 1.0f, 0.95f, 0.72f };

/** The grey of a satin surface, given its height in pixels around a point. Where it is flat, that is `level`. */
template <typename Relief>
float lit (Relief&& heightAt, Point p, float level, float gloss)
{
    constexpr float step = 0.02f;
    const Point slope ((heightAt (p.translated (step, 0)) - heightAt (p.translated (-step, 0))) / (2 * step),
                       (heightAt (p.translated (0, step)) - heightAt (p.translated (0, -step))) / (2 * step));

    // The lamp hangs above the console and a little to the left.
    constexpr Point awayFromLamp { 0.3f, 0.72f };
    constexpr float lampElevation = 0.62f;

    const auto length = std::sqrt (1.0f + slope.getDotProduct (slope));
    const auto facing = std::max (0.0f, (slope.getDotProduct (awayFromLamp) + lampElevation) / length);
    return level * (0.25f + 0.75f * facing / lampElevation) + gloss * std::pow (facing, 14.0f);
}

/** The height of an edge that is rounded over `radius`, at a distance from its outline (negative inside). */
float roundedEdge (float distance, float radius)
{
    const auto t = juce::jlimit (0.0f, 1.0f, 1.0f + distance / radius);
    return -0.6f * radius * t * t;
}

/** How much of a soft shadow falls at a distance from its outline. */
float shadow (float distance, float softness)
{
    return smoothStep (softness, -softness, distance);
}

/** The gap in the panel that a control sits in: black, with light on its lower lip. */
template <typename Distance>
Sample recess (Distance&& distanceAt, Point p)
{
    Sample sample;

    if (distanceAt (p) < 0)
        sample.cover (black, 0.92f);
    else if (distanceAt (p.translated (0, -1)) < 0)
        sample.cover (white, 0.11f);

    return sample;
}

enum class Travel
{
    up,
    down
};

juce::Image key (int imageWidth, float faceWidth, Travel travel)
{
    const Box face (3, 3, faceWidth, 21);
    const auto faceDistance = [=] (Point p) { return distanceTo (face, 1.8f, p); };
    const auto gapDistance = [=] (Point p) { return faceDistance (p) - 1.0f; };

    const auto relief = [=] (Point p)
    {
        const auto dome = -0.011f * juce::square (p.y - face.getCentreY());
        return roundedEdge (faceDistance (p), 1.4f) + dome;
    };

    const auto sampleAt = [=] (Point p)
    {
        auto sample = recess (gapDistance, p);

        if (travel == Travel::up)
            sample.cover (black, 0.5f * shadow (faceDistance (p.translated (-0.3f, -1.6f)), 2.6f));

        if (faceDistance (p) > 0)
            return sample;

        if (travel == Travel::up)
            return graphite (lit (relief, p, 0.235f, 0.16f));

        const auto shadeOfRim = shadow (-faceDistance (p.translated (-0.6f, -1.8f)), 2.6f);
        return graphite (juce::jmap (p.y, face.getY(), face.getBottom(), 0.09f, 0.135f) * (1.0f - 0.7f * shadeOfRim));
    };

    return shade (imageWidth, 29, sampleAt);
}

enum class Light
{
    off,
    on
};

juce::Image powerSymbol (Light light)
{
    const auto distanceAt = [] (Point p)
    {
        constexpr float radius = 4.9f, halfGap = 0.72f, halfStroke = 0.72f;
        const Point q (std::abs (p.x - 13.5f), p.y - 14.0f);

        const auto toRing = std::atan2 (q.x, -q.y) > halfGap
                                ? std::abs (q.getDistanceFromOrigin() - radius)
                                : q.getDistanceFrom (Point().getPointOnCircumference (radius, halfGap));
        const auto toBar = q.getDistanceFrom ({ 0, juce::jlimit (-6.2f, -1.0f, q.y) });
        return std::min (toRing, toBar + 0.08f) - halfStroke;
    };

    const auto sampleAt = [=] (Point p)
    {
        Sample sample;

        if (light == Light::on)
            sample.cover (ember, 0.26f * bell (distanceAt (p), 2.4f));
        else if (distanceAt (p.translated (0, -1)) < 0)
            sample.cover (black, 0.45f);

        if (distanceAt (p) < 0)
            sample = light == Light::on ? Sample (colours::accent.brighter (0.12f)) : graphite (0.53f);

        return sample;
    };

    return shade (29, 29, sampleAt);
}

/** A lens in a thin metal bezel. */
juce::Image lamp (Light light)
{
    constexpr Point centre { 8, 8 };
    constexpr float gapRadius = 6.5f, bezelRadius = 5.5f, lensRadius = 4.0f;

    const auto gapDistance = [=] (Point p) { return p.getDistanceFrom (centre) - gapRadius; };
    const auto bezel = [=] (Point p) { return roundedEdge (p.getDistanceFrom (centre) - bezelRadius, 2.2f); };

    const auto sampleAt = [=] (Point p)
    {
        const auto radius = p.getDistanceFrom (centre);
        auto sample = recess (gapDistance, p);

        if (radius < bezelRadius)
            sample = graphite (lit (bezel, p, 0.4f, 0.2f));

        if (radius < lensRadius)
            sample = graphite (0.05f + 0.09f * bell (p.getDistanceFrom (centre.translated (0.4f, 2.0f)), 2.6f));

        if (light == Light::on)
        {
            sample.cover (ember, radius < lensRadius ? 0.9f : 0.26f * smoothStep (8.0f, 3.5f, radius));
            sample.cover (colours::accent, smoothStep (lensRadius, 3.0f, radius));
            sample.cover (filament, 0.7f * bell (radius, 1.9f));
        }

        sample.cover (white, 0.28f * bell (p.getDistanceFrom (centre.translated (-0.8f, -1.8f)), 1.3f));
        return sample;
    };

    return shade (16, 16, sampleAt);
}

enum class Axis
{
    horizontal,
    vertical
};

/** A point as x along a fader's travel and y across it. */
Point alongAndAcross (Axis axis, Point p)
{
    return axis == Axis::horizontal ? p : Point (p.y, p.x);
}

struct Mark
{
    int pixel;
    bool isZero = false;
};

/** A slot with a scale on both sides of it. */
juce::Image faderTrack (Axis axis, int width, int height, Box slot, const std::vector<Mark>& scale)
{
    const auto slotDistance = [=] (Point p) { return distanceTo (slot, 2.0f, p); };

    const auto sampleAt = [&] (Point p)
    {
        auto sample = recess (slotDistance, p);

        if (slotDistance (p) > 0 && slotDistance (p.translated (-1, 0)) < 0)
            sample.cover (white, 0.08f);

        for (const auto& mark : scale)
            if (static_cast<int> (alongAndAcross (axis, p).x) == mark.pixel && slotDistance (p) > 1)
                sample.cover (white, mark.isZero ? 0.7f : 0.3f);

        return sample;
    };

    return shade (width, height, sampleAt);
}

/** The editor's horizontal faders travel 96 pixels, with zero in the middle. */
std::vector<Mark> offsetScale()
{
    std::vector<Mark> scale;

    for (int step = -4; step <= 4; ++step)
        scale.push_back ({ 64 + 12 * step, step == 0 });

    return scale;
}

/** Its vertical faders travel 105 pixels from -100 to +12 dB, with a skew of 2.2. */
std::vector<Mark> levelScale()
{
    std::vector<Mark> scale;

    for (const auto decibels : { 12, 6, 0, -6, -12, -18, -24, -36, -48, -60, -100 })
        scale.push_back ({ static_cast<int> (128 - 105 * std::pow ((decibels + 100) / 112.0, 2.2)), decibels == 0 });

    return scale;
}

/** A metal cap, hollowed and grooved for a finger, with a white line across its middle. */
juce::Image faderCap (Axis axis, int width, int height, Box cap)
{
    constexpr float crest = 12.5f;

    const auto capDistance = [=] (Point p) { return distanceTo (cap, 2.2f, p); };
    const auto fromMiddle = [=] (Point p) { return std::abs (alongAndAcross (axis, p - cap.getCentre()).x); };

    // The lamp is nearly side-on to a cap that lies across the console, which needs a deeper relief to show.
    const auto depth = axis == Axis::horizontal ? 1.7f : 1.0f;

    const auto relief = [=] (Point p)
    {
        const auto along = fromMiddle (p);
        const auto hollow = 0.017f * juce::square (std::min (along, crest)) - 0.55f * std::max (along - crest, 0.0f);
        const auto camber = -0.012f * juce::square (alongAndAcross (axis, p - cap.getCentre()).y);

        return depth * (hollow + camber) + roundedEdge (capDistance (p), 1.5f);
    };

    const auto sampleAt = [=] (Point p)
    {
        Sample sample;
        sample.cover (black, 0.55f * shadow (capDistance (p.translated (-1.5f, -4.0f)), 5.0f));
        sample.cover (black, 0.85f * shadow (capDistance (p.translated (0, -0.4f)) - 0.8f, 0.8f));

        if (capDistance (p) > 0)
            return sample;

        sample = graphite (lit (relief, p, 0.36f, 0.2f));

        // Each groove is one pixel wide, and the next pixel is its wall, which faces the lamp.
        const auto pixel = juce::roundToInt (alongAndAcross (axis, p - cap.getCentre()).x);
        const auto isGroove = [] (int at) { return std::abs (at) == 4 || std::abs (at) == 7 || std::abs (at) == 10; };

        if (isGroove (pixel))
            sample.cover (black, 0.42f);
        else if (isGroove (pixel - 1))
            sample.cover (white, 0.08f);

        if (fromMiddle (p) < 0.5f)
            sample.cover (white, 0.93f);
        else if (fromMiddle (p) < 1.5f)
            sample.cover (black, 0.55f);

        return sample;
    };

    return shade (width, height, sampleAt);
}

constexpr Point knobCentre { 30, 30 };

/** The distance from the middle of the arc around a knob, which spans 135 degrees to either side of the top. */
float distanceToKnobArc (Point p)
{
    constexpr float radius = 24.0f, endAngle = juce::degreesToRadians (135.0f);
    const Point q (std::abs (p.x - knobCentre.x), p.y - knobCentre.y);
    return q.getDistanceFrom (Point().getPointOnCircumference (radius, std::min (std::atan2 (q.x, -q.y), endAngle)));
}

/** A dark body with a polished chamfer and a spun top. It has no grip to give away that only the pointer turns. */
Sample knob (Point p)
{
    constexpr float bodyRadius = 19.0f, chamferRadius = 16.4f, topRadius = 15.0f;

    const auto radius = p.getDistanceFrom (knobCentre);
    const auto cone = [] (float slope) { return [=] (Point q) { return -slope * q.getDistanceFrom (knobCentre); }; };

    if (radius < topRadius)
    {
        const auto angle = knobCentre.getAngleToPoint (p) + 0.39f;
        const auto sheen = std::pow (std::abs (std::cos (angle)), 5.0f) * (1.0f + 0.4f * std::cos (angle));
        const auto turning = 1.0f + 0.09f * noise ({ 1.8f * radius, 0 });
        return graphite ((0.16f + 0.15f * sheen * smoothStep (-1.0f, 4.0f, radius)) * turning);
    }

    if (radius < chamferRadius)
        return graphite (0.13f + lit (cone (0.9f), p, 0.28f, 0.28f));

    if (radius < bodyRadius)
        return graphite (0.02f + lit (cone (1.6f), p, 0.17f, 0.08f));

    auto sample = recess ([] (Point q) { return distanceToKnobArc (q) - 1.6f; }, p);

    if (distanceToKnobArc (p) < 1.0f)
        sample.cover (ember, 0.07f);

    sample.cover (black, 0.6f * shadow (p.getDistanceFrom (knobCentre.translated (1.0f, 4.0f)) - bodyRadius, 5.5f));
    sample.cover (black, 0.85f * shadow (radius - bodyRadius - 0.8f, 0.8f));
    return sample;
}

Sample knobLight (Point p)
{
    const auto distance = distanceToKnobArc (p);

    Sample sample;
    sample.cover (ember, 0.26f * bell (distance, 2.9f));
    sample.cover (colours::accent, smoothStep (1.25f, 0.75f, distance));
    sample.cover (filament, 0.35f * bell (distance, 0.5f));
    return sample;
}
} // namespace

void writeControls (const juce::File& folder)
{
    const std::pair<juce::String, juce::Image> images[] {
        { "button", key (29, 21, Travel::up) },
        { "buttonPressed", key (29, 21, Travel::down) },
        { "buttonLarge", key (70, 63, Travel::up) },
        { "onSymbol", powerSymbol (Light::on) },
        { "offSymbol", powerSymbol (Light::off) },
        { "toggleButtonOn", lamp (Light::on) },
        { "toggleButtonOff", lamp (Light::off) },
        { "horizontalFaderBackground", faderTrack (Axis::horizontal, 128, 11, { 2, 3, 124, 5 }, offsetScale()) },
        { "horizontalFaderThumb", faderCap (Axis::horizontal, 52, 30, { 6, 2, 33, 17 }) },
        { "verticalFaderBackground", faderTrack (Axis::vertical, 10, 152, { 3, 9, 4, 134 }, levelScale()) },
        { "verticalFaderThumb", faderCap (Axis::vertical, 30, 54, { 3, 8, 18, 33 }) },
        { "knob", shade (60, 60, knob) },
        { "knobLight", shade (60, 60, knobLight) },
    };

    for (const auto& [name, image] : images)
        writePng (folder.getChildFile (name + ".png"), image);
}
} // namespace orv::artwork
