#pragma once

#include "core/instances/PluginInstanceSelection.h"

namespace orv
{
/** A row for every instance of the process. The selected row is the editor's selected instance, whichever of the two
    changes, and a row that is dropped elsewhere moves its instance there in every editor.
*/
class OrvInstanceListComponent final : public juce::ListBox,
                                       public juce::DragAndDropTarget,
                                       private juce::ListBoxModel,
                                       private PluginInstanceDatabase::Listener,
                                       private PluginInstanceSelection::Listener
{
public:
    explicit OrvInstanceListComponent (PluginInstanceSelection&);
    ~OrvInstanceListComponent() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    /** The list's own keys, except an arrow key with a modifier, which is left to the host. */
    bool keyPressed (const juce::KeyPress&) override;

    bool isInterestedInDragSource (const SourceDetails&) override;
    void itemDropped (const SourceDetails&) override;

private:
    int getNumRows() override { return instances.getNumPluginInstances(); }
    void paintListBoxItem (int row, juce::Graphics&, int width, int height, bool isSelected) override;
    juce::Component* refreshComponentForRow (int row, bool isSelected, juce::Component* existing) override;
    void selectedRowsChanged (int row) override;
    void returnKeyPressed (int row) override;

    void instanceAdded (PluginInstance*) override { showInstances(); }
    void instanceRemoved (PluginInstance*) override { showInstances(); }
    void instanceOrderChanged() override { showInstances(); }
    void selectedInstanceChanged() override { showInstances(); }

    void showInstances();
    int getPositionForInsertionAt (int row) const;

    PluginInstanceSelection& selection;
    InstanceListView& instances = selection.getList();
    bool isShowingInstances = false; ///< While set, it is not the user who changes the selected row.
};
} // namespace orv
