#include "plugin/AudioProcessorAdapter.h"

#include "core/threads/ControlLock.h"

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

AudioProcessorAdapter::~AudioProcessorAdapter()
{
    const ScopedControlLock lock;
    instance.reset();
}

bool AudioProcessorAdapter::isBusesLayoutSupported (const BusesLayout& layout) const
{
    const auto input = layout.getMainInputChannelSet();

    return layout.getMainOutputChannelSet() == juce::AudioChannelSet::stereo()
           && (input == juce::AudioChannelSet::mono() || input == juce::AudioChannelSet::stereo());
}

PlaybackConfiguration AudioProcessorAdapter::updateDesiredConfiguration (std::optional<int> sampleRate, int blockSize)
{
    const juce::ScopedLock scope (desiredLock);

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
    const auto wholeRate = sampleRate > 0.0 && sampleRate <= highestSampleRate ? static_cast<int> (sampleRate) : 0;
    signalPath.initialise (updateDesiredConfiguration (wholeRate, maximumExpectedSamplesPerBlock));
    resetHostBypass();
}

void AudioProcessorAdapter::releaseResources()
{
    signalPath.reset();
    resetHostBypass();
}

void AudioProcessorAdapter::resetHostBypass()
{
    const juce::ScopedLock scope (getCallbackLock());
    std::ranges::for_each (hostBypass, &HostBypassDelay::reset);
}

void AudioProcessorAdapter::numChannelsChanged()
{
    initialiseAsync (0);
}

void AudioProcessorAdapter::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    if (buffer.getNumSamples() == 0 || buffer.getNumChannels() < numOutputs)
        return;

    const juce::ScopedNoDenormals noDenormals;
    hostBypass[0].remember (getChannel (buffer, 0));
    hostBypass[1].remember (getChannel (buffer, getTotalNumInputChannels() > 1 ? 1 : 0));

    if (isNonRealtime())
        signalPath.processOffline (buffer);
    else if (buffer.getNumSamples() <= signalPath.getConfiguration().blockSize)
        signalPath.process (buffer);
    else
        initialiseAsync (buffer.getNumSamples()); // This block passes as it came: preparing is not for this thread.
}

void AudioProcessorAdapter::processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    if (buffer.getNumSamples() == 0 || buffer.getNumChannels() < numOutputs)
        return;

    if (getTotalNumInputChannels() == 1)
        buffer.copyFrom (1, 0, buffer, 0, 0, buffer.getNumSamples());

    hostBypass[0].delay (getChannel (buffer, 0));
    hostBypass[1].delay (getChannel (buffer, 1));
}
} // namespace orv
