#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace orv
{
/** Shows a message with an "OK" button over the editor that the component is in, and returns at once. The alert
    does not mind if the component goes first.
*/
inline void showAlert (const juce::Component& origin, const juce::String& title, const juce::String& message)
{
    juce::AlertWindow::showMessageBoxAsync (juce::MessageBoxIconType::NoIcon, title, message, "OK",
                                            origin.findParentComponentOfClass<juce::AudioProcessorEditor>());
}
} // namespace orv
