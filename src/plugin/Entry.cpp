#include "plugin/OrvAudioProcessor.h"
#include "plugin/WindowManagerAtoms.h"

namespace
{
// As the library is loaded, before any format's wrapper starts the message thread that opens JUCE's connection to the
// X server: later would be too late for JUCE to see the atoms.
[[maybe_unused]] const bool windowManagerAtomsMade = (orv::makeWindowManagerAtoms(), true);
} // namespace

/** Where every format's wrapper gets its instances. */
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return orv::OrvAudioProcessor::create().release();
}
