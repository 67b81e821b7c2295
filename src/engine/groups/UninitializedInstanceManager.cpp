/*
 * Places a newly registered instance by copying the source setup of the one registered before it
 * and moving the copy one step over the stage. The registry reports additions and removals, and
 * lastAdded and sidestep carry the path from one addition to the next. An instance that arrives
 * while lastAdded is null has no neighbour and keeps its own setup.
 */
#include "engine/groups/UninitializedInstanceManager.h"

#include "engine/room/RoomRegistry.h"
#include "engine/room/SoundSourceSetup.h"

namespace orv
{
UninitializedInstanceManager::UninitializedInstanceManager (SortedPluginInstanceList& registryToFollow,
                                                            const ParameterStore& storeOfGroupOne)
    : registry (registryToFollow),
      groupStore (storeOfGroupOne)
{
    registry.addListener (*this);
}

UninitializedInstanceManager::~UninitializedInstanceManager()
{
    registry.removeListener (*this);
}

void UninitializedInstanceManager::instanceAdded (PluginInstance* instance)
{
    if (lastAdded != nullptr)
        placeNextTo (*instance, *lastAdded);

    lastAdded = instance;
}

void UninitializedInstanceManager::instanceRemoved (PluginInstance* instance)
{
    // Forgetting the neighbour keeps the next addition from reading an instance that has left.
    // Removing another instance leaves the path as it is.
    if (instance == lastAdded)
    {
        lastAdded = nullptr;
        sidestep = stepMetres;
    }
}

void UninitializedInstanceManager::placeNextTo (PluginInstance& newcomer, PluginInstance& neighbour)
{
    const auto stage = RoomRegistry::getRoomWithId (groupStore.getInt (parameters::roomId)).getStageDimensions();
    auto setup = SoundSourceSetup::fromVar (neighbour.getParameterStore().getValue (parameters::soundSourceSetup));
    const auto start = setup.getPositionClampedToStage (stage);

    // A wide pair meets the edge before its middle does, so ask the clamp whether the whole step was taken.
    const auto tryStep = [&] (float x, float y)
    {
        constexpr auto roundingMetres = 0.001f;
        setup.setPosition ({ start.x + x, start.y + y, start.z }, stage);
        const auto taken = setup.position - start;
        return std::abs (taken.x - x) < roundingMetres && std::abs (taken.y - y) < roundingMetres;
    };

    // If the clamp ends at x = 3, a source at 2.5 gets only half its step, so sidestep turns to -1
    // and the newcomer goes to x = 2.5, one metre further in y. Each try begins at start again, so
    // the half step is not kept.
    if (! tryStep (sidestep, 0.0f))
    {
        sidestep = -sidestep;

        if (! tryStep (0.0f, stepMetres))
            tryStep (0.0f, -stepMetres);
    }

    newcomer.getParameterStore().setValue (parameters::soundSourceSetup, setup.toVar());
}
} // namespace orv
