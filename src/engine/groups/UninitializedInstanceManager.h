#pragma once

#include "core/instances/SortedPluginInstanceList.h"

namespace orv
{
/** Keeps new instances from piling up: each gets the sources of the one before it, a metre further along a path that
    winds row by row over the stage of group 1. A project that is being loaded overwrites the place afterwards.
*/
class UninitializedInstanceManager final : private PluginInstanceDatabase::Listener
{
public:
    UninitializedInstanceManager (SortedPluginInstanceList&, const ParameterStore& storeOfGroupOne);
    ~UninitializedInstanceManager() override;

private:
    static constexpr float stepMetres = 1.0f;

    void instanceAdded (PluginInstance*) override;
    void instanceRemoved (PluginInstance*) override;
    void placeNextTo (PluginInstance& newcomer, PluginInstance& neighbour);

    SortedPluginInstanceList& registry;
    const ParameterStore& groupStore;
    PluginInstance* lastAdded = nullptr;
    float sidestep = stepMetres; ///< Positive to the right.
};
} // namespace orv
