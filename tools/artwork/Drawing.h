#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>

/** Drawing aids for all of the artwork. Nothing here depends on the time, the screen or an unseeded random number. */
namespace orv::artwork
{
using Point = juce::Point<float>;

/** A colour in floating point, premultiplied, which is built up layer by layer from transparent. */
struct Sample
{
    Sample() = default;
    Sample (juce::Colour);
    Sample (float r, float g, float b, float a = 1.0f) : red (r), green (g), blue (b), alpha (a) {}

    /** Lays another colour over this one. */
    void cover (Sample top, float opacity = 1.0f);

    float red = 0, green = 0, blue = 0, alpha = 0;
};

/** An image of what the function gives at each point, averaged over a grid of `factor` by `factor` in every pixel. */
juce::Image shade (int width, int height, const std::function<Sample (Point)>&, int factor = 8);

/** An image of what the function paints in the image's own coordinates, drawn `factor` times as fine and averaged. */
juce::Image supersample (int width, int height, const std::function<void (juce::Graphics&)>&, int factor = 4);

/** A Gaussian blur with a standard deviation in pixels. Beyond the edges, the outermost pixels continue. */
juce::Image blurred (const juce::Image&, float deviation);

/** From -1 to 1: unrelated at whole coordinates, and smooth between them. */
float noise (Point, juce::uint32 seed = 0);

/** Makes every pixel lighter or darker by up to `depth` (of 1), and leaves its opacity. */
void addGrain (juce::Image&, float depth, juce::uint32 seed = 0);

/** 0 up to `from`, 1 from `to` on and an S-curve between them. `from` may be the greater. */
float smoothStep (float from, float to, float value);

/** 1 at a distance of 0, and 1/e at `width`. */
float bell (float distance, float width);

/** How far a point lies outside a rounded rectangle; negative inside. */
float distanceTo (juce::Rectangle<float>, float cornerSize, Point);

// These make the file's folder if need be, and throw std::runtime_error when they fail.
void writeFile (const juce::File&, const juce::MemoryOutputStream&);
void writePng (const juce::File&, const juce::Image&);
} // namespace orv::artwork
