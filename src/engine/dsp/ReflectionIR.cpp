/*
 * Turns a stored pair of WAV responses into a morph table for one sample rate. create() looks in a
 * process-wide cache, and its loader decodes both files, resamples them and builds the table.
 * Resampling keeps the timing by running off the interpolator's latency first, and keeps the gain
 * by scaling with the rate ratio.
 */
#include "engine/dsp/ReflectionIR.h"

#include "core/Resources.h"
#include "engine/dsp/SharedCache.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <string>
#include <tuple>

namespace orv
{
namespace
{
std::vector<float> decode (std::string_view resourceName)
{
    const auto bytes = findResource (juce::String (resourceName.data(), resourceName.size()));
    // The stream reads the resource's bytes in place, without a copy, and the reader takes over
    // the stream, which is also deleted if no reader can be made.
    const std::unique_ptr<juce::AudioFormatReader> reader (
        juce::WavAudioFormat().createReaderFor (new juce::MemoryInputStream (bytes.data(), bytes.size(), false), true));

    constexpr int length = ReflectionIR::getLength (ReflectionIR::storedSampleRate);
    std::vector<float> samples (length);
    float* channel = samples.data();

    // The samples start as zeros, so without a reader the result is 512 samples of silence.
    if (reader != nullptr)
        reader->read (&channel, 1, 0, length);

    return samples;
}
} // namespace

std::shared_ptr<const ImpulseResponseMorphTable> ReflectionIR::create (int sampleRate) const
{
    static SharedCache<std::tuple<std::string, std::string, int, int>, ImpulseResponseMorphTable> cache;

    const auto load = [&]
    {
        return std::make_shared<ImpulseResponseMorphTable> (resample (decode (responseA), sampleRate),
                                                            resample (decode (responseB), sampleRate),
                                                            getLength (sampleRate), numVariants);
    };

    // The key owns its strings, since the cache outlives this object and its views. The variant
    // count and the rate belong to it because the table depends on both.
    return cache.get ({ std::string (responseA), std::string (responseB), numVariants, sampleRate }, load);
}

std::vector<float> ReflectionIR::resample (std::span<const float> stored, int sampleRate)
{
    jassert (sampleRate > 0);

    if (sampleRate == storedSampleRate)
        return { stored.begin(), stored.end() };

    const double ratio = static_cast<double> (storedSampleRate) / sampleRate;
    // At 44100 Hz the ratio is about 1.088, so 512 stored samples give 470 + 2 = 472 of the 512
    // allowed. At 96000 Hz the limit of 1024 applies.
    const int length = std::min (getLength (sampleRate), static_cast<int> (std::ssize (stored) / ratio) + 2);
    const int latency = static_cast<int> (juce::LagrangeInterpolator::getBaseLatency());

    // The interpolator reads as far as the output takes it, wherever the response ends.
    std::vector<float> padded (stored.begin(), stored.end());
    padded.resize (static_cast<std::size_t> (std::ceil (length * ratio) + latency + 1));

    // What comes out during its latency is written over.
    std::vector<float> resampled (static_cast<std::size_t> (length));
    juce::LagrangeInterpolator interpolator;
    // At ratio 1 this consumes the first input samples to fill the interpolator's history. The
    // second call goes on from there, so its first output lines up with the first stored sample.
    const int numUsed = interpolator.process (1.0, padded.data(), resampled.data(), latency);
    interpolator.process (ratio, padded.data() + numUsed, resampled.data(), length);

    // A convolution sums over samples: twice as many of them would double its gain.
    juce::FloatVectorOperations::multiply (resampled.data(), static_cast<float> (ratio), length);
    // Fills up with silence to the length that the table and the convolver's latency are based on.
    resampled.resize (static_cast<std::size_t> (getLength (sampleRate)));
    return resampled;
}
} // namespace orv
