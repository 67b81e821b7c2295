/*
 * Runs a save as a chain of asynchronous steps: open() shows the file chooser, whose callback
 * hands the choice to fileChosen(), which either writes at once or puts an overwrite question in
 * between. Both routes end in save(), the one place that writes and reports an error. The chooser
 * and the question are members because they must outlive the call that showed them.
 */
#include "ui/presets/PresetSaveDialog.h"

#include "core/settings/OrvGlobalSettings.h"
#include "ui/widgets/Alerts.h"

namespace orv
{
namespace
{
#if JUCE_LINUX
// JUCE would start a helper program, and change the host's working directory for it.
constexpr bool useSystemDialog = false;
#else
constexpr bool useSystemDialog = true;
#endif
} // namespace

void PresetSaveDialog::open()
{
    const auto folder = getStartFolder();
    folder.createDirectory(); // If this fails, the user can still save somewhere else.

    // The chooser does not warn of overwriting: it would judge by the name as typed, without the extension.
    chooser = std::make_unique<juce::FileChooser> ("Save as ...", folder, juce::String ("*.") + PresetFile::extension,
                                                   useSystemDialog);
    chooser->launchAsync (juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles,
                          [this] (const juce::FileChooser& finished) { fileChosen (finished.getResult()); });
}

juce::File PresetSaveDialog::getStartFolder() const
{
    const auto presets = OrvGlobalSettings::getPresetsFolder();
    const auto current = PresetManager::toFile (instance.getParameterStore().getString (parameters::preset));
    // A current preset that was deleted, or that lies outside the presets folder, does not count,
    // and the chooser starts at the presets folder itself.
    return current.existsAsFile() && current.isAChildOf (presets) ? current.getParentDirectory() : presets;
}

void PresetSaveDialog::fileChosen (const juce::File& chosen)
{
    // The chooser returns an empty File when the user cancels.
    if (chosen == juce::File())
        return;

    // The extension is settled first, so that the check looks at the very file that would be
    // written.
    if (const auto target = PresetFile::withPresetExtension (chosen); target.existsAsFile())
        askBeforeOverwriting (target);
    else
        save (target);
}

void PresetSaveDialog::askBeforeOverwriting (const juce::File& target)
{
    constexpr int cancel = 0, overwrite = 1;

    question = std::make_unique<juce::AlertWindow> (
        "Overwrite the preset?", target.getFileName().quoted() + " already exists in this folder.",
        juce::MessageBoxIconType::NoIcon, owner.findParentComponentOfClass<juce::AudioProcessorEditor>());
    question->addButton ("Overwrite", overwrite);
    question->addButton ("Cancel", cancel, juce::KeyPress (juce::KeyPress::escapeKey));

    const auto onAnswer =
        [this, target, asked = juce::Component::SafePointer<juce::AlertWindow> (question.get())] (int answer)
    {
        // The window may have gone together with this object, so no member may be touched before
        // this check.
        if (asked == nullptr)
            return;

        // enterModalState() was not asked to delete the window, so it still belongs to the pointer
        // and is closed here, before a save can show an alert.
        question.reset();

        if (answer == overwrite)
            save (target);
    };

    question->enterModalState (true, juce::ModalCallbackFunction::create (onAnswer));
}

void PresetSaveDialog::save (const juce::File& target)
{
    if (const auto error = instance.getPresetManager().savePreset (target); error.isNotEmpty())
        showAlert (owner, "The preset was not saved", error + "\n\n" + target.getFullPathName());
}
} // namespace orv
