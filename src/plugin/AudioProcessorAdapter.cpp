/*
 * Connects the host's calls to the signal path. Rate, channels and block size are gathered into
 * one desired configuration, which is prepared at once in prepareToPlay() and asynchronously when
 * channels or block size change later. Each block is remembered before it is processed in place,
 * so that bypass can play the earlier input while the signal path runs on unheard.
 */
#include "plugin/AudioProcessorAdapter.h"

namespace orv
{
namespace
{
constexpr double highestSampleRate = 1'536'000.0;

std::span<float> getChannel (juce::AudioBuffer<float>& buffer, int channel)
{
    return { buffer.getWritePointer (channel), static_cast<size_t> (buffer.getNumSamples()) };
}
} // namespace

AudioProcessorAdapter::AudioProcessorAdapter()
    : juce::AudioProcessor (BusesProperties()
                                .withInput ("Input", juce::AudioChannelSet::stereo())
                                .withOutput ("Output", juce::AudioChannelSet::stereo()))
{
}

bool AudioProcessorAdapter::isBusesLayoutSupported (const BusesLayout& layout) const
{
    const auto input = layout.getMainInputChannelSet();

    return layout.getMainOutputChannelSet() == juce::AudioChannelSet::stereo()
           && (input == juce::AudioChannelSet::mono() || input == juce::AudioChannelSet::stereo());
}

PlaybackConfiguration AudioProcessorAdapter::updateDesiredConfiguration (std::optional<int> sampleRate, int blockSize)
{
    // Guards the wish itself, since hosts may call in from the audio thread and from others.
    const juce::ScopedLock scope (desiredLock);

    // The block size only grows: after 512, a wish for 256 leaves it at 512. Without a rate the
    // last one stays.
    return desired = { .sampleRate = sampleRate.value_or (desired.sampleRate),
                       .numInputs = getTotalNumInputChannels(),
                       .numOutputs = getTotalNumOutputChannels(),
                       .blockSize = std::max (blockSize, desired.blockSize) };
}

void AudioProcessorAdapter::initialiseAsync (int blockSize)
{
    if (const auto configuration = updateDesiredConfiguration (std::nullopt, blockSize); configuration.isValid())
        signalPath.initialiseAsync (configuration);
}

void AudioProcessorAdapter::prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock)
{
    // A rate that is zero, negative, too high or not a number becomes 0. A fraction is cut off, so
    // 44100.5 gives 44100.
    const auto wholeRate = sampleRate > 0.0 && sampleRate <= highestSampleRate ? static_cast<int> (sampleRate) : 0;
    signalPath.initialise (updateDesiredConfiguration (wholeRate, maximumExpectedSamplesPerBlock));
    forgetRecentInput();
}

void AudioProcessorAdapter::releaseResources()
{
    signalPath.reset();
    forgetRecentInput();
}

void AudioProcessorAdapter::reset()
{
    // All that a VST3 host may say between two bounces. It may say it on the audio thread, so the work is left to them.
    signalPath.startAfreshOffline();
    forgetRecentInput();
}

void AudioProcessorAdapter::forgetRecentInput()
{
    // The host's audio callback runs under this lock, so the histories are not cleared in the
    // middle of a block.
    const juce::ScopedLock scope (getCallbackLock());
    recentInput = {};
}

void AudioProcessorAdapter::numChannelsChanged()
{
    // A block size of 0 asks for no change, as the larger size wins.
    initialiseAsync (0);
}

void AudioProcessorAdapter::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    if (buffer.getNumSamples() == 0 || buffer.getNumChannels() < numOutputs)
        return;

    const juce::ScopedNoDenormals noDenormals;
    // Remembered first, because processing overwrites the buffer with the output. A mono input
    // fills both histories from channel 0, as channel 1 is then no input.
    recentInput[0].remember (getChannel (buffer, 0));
    recentInput[1].remember (getChannel (buffer, getTotalNumInputChannels() > 1 ? 1 : 0));

    if (isNonRealtime())
        signalPath.processOffline (buffer);
    else if (buffer.getNumSamples() <= signalPath.getConfiguration().blockSize)
        signalPath.process (buffer);
    else
        initialiseAsync (buffer.getNumSamples()); // This block passes as it came: preparing is not for this thread.
}

void AudioProcessorAdapter::processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    if (buffer.getNumChannels() < numOutputs)
        return;

    // The path plays on unheard. Stopped, it would come back with the reflections of the moment it was bypassed in.
    for (int start = 0; start < buffer.getNumSamples(); start += InputHistory::length)
    {
        // No piece is longer than the history, which therefore has enough old samples to fill it.
        // If the history held 1000, a block of 2500 would go through as 1000, 1000 and 500.
        const auto length = std::min (InputHistory::length, buffer.getNumSamples() - start);
        // Refers to the host's own samples, so what is copied into it below is what the host gets.
        juce::AudioBuffer<float> piece (buffer.getArrayOfWritePointers(), numOutputs, start, length);

        // Copied before processBlock(), which adds this piece to the histories and so moves them
        // on. The copy then replaces what the signal path has played.
        const auto due = recentInput;
        processBlock (piece, midi);

        for (int channel = 0; const auto& history : due)
            piece.copyFrom (channel++, 0, history.getOldest(), length);
    }
}
} // namespace orv
