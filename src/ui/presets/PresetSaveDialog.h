#pragma once

#include "core/instances/PluginInstance.h"

namespace orv
{
/** "SAVE AS": asks for a file, asks again before overwriting one, saves, and says so if that fails.

    Nothing here blocks. Deleting the object closes whichever question is open, and nothing is saved.
*/
class PresetSaveDialog
{
public:
    PresetSaveDialog (PluginInstance& instanceToSave, juce::Component& ownerToUse)
        : instance (instanceToSave),
          owner (ownerToUse)
    {
    }

    void open();

private:
    juce::File getStartFolder() const;
    void fileChosen (const juce::File&);
    void askBeforeOverwriting (const juce::File&);
    void save (const juce::File&);

    PluginInstance& instance;
    juce::Component& owner;
    std::unique_ptr<juce::FileChooser> chooser;
    std::unique_ptr<juce::AlertWindow> question;
};
} // namespace orv
