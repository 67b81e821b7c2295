#include "plugin/OrvAudioProcessor.h"

/** Where every format's wrapper gets its instances. */
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return orv::OrvAudioProcessor::create().release();
}
