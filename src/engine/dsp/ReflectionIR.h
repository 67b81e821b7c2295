#pragma once

#include "engine/dsp/ImpulseResponseMorphTable.h"

#include <string_view>

namespace orv
{
/** A stored pair of responses: two mono WAV files at 48 kHz, by their names as resources ("Diffusor_IR1_wav"). */
struct ReflectionIR
{
    static constexpr int storedSampleRate = 48000;

    std::string_view responseA, responseB;
    int numVariants = 100;

    /** The pair at this rate, for a ReflectionConvolver. Decoded once for all who use it; a response that cannot be
        read is silent. Any thread but the audio thread.
    */
    std::shared_ptr<const ImpulseResponseMorphTable> create (int sampleRate) const;

    /** The length of the responses at this rate, which is also their convolver's latency. */
    static constexpr int getLength (int sampleRate)
    {
        return sampleRate <= 48000 ? 512 : sampleRate <= 96000 ? 1024 : 2048;
    }

    /** A stored response at another rate, with the same gain and the same timing. */
    static std::vector<float> resample (std::span<const float> stored, int sampleRate);
};
} // namespace orv
