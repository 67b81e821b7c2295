#include "engine/room/ImageSourceTree.h"

namespace orv
{
const ImageSourceTree::Node* ImageSourceTree::Node::findChild (int surface) const
{
    const auto found = std::ranges::find (children, surfaces.followedBy (surface), &Node::surfaces);
    return found != children.end() ? &*found : nullptr;
}

ImageSourceTree ImageSourceTree::build (RoomGeometry geometry)
{
    ImageSourceTree tree;
    tree.root.geometry = std::move (geometry);
    tree.expand (tree.root);
    return tree;
}

void ImageSourceTree::expand (Node& node)
{
    if (node.surfaces.order == maximumReflectionOrder)
    {
        node.geometry = {};
        return;
    }

    for (int i = 0; i < node.geometry.getNumSurfaces(); ++i)
    {
        const auto mirror = node.geometry.getSurface (i).getReflectionMatrix();
        Node child { node.geometry, node.reflectionMatrix.followedBy (mirror), node.surfaces.followedBy (i), {} };
        child.geometry.transform (mirror);

        if (isValidImage (child))
        {
            ++numNodes;
            expand (node.children.emplace_back (std::move (child)));
        }
    }
}

bool ImageSourceTree::isValidImage (const Node& node) const
{
    static_assert (maximumReflectionOrder == 2, "A longer chain must be tested against each of its earlier surfaces");

    if (node.surfaces.order == 1)
        return true;

    // Sound that has gone through the first surface stays behind it. The mirror straight back touches that surface,
    // so it is ruled out by its index: the side test would leave it to rounding.
    const auto [first, second] = node.surfaces.indices;
    return first != second && ! node.geometry.isInFrontOf (root.geometry.getSurface (first));
}

std::vector<ImageReceiver> ImageSourceTree::createReceivers (const MicrophoneCapsule& capsule) const
{
    std::vector<ImageReceiver> receivers;
    receivers.reserve (size_t (numNodes));

    // Breadth first, which is by ascending order.
    std::vector<const Node*> queue { &root };

    for (size_t i = 0; i < queue.size(); ++i)
    {
        const auto& node = *queue[i];
        receivers.push_back ({ node.reflectionMatrix.transformPoint (capsule.position),
                               node.reflectionMatrix.transformDirection (capsule.direction), node.surfaces });

        for (const auto& child : node.children)
            queue.push_back (&child);
    }

    return receivers;
}
} // namespace orv
