#pragma once

#include "engine/room/MicrophoneCapsule.h"
#include "engine/room/RoomGeometry.h"
#include "engine/room/SurfaceChain.h"

namespace orv
{
/** A mirror image of a capsule: where a reflected sound would arrive if it went straight on through the surfaces. */
struct ImageReceiver
{
    Vector3d position;
    Vector3d direction;
    SurfaceChain surfaces;

    int getOrder() const { return surfaces.order; }
};

/** A room and its mirror images up to maximumReflectionOrder. Each child is its parent mirrored across one of the
    parent's surfaces; images that no sound can reach are left out.
*/
class ImageSourceTree
{
public:
    struct Node
    {
        RoomGeometry geometry; ///< As it lies in this image. Empty at the highest order, where nothing is reflected.
        Matrix4x4 reflectionMatrix; ///< From the real room into this image.
        SurfaceChain surfaces;
        std::vector<Node> children; ///< By ascending surface index.

        /** The image across one of this node's surfaces, if there is one. */
        const Node* findChild (int surface) const;
    };

    static ImageSourceTree build (RoomGeometry);

    const Node& getRoot() const { return root; }

    /** The root included. */
    int getNumNodes() const { return numNodes; }

    /** For a capsule in stage coordinates: itself, then its images by ascending order. */
    std::vector<ImageReceiver> createReceivers (const MicrophoneCapsule&) const;

private:
    void expand (Node&);
    bool isValidImage (const Node&) const;

    Node root;
    int numNodes = 1;
};
} // namespace orv
