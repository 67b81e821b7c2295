#include "ui/stage/PaintCache.h"

namespace orv
{
namespace
{
/** The smallest rectangle around the pixels that are not transparent. */
juce::Rectangle<int> findPaintedArea (const juce::Image& image)
{
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
    juce::Rectangle<int> painted;

    for (int y = 0; y < pixels.height; ++y)
    {
        const auto* row = reinterpret_cast<const juce::PixelARGB*> (pixels.getLinePointer (y));
        int left = 0, right = pixels.width;

        while (left < right && row[left].getAlpha() == 0)
            ++left;

        while (left < right && row[right - 1].getAlpha() == 0)
            --right;

        if (left < right)
            painted = painted.getUnion ({ left, y, right - left, 1 });
    }

    return painted;
}
} // namespace

void PaintCache::paint (juce::Graphics& g)
{
    const auto scale = g.getInternalContext().getPhysicalPixelScaleFactor();

    if (std::exchange (pixelScale, scale) != scale)
        clear();

    // Under a scale the clip bounds are rounded outwards, by a pixel or so.
    const auto clip = g.getClipBounds();
    const auto needed = getTilesUnder (clip.withLeft (std::max (0, clip.getX())).withTop (std::max (0, clip.getY())));

    // At low quality an image snaps to whole pixels. At a scale of 1.5 it often lies half-way between two, and the
    // nudge keeps rounding errors from sending neighbouring tiles different ways.
    constexpr float nudge = 1.0f / 64.0f;
    const juce::Graphics::ScopedSaveState state (g);
    g.addTransform (juce::AffineTransform::translation (nudge, nudge).scaled (1.0f / pixelScale));
    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
    g.setOpacity (1.0f);

    for (int row = needed.getY(); row < needed.getBottom(); ++row)
        for (int column = needed.getX(); column < needed.getRight(); ++column)
        {
            const auto& tile = getTile (column, row);
            g.drawImageAt (tile.image, tile.topLeft.x, tile.topLeft.y);
        }
}

void PaintCache::forgetOutside (juce::Rectangle<int> area)
{
    constexpr int roundingMargin = 2;
    const auto kept = getTilesUnder (area.expanded (roundingMargin));
    std::erase_if (tiles, [&] (const auto& entry) { return ! kept.contains (entry.first.first, entry.first.second); });
}

juce::Rectangle<int> PaintCache::getTilesUnder (juce::Rectangle<int> area) const
{
    return (area.toFloat() * (pixelScale / tileSize)).getSmallestIntegerContainer();
}

const PaintCache::Tile& PaintCache::getTile (int column, int row)
{
    const auto [entry, isNew] = tiles.try_emplace ({ column, row });
    auto& tile = entry->second;

    if (isNew)
    {
        const auto corner = juce::Point (column, row) * tileSize;
        const juce::Image image (juce::Image::ARGB, tileSize, tileSize, true, juce::SoftwareImageType());

        {
            juce::Graphics g (image);
            g.addTransform (juce::AffineTransform::scale (pixelScale).translated (-corner));
            painter (g);
        }

        if (const auto painted = findPaintedArea (image); ! painted.isEmpty())
            tile = { image.getClippedImage (painted).createCopy(), corner + painted.getPosition() };
    }

    return tile;
}
} // namespace orv
