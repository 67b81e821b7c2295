/*
 * Finds the reflections that join sources and capsules, by drawing a straight line from the source
 * to each mirror image of a capsule. renderReflectionPaths() goes through the routing, lets
 * isPathVisible() drop the lines that miss a wall, and has measurePath() measure the rest. It
 * reads the shared state and changes nothing in it.
 */
#include "engine/room/RoomRenderer.h"

namespace orv
{
namespace
{
constexpr float shortestLegMetres = 0.01f;

/** Two points closer than this differ by rounding alone, and there is no direction from one to the other. */
constexpr float samePlaceMetres = 1.0e-6f;

// A mirrored capsule unfolds the path, so the straight distance is the length of the whole
// reflected way. The two dot products compare that line with where the source and the image point.
ReflectionPath measurePath (const SoundSource& source, const ImageReceiver& image)
{
    const auto line = image.position - source.position;
    const auto distance = line.getLength();

    if (distance < samePlaceMetres)
        return { .distance = distance, .surfaces = image.surfaces };

    const auto direction = line.normalised();
    return { distance, source.direction.dot (direction), -image.direction.dot (direction), image.surfaces };
}
} // namespace

bool RoomRenderer::isPathVisible (const ImageSourceTree& tree, Vector3d source, const ImageReceiver& image)
{
    const auto line = image.position - source;
    const auto length = line.getLength();

    if (length < samePlaceMetres)
        return image.getOrder() == 0;

    const Ray ray { source, line.normalised() };
    const auto* node = &tree.getRoot();
    auto previousHit = 0.0f;

    for (const auto surface : image.surfaces)
    {
        const auto hit = node->geometry.getSurface (surface).intersectRay (ray);

        // A surface must be met before the image and at least a centimetre after the last one.
        // After a hit at 3 m, one at 3.005 m fails.
        if (! hit || *hit > length || *hit < previousHit + shortestLegMetres)
            return false;

        previousHit = *hit;
        node = node->findChild (surface);
    }

    return true;
}

std::vector<SourceCapsulePaths> RoomRenderer::renderReflectionPaths (const RoomRenderState& state,
                                                                     const SoundSourceSetup& sources,
                                                                     const RoomSimulatorRouting& routing,
                                                                     int maximumOrder)
{
    const auto& capsules = state.getMicrophoneSetup().capsules;
    jassert (routing.isCompatible (capsules, sources.sources));

    const auto stage = state.getRoom().getStageDimensions();
    std::vector<SourceCapsulePaths> result;
    result.reserve (routing.matrix.size());

    for (const auto& entry : routing.matrix)
    {
        const auto source = sources.getSourceInWorld (entry.source, stage);
        std::vector<ReflectionPath> paths;

        for (const auto& image : state.getReceivers (entry.capsule))
        {
            // Stopping here relies on the images being sorted by ascending order.
            if (maximumOrder >= 0 && image.getOrder() > maximumOrder)
                break;

            if (isPathVisible (state.getTree(), source.position, image))
                paths.push_back (measurePath (source, image));
        }

        // Added even when no path is visible, since results are matched to the matrix by index.
        result.push_back ({ source, capsules[size_t (entry.capsule)], std::move (paths) });
    }

    return result;
}
} // namespace orv
