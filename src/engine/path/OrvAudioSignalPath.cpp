/*
 * Runs an instance's blocks through its stages in place in the output buffer, or skips the work
 * once the input has been silent for longer than the stages remember. The members list passes
 * preparation, reset and catching up on to the stages, while process() calls them one by one,
 * because two dry signals are captured and mixed back at different points. skipSilence() mirrors
 * that sequence, so a stage added to one belongs in the other too.
 */
#include "engine/path/OrvAudioSignalPath.h"

#include "engine/dsp/VectorOperations.h"
#include "engine/path/SilenceSkipping.h"

namespace orv
{
void StereoChannelConverter::process (juce::AudioBuffer<float>& input, juce::AudioBuffer<float>& output, int numSamples)
{
    for (int channel : { 0, 1 })
    {
        const auto* source = input.getReadPointer (getConfiguration().numInputs == 1 ? 0 : channel);

        // In place, a channel that is its own source needs no copy; a mono input still fills the
        // right channel from the left.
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
    // Applies the stored bypass states at once, without waiting for a first change.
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

void OrvAudioSignalPath::reset()
{
    members.resetAll();
    // After a reset, silence has to last its full time again before blocks are skipped.
    silentSamples = 0;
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

    // continuesSilence() is asked first because it also counts the silence, which has to go on
    // while skipping is disabled or a recording runs. A recording needs the silent blocks too, or
    // its timing would have holes.
    if (continuesSilence (output, numSamples) && silenceSkipping::isEnabled() && ! detector.isRecording())
    {
        skipSilence (output, numSamples);
        return;
    }

    // Comes before the input offset, so that it measures the input uncorrected.
    detector.process (output, output, numSamples);

    bypass.captureDry (output, numSamples);
    inputOffset.applyOffset (output, numSamples);

    // Captured after the input offset and mixed back before the output gain, so the prelisten
    // signal gets both, while the bypass signal goes round them.
    prelisten.captureDry (output, numSamples);
    roomSimulator.process (output, output, numSamples);
    prelisten.mixDry (output, numSamples);

    outputGain.applyGain (output, numSamples);
    bypass.mixDry (output, numSamples);

    levels.process (output, numSamples);
}

bool OrvAudioSignalPath::continuesSilence (const juce::AudioBuffer<float>& buffer, int numSamples)
{
    const auto isSilent = [&] (int channel) {
        return vectors::isExactlySilent ({ buffer.getReadPointer (channel), static_cast<size_t> (numSamples) });
    };

    if (! isSilent (0) || ! isSilent (1))
    {
        silentSamples = 0;
        return false;
    }

    const auto memory = getMemorySamples();
    // Leaves the present block out: with a memory of 1000 samples and blocks of 512, the count
    // runs 0, 512, 1000, and the third silent block is the first to be skipped. The cap below
    // keeps the count from overflowing. Should the memory grow, the count falls short and blocks
    // are processed again.
    const bool nothingLeft = silentSamples >= memory;
    silentSamples = std::min (silentSamples + numSamples, memory);
    return nothingLeft;
}

void OrvAudioSignalPath::skipSilence (juce::AudioBuffer<float>& output, int numSamples)
{
    bypass.skipCapture();
    inputOffset.skipSilence (numSamples);
    prelisten.skipCapture();
    roomSimulator.skipSilence (numSamples);
    prelisten.skipMix (numSamples);
    outputGain.skipSilence (numSamples);
    bypass.skipMix (numSamples);

    for (int channel : { 0, 1 })
        output.clear (channel, 0, numSamples);

    // The meters receive the zeros as well, just as they would from process().
    levels.process (output, numSamples);
    silenceSkipping::countSkippedBlock();
}

int OrvAudioSignalPath::getMemorySamples() const
{
    // The stages follow one another, so their memories add up. The output gain only scales samples
    // and contributes none.
    return bypass.getMemorySamples() + inputOffset.getMemorySamples() + prelisten.getMemorySamples()
           + roomSimulator.getMemorySamples();
}
} // namespace orv
