#pragma once

#include "core/instances/InstanceListView.h"

namespace orv
{
/** The instance that one editor is editing. There always is one: the editor's own, if no other. Message thread. */
class PluginInstanceSelection final : private PluginInstanceDatabase::Listener
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void selectedInstanceChanged() = 0;
    };

    PluginInstanceSelection (InstanceListView&, PluginInstance& defaultInstance);
    ~PluginInstanceSelection() override;

    InstanceListView& getList() const { return list; }
    PluginInstance& getSelectedInstance() const { return *selected; }

    /** An instance that is not listed selects the editor's own. */
    void setSelectedInstance (PluginInstance*);

    void addListener (Listener& listener) { listeners.add (listener); }
    void removeListener (Listener& listener) { listeners.remove (listener); }

private:
    void instanceRemoved (PluginInstance*) override;

    InstanceListView& list;
    PluginInstance& defaultInstance;
    PluginInstance* selected = &defaultInstance;
    OrderedListeners<Listener> listeners;
};
} // namespace orv
