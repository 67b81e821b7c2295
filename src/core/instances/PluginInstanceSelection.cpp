/*
 * Keeps an editor's choice within the listed instances, falling back to its own when the chosen
 * one leaves the list.
 */
#include "core/instances/PluginInstanceSelection.h"

namespace orv
{
PluginInstanceSelection::PluginInstanceSelection (InstanceListView& listToUse, PluginInstance& ownInstance)
    : list (listToUse),
      defaultInstance (ownInstance)
{
    list.addListener (*this);
}

PluginInstanceSelection::~PluginInstanceSelection()
{
    list.removeListener (*this);
}

void PluginInstanceSelection::setSelectedInstance (PluginInstance* instance)
{
    const auto isListed = list.indexOf (instance) >= 0;

    if (isListed && instance == selected)
        return;

    // The fallback is reported even if it was already selected, because the early return above
    // takes listed instances only.
    selected = isListed ? instance : &defaultInstance;
    listeners.call ([] (Listener& listener) { listener.selectedInstanceChanged(); });
}

void PluginInstanceSelection::instanceRemoved (PluginInstance* instance)
{
    if (instance == selected)
        setSelectedInstance (nullptr);
}
} // namespace orv
