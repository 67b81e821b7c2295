#pragma once

/*  A room as a relief model: for every spot of the plan, what is seen there from above and how high it lies.

    A room is built from the floor up by laying shapes in some material, and then hung with lamps. render() in
    Lighting.h turns the model into a picture.
*/

#include "artwork/rooms/Shapes.h"

#include <functional>

namespace orv::artwork::rooms
{
/** Linear light, or the share of it that a surface gives back. */
struct Rgb
{
    float r = 0.0f, g = 0.0f, b = 0.0f;

    Rgb operator+ (Rgb other) const { return { r + other.r, g + other.g, b + other.b }; }
    Rgb operator* (Rgb other) const { return { r * other.r, g * other.g, b * other.b }; }
    Rgb operator* (float gain) const { return { r * gain, g * gain, b * gain }; }
};

inline constexpr float displayGamma = 2.2f;

/** From a screen colour, 0xrrggbb. */
Rgb rgb (juce::uint32);

inline Rgb mix (Rgb a, Rgb b, float shareOfB)
{
    return a * (1.0f - shareOfB) + b * shareOfB;
}

struct Finish
{
    Rgb colour {};
    float height = 0.0f; ///< Metres. A material gives only its relief.
    Rgb glow {};
    float opacity = 1.0f;
};

using Material = std::function<Finish (Point)>;

struct Lamp
{
    Point position;
    float height;
    Area reach;
    std::function<Rgb (Point)> beam; ///< What arrives on a level floor that nothing shades.
};

class Scene
{
public:
    /** Twice as fine as the finished picture. */
    static constexpr float cellsPerMetre = 60.0f;

    explicit Scene (Area picture);

    /** Covers whatever was there. Shape and material are both given in the frame's coordinates. */
    void lay (const Shape&, float level, const Material&, const Frame& = {});

    float heightAt (Point) const;

    Area getArea() const { return area; }
    juce::Rectangle<int> getCells() const { return cells; }
    juce::Rectangle<int> cellsOf (Area) const;
    Point centreOfCell (int x, int y) const;
    const Finish& finishOfCell (int x, int y) const { return finishes[indexOfCell (x, y)]; }
    size_t indexOfCell (int x, int y) const { return static_cast<size_t> (y * cells.getWidth() + x); }

    Rgb ambientLight;
    std::vector<Lamp> lamps;

private:
    Area area;
    Frame toCells;
    juce::Rectangle<int> cells;
    std::vector<Finish> finishes;
};

/** A thing that stands on the floor and is put together from parts, lowest first. */
class Piece
{
public:
    Piece (Scene& target, const Frame& where) : scene (target), frame (where), floor (scene.heightAt (originOf (where)))
    {
    }

    void add (const Shape& shape, float height, const Material& material) const
    {
        scene.lay (shape, floor + height, material, frame);
    }

private:
    Scene& scene;
    Frame frame;
    float floor;
};
} // namespace orv::artwork::rooms
