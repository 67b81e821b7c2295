#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>
#include <map>

namespace orv
{
/** Keeps what a function paints, so that showing it again is only a copy of pixels.

    The pixels are the screen's own, so the drawing stays sharp and is not resampled when a host scales the editor.
    They are painted in tiles as they come into view, and kept without their empty margins: however large the drawing,
    it costs only what can be seen of it.
*/
class PaintCache
{
public:
    explicit PaintCache (std::function<void (juce::Graphics&)> paintFunction) : painter (std::move (paintFunction)) {}

    /** Shows the part of the drawing that lies in the context's clip region. A drawing begins at (0, 0). */
    void paint (juce::Graphics&);

    /** For when the function would paint something else. */
    void clear() { tiles.clear(); }

    void forgetOutside (juce::Rectangle<int> area);

private:
    static constexpr int tileSize = 256;

    struct Tile
    {
        juce::Image image;        ///< Null where nothing was painted.
        juce::Point<int> topLeft; ///< In screen pixels from the drawing's origin.
    };

    /** The columns and rows of the tiles that an area touches. */
    juce::Rectangle<int> getTilesUnder (juce::Rectangle<int> area) const;
    const Tile& getTile (int column, int row);

    const std::function<void (juce::Graphics&)> painter;
    std::map<std::pair<int, int>, Tile> tiles;
    float pixelScale = 1.0f;
};
} // namespace orv
