#pragma once

#include "core/instances/PluginInstance.h"

namespace orv
{
/** What the registry and an editor's view of it have in common: the news they give. */
struct PluginInstanceDatabase
{
    class Listener
    {
    public:
        virtual ~Listener() = default;

        virtual void instanceAdded (PluginInstance*) {}

        /** The instance has left the list, and lives until this returns. */
        virtual void instanceRemoved (PluginInstance*) {}

        virtual void instanceOrderChanged() {}
    };
};
} // namespace orv
