/*
 * Computes images in premultiplied floating-point colour and writes them to disk. shade averages
 * what a function returns at several points in each pixel; supersample and blurred call it with
 * functions that read another image. noise blends hashed values between whole coordinates, while
 * addGrain applies the hash pixel by pixel. writePng encodes in memory before writeFile touches
 * the disk.
 */
#include "artwork/Drawing.h"

#include <stdexcept>

namespace orv::artwork
{
namespace
{
// A weighted mean of premultiplied samples, so a transparent one lowers the opacity without
// tinting the colour. get divides by the summed weight, so something must be added first.
class Average
{
public:
    void add (Sample sample, float weight = 1.0f)
    {
        sum = { sum.red + weight * sample.red, sum.green + weight * sample.green, sum.blue + weight * sample.blue,
                sum.alpha + weight * sample.alpha };
        totalWeight += weight;
    }

    Sample get() const
    {
        return { sum.red / totalWeight, sum.green / totalWeight, sum.blue / totalWeight, sum.alpha / totalWeight };
    }

private:
    Sample sum;
    float totalWeight = 0;
};

juce::Colour toColour (Sample sample)
{
    // Dividing by alpha undoes the premultiplication: red 0.25 at alpha 0.5 becomes 0.5. A
    // transparent sample has no alpha to divide by.
    if (sample.alpha <= 0)
        return {};

    return juce::Colour::fromFloatRGBA (sample.red / sample.alpha, sample.green / sample.alpha,
                                        sample.blue / sample.alpha, sample.alpha);
}

Sample pixelAt (const juce::Image::BitmapData& pixels, Point p)
{
    return pixels.getPixelColour (juce::jlimit (0, pixels.width - 1, static_cast<int> (p.x)),
                                  juce::jlimit (0, pixels.height - 1, static_cast<int> (p.y)));
}

juce::Image blurredAlong (const juce::Image& image, Point step, float deviation)
{
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
    const auto reach = std::ceil (3.0f * deviation);

    const auto blur = [&] (Point p)
    {
        Average average;

        // A deviation of 4 gives a reach of 12, so 25 samples, the outermost weighing exp (-4.5),
        // about 0.011. The root of 2 turns bell into a Gaussian of that deviation, which must be
        // above 0 because bell divides by it.
        for (auto offset = -reach; offset <= reach; ++offset)
            average.add (pixelAt (pixels, p + step * offset), bell (offset, std::sqrt (2.0f) * deviation));

        return average.get();
    };

    return shade (image.getWidth(), image.getHeight(), blur, 1);
}

float hash (int x, int y, juce::uint32 seed)
{
    auto bits = static_cast<juce::uint32> (x) * 0x9e3779b1u + static_cast<juce::uint32> (y) * 0x7f4a7c15u + seed;

    for (int round = 0; round < 3; ++round)
        bits = (bits ^ (bits >> 15)) * 0x2c9277b5u;

    return static_cast<float> (bits >> 16) / 32767.5f - 1.0f;
}
} // namespace

Sample::Sample (juce::Colour colour)
{
    cover ({ colour.getFloatRed(), colour.getFloatGreen(), colour.getFloatBlue() }, colour.getFloatAlpha());
}

void Sample::cover (Sample top, float opacity)
{
    opacity = juce::jlimit (0.0f, 1.0f, opacity);
    const auto rest = 1.0f - top.alpha * opacity;

    *this = { red * rest + top.red * opacity, green * rest + top.green * opacity, blue * rest + top.blue * opacity,
              alpha * rest + top.alpha * opacity };
}

juce::Image shade (int width, int height, const std::function<Sample (Point)>& sampleAt, int factor)
{
    juce::Image image (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);

    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            Average average;

            for (int i = 0; i < factor * factor; ++i)
            {
                // Samples lie at the centres of the cells. With a factor of 4, x = 3 and i = 6
                // give column 12 + 2 = 14, sampled at 14.5 / 4 = 3.625. A factor of 1 samples the
                // pixel's middle.
                const auto cell = juce::Point (x * factor + i % factor, y * factor + i / factor).toFloat();
                average.add (sampleAt (cell.translated (0.5f, 0.5f) / static_cast<float> (factor)));
            }

            pixels.setPixelColour (x, y, toColour (average.get()));
        }
    }

    return image;
}

