/*
 * Recounts the soloed instances after a delivered solo write or a departure, and calls the
 * listeners only when the answer flips.
 */
#include "core/instances/SoloManager.h"

namespace orv
{
SoloManager::SoloManager (SortedPluginInstanceList& registryToFollow)
    : AsyncParameterListener ({ parameters::solo }),
      registry (registryToFollow)
{
    registry.addListener (*this);
}

SoloManager::~SoloManager()
{
    registry.removeListener (*this);
}

void SoloManager::instanceAdded (PluginInstance* instance)
{
    listenTo (instance->getParameterStore());
}

void SoloManager::instanceRemoved (PluginInstance* instance)
{
    stopListeningTo (instance->getParameterStore());
    // A departure writes no parameter, so the recount is made here; the registry has already
    // dropped the instance.
    handleAsyncParameterChange();
}

void SoloManager::handleAsyncParameterChange()
{
    const auto isSoloed = [] (auto& instance) { return instance->getParameterStore().getBool (parameters::solo); };
    const auto any = std::ranges::any_of (registry.getInstances(), isSoloed);

    if (std::exchange (anySoloed, any) != any)
        listeners.call ([] (Listener& listener) { listener.soloStateChanged(); });
}
} // namespace orv
