/*
 * Loads the interface pictures and the typeface on first use, and hands out copies of the handles
 * to them. One instance holds them all, and a single mutex guards its creation, use and deletion.
 * Requests for images and fonts go through use(), which builds the instance if there is none. A
 * release or JUCE's shutdown deletes it, and the next request builds a new one.
 */
#include "core/Resources.h"
#include "ui/look/OrvLookAndFeel.h"

#include <array>
#include <mutex>

namespace orv
{
namespace
{
// In the order of InterfaceImage.
constexpr std::array imageNames { "background_png",
                                  "button_png",
                                  "buttonPressed_png",
                                  "buttonLarge_png",
                                  "onSymbol_png",
                                  "offSymbol_png",
                                  "toggleButtonOff_png",
                                  "toggleButtonOn_png",
                                  "horizontalFaderBackground_png",
                                  "horizontalFaderThumb_png",
                                  "verticalFaderBackground_png",
                                  "verticalFaderThumb_png",
                                  "knob_png",
                                  "knobLight_png" };

// Catches a name that was left out, not one in the wrong place. If an enumerator is added after
// knobLight, it has to take its place here.
static_assert (imageNames.size() == static_cast<size_t> (InterfaceImage::knobLight) + 1);

/** Moves the tops and feet of small letters onto whole pixels, which a plain CustomTypeface leaves blurred. */
class CrispTypeface final : public juce::CustomTypeface
{
public:
    using CustomTypeface::CustomTypeface;

    juce::EdgeTable* getEdgeTableForGlyph (int glyph, const juce::AffineTransform& transform, float height) override
    {
        // The qualified name goes past CustomTypeface's version to the one in Typeface, and cannot
        // call back into this override.
        return Typeface::getEdgeTableForGlyph (glyph, transform, height);
    }
};

juce::Typeface::Ptr readTypeface()
{
    const auto bytes = findResource ("RobotoCondensed_typeface");
    // Reads the resource in place, without copying it. The typeface is built from the stream in
    // its constructor, so the stream need not outlive this function.
    juce::MemoryInputStream stream (bytes.data(), bytes.size(), false);
    return new CrispTypeface (stream);
}

/** Goes with the last instance, or else when JUCE shuts down: statics are destroyed too late for an image. */
class SharedResources final : private juce::DeletedAtShutdown
{
public:
    /** Calls the function with the resources, loaded if need be, while no other thread can release them. */
    template <typename Function>
    static auto use (Function&& function)
    {
        const std::scoped_lock lock (mutex);

        if (instance == nullptr)
            instance = new SharedResources();

        // Returned by value, so the copy is made while the lock is still held.
        return function (*instance);
    }

    static void release()
    {
        const std::scoped_lock lock (mutex);
        // The destructor clears the pointer, so a second release deletes null and does nothing.
        delete instance;
    }

    std::array<juce::Image, imageNames.size()> images;
    juce::Typeface::Ptr typeface = readTypeface();

private:
    SharedResources()
    {
        for (size_t i = 0; i < images.size(); ++i)
        {
            const auto bytes = findResource (imageNames[i]);
            // Data that cannot be decoded leaves an invalid image in this place, and the others
            // still load.
            images[i] = juce::ImageFileFormat::loadFrom (bytes.data(), bytes.size());
        }
    }

    ~SharedResources() override
    {
        // Locks for itself because JUCE's shutdown deletes the object without going through
        // release().
        const std::scoped_lock lock (mutex);
        instance = nullptr;
    }

    // Recursive because release() holds it while the destructor locks it again on the same thread.
    static inline std::recursive_mutex mutex;
    static inline SharedResources* instance = nullptr;
};
} // namespace

void OrvLookAndFeel::loadSharedResources()
{
    // The empty function is enough, as use() loads whatever is missing before calling it.
    SharedResources::use ([] (SharedResources&) {});
}

void OrvLookAndFeel::loadEmbeddedTypeface()
{
    SharedResources::use ([] (SharedResources& shared) { shared.typeface = readTypeface(); });
}

void OrvLookAndFeel::releaseSharedResources()
{
    SharedResources::release();
}

juce::Image OrvLookAndFeel::getImage (InterfaceImage image)
{
    // The copy shares its pixels with the stored image, so painting into it would change the
    // picture for all editors.
    return SharedResources::use ([=] (SharedResources& shared) { return shared.images[static_cast<size_t> (image)]; });
}

juce::Font OrvLookAndFeel::getDefaultFont()
{
    return fonts::standard();
}

juce::Font fonts::ofHeight (float height)
{
    // Only the typeface's reference is copied under the lock. It keeps the typeface alive for the
    // font even if the resources are released meanwhile.
    const auto typeface = SharedResources::use ([] (SharedResources& shared) { return shared.typeface; });
    return juce::Font (typeface).withHeight (height);
}
} // namespace orv
