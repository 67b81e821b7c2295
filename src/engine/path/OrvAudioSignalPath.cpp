#include "engine/path/OrvAudioSignalPath.h"

namespace orv
{
void StereoChannelConverter::process (juce::AudioBuffer<float>& input, juce::AudioBuffer<float>& output, int numSamples)
{
    for (int channel : { 0, 1 })
    {
        const auto* source = input.getReadPointer (getConfiguration().numInputs == 1 ? 0 : channel);

        if (auto* destination = output.getWritePointer (channel); destination != source)
            std::copy_n (source, numSamples, destination);
    }
}

OrvAudioSignalPath::OrvAudioSignalPath (ParameterStore& storeToUse, OrvGlobalProcessor& global)
    : AsyncParameterListener ({ parameters::bypass, parameters::inputOffsetPrelisten }),
      store (storeToUse),
      roomSimulator (store, global.getInstanceGroups()),
      outputGain (store, global)
{
    for (auto* member : std::initializer_list<AudioProcessingComponent*> {
             &channelConverter, &bypass, &inputOffset, &detector, &prelisten, &roomSimulator, &outputGain })
        members.add (*member);

    listenTo (store);
    handleAsyncParameterChange();
    store.getMeteringRegistry().addBroadcaster (levels);
}

OrvAudioSignalPath::~OrvAudioSignalPath()
{
    store.getMeteringRegistry().removeBroadcaster (levels);
}

void OrvAudioSignalPath::prepare()
{
    members.setConfigurationAll (getConfiguration());
    members.prepareAll();
}

void OrvAudioSignalPath::catchUp()
{
    deliverPendingChange();
    members.catchUpAll();
}

void OrvAudioSignalPath::handleAsyncParameterChange()
{
    bypass.setBypassed (store.getBool (parameters::bypass));
    prelisten.setBypassed (store.getBool (parameters::inputOffsetPrelisten));
}

void OrvAudioSignalPath::process (juce::AudioBuffer<float>& input, juce::AudioBuffer<float>& output, int numSamples)
{
    channelConverter.process (input, output, numSamples);
    detector.process (output, output, numSamples);

    bypass.captureDry (output, numSamples);
    inputOffset.applyOffset (output, numSamples);

    prelisten.captureDry (output, numSamples);
    roomSimulator.process (output, output, numSamples);
    prelisten.mixDry (output, numSamples);

    outputGain.applyGain (output, numSamples);
    bypass.mixDry (output, numSamples);

    levels.process (output, numSamples);
}
} // namespace orv
