#pragma once

#include "engine/groups/OrvGlobalProcessor.h"
#include "ui/OrvPreferences.h"
#include "ui/OrvToolbar.h"
#include "ui/instances/OrvInstanceControlsComponent.h"
#include "ui/instances/OrvListComponent.h"
#include "ui/instances/UserInterfaceGroupManager.h"
#include "ui/look/OrvLookAndFeel.h"
#include "ui/look/ScopedDefaultLookAndFeel.h"
#include "ui/panels/OrvGlobalControlsComponent.h"
#include "ui/stage/StageComponent.h"

namespace orv
{
/** The editor. Every instance opens the same one: it lists all instances of the process, and edits the instance and
    the group that are selected in it.

    It keeps no model. What it shows is read from the parameter stores and every edit is a write to one, so any
    number of editors may be open at once. Message thread.
*/
class OrvUserInterface final : public juce::AudioProcessorEditor
{
public:
    OrvUserInterface (juce::AudioProcessor&, PluginInstance& ownInstance, OrvGlobalProcessor&);
    ~OrvUserInterface() override;

    /** The editor that a component is part of, or null. */
    static OrvUserInterface* findEditor (const juce::Component&);

    PluginInstanceSelection& getSelection() { return selection; }
    UserInterfaceGroupManager& getGroupManager() { return groupManager; }

    void togglePreferences() { preferences.toggle(); }

    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;
    void resized() override;

private:
    /** Lets the corner resize the editor in steps, between its smallest and its largest size. */
    class OrvUserInterfaceBoundsConstrainer final : public juce::ComponentBoundsConstrainer
    {
        void checkBounds (juce::Rectangle<int>& bounds, const juce::Rectangle<int>&, const juce::Rectangle<int>&, bool,
                          bool, bool, bool) override;
    };

    void restoreSize();

    OrvLookAndFeel lookAndFeel;
    ScopedDefaultLookAndFeel defaultLookAndFeel { lookAndFeel };

    InstanceListView instances;
    PluginInstanceSelection selection;
    UserInterfaceGroupManager groupManager;
    InstanceGroup& groupOne; ///< Its store remembers the size for all editors.

    OrvToolbar toolbar { groupManager };
    OrvListComponent list { selection };
    OrvGlobalControlsComponent globalControls { groupManager };
    OrvInstanceControlsComponent::Container instanceControls { selection, groupManager.getGroups() };

    StageComponent stage { selection, groupManager };
    juce::Rectangle<int> stageArea;
    OrvUserInterfaceBoundsConstrainer cornerConstrainer;
    juce::ResizableCornerComponent corner { this, &cornerConstrainer };
    OrvPreferences preferences;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrvUserInterface)
};
} // namespace orv