juce::Image supersample (int width, int height, const std::function<void (juce::Graphics&)>& paint, int factor)
{
    const auto scale = static_cast<float> (factor);
    juce::Image fine (juce::Image::ARGB, width * factor, height * factor, true, juce::SoftwareImageType());

    {
        juce::Graphics g (fine);
        g.addTransform (juce::AffineTransform::scale (scale));
        paint (g);
    }

    const juce::Image::BitmapData pixels (fine, juce::Image::BitmapData::readOnly);
    const auto finePixel = [&] (Point p) { return pixelAt (pixels, p * scale); };
    return shade (width, height, finePixel, factor);
}

juce::Image blurred (const juce::Image& image, float deviation)
{
    // A Gaussian separates into rows and columns: at a deviation of 4, two passes take 50 samples
    // a pixel instead of 625.
    return blurredAlong (blurredAlong (image, { 1, 0 }, deviation), { 0, 1 }, deviation);
}

float noise (Point p, juce::uint32 seed)
{
    // Rounding down, unlike a cast, puts -0.3 in the cell from -1 to 0, so cells stay continuous
    // across zero.
    const Point corner (std::floor (p.x), std::floor (p.y));
    const auto cell = corner.toInt();

    const auto alongRow = [&] (int y)
    { return std::lerp (hash (cell.x, y, seed), hash (cell.x + 1, y, seed), smoothStep (0, 1, p.x - corner.x)); };

    return std::lerp (alongRow (cell.y), alongRow (cell.y + 1), smoothStep (0, 1, p.y - corner.y));
}

void addGrain (juce::Image& image, float depth, juce::uint32 seed)
{
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readWrite);

    for (int y = 0; y < pixels.height; ++y)
    {
        for (int x = 0; x < pixels.width; ++x)
        {
            const Sample old = pixels.getPixelColour (x, y);
            // Scaled by alpha because the channels are premultiplied. toColour divides it out
            // again, so translucent pixels shift as far as opaque ones.
            const auto grain = depth * hash (x, y, seed) * old.alpha;
            pixels.setPixelColour (x, y,
                                   toColour ({ old.red + grain, old.green + grain, old.blue + grain, old.alpha }));
        }
    }
}

float smoothStep (float from, float to, float value)
{
    // When from is the greater, both differences change sign: from 24 to 4.8, a value of 14.4
    // gives -9.6 / -19.2 = 0.5. The two must differ.
    const auto t = juce::jlimit (0.0f, 1.0f, (value - from) / (to - from));
    return t * t * (3.0f - 2.0f * t);
}

float bell (float distance, float width)
{
    return std::exp (-juce::square (distance / width));
}

float distanceTo (juce::Rectangle<float> box, float cornerSize, Point p)
{
    // Both are measured from the box shrunk by cornerSize. For a 10 by 10 box around the origin
    // with corners of 2, the point (6, 7) gives 3 and 4, so 5 - 2 = 3 outside; the centre gives -3
    // - 2 = -5.
    const auto x = std::abs (p.x - box.getCentreX()) - box.getWidth() / 2 + cornerSize;
    const auto y = std::abs (p.y - box.getCentreY()) - box.getHeight() / 2 + cornerSize;
    return std::hypot (std::max (x, 0.0f), std::max (y, 0.0f)) + std::min (std::max (x, y), 0.0f) - cornerSize;
}

void writeFile (const juce::File& file, const juce::MemoryOutputStream& contents)
{
    // The order matters: empty contents are refused before the folder is made or an existing file
    // is replaced.
    if (contents.getDataSize() == 0 || file.getParentDirectory().createDirectory().failed()
        || ! file.replaceWithData (contents.getData(), contents.getDataSize()))
        throw std::runtime_error ("cannot write " + file.getFullPathName().toStdString());
}

void writePng (const juce::File& file, const juce::Image& image)
{
    juce::MemoryOutputStream png;

    if (! juce::PNGImageFormat().writeImageToStream (image, png))
        throw std::runtime_error ("cannot encode " + file.getFileName().toStdString());

    writeFile (file, png);
}
} // namespace orv::artwork
