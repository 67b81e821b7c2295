#pragma once

#include "engine/dsp/Handover.h"
#include "engine/dsp/OverlapAdd.h"

namespace orv
{
/** Convolves one or more channels with a short response that can change without a click. The channels go in step,
    and share the response and its morph. Silent until it has one.
*/
class FftConvolver
{
public:
    /** Also the latency. */
    static constexpr int responseLength = 128;

    /** A new response is reached in this many blocks of responseLength samples. */
    static constexpr int morphSteps = 50;

    explicit FftConvolver (int numChannels = 1);

    /** How far back the state reaches, in samples: two channels that have heard the same for this long hold the
        same, to the bit.
    */
    static constexpr int memorySamples = 3 * responseLength;

    /** The granularity is the host's block size. Keeps the response, and resets. */
    void prepare (int granularity);

    /** Empties the convolver and makes the latest response current.
        Also safe on the audio thread between blocks, beside setImpulseResponse().
    */
    void reset();

    /** Control thread. Uses the first responseLength samples. */
    void setImpulseResponse (std::span<const float> response);

    /** One channel. Input and output may be the same. */
    void process (const float* input, float* output, int numSamples);

    /** All channels, in place. */
    void process (float* const* channels, int numSamples);

    /** The first channels.size() channels, in place. The others are left as they were, and must be given another
        channel's state by copyChannel() before they are played again.
    */
    void process (std::span<float* const> channels, int numSamples);

    /** Audio thread. Gives a channel the other's state, as though it had heard the same. */
    void copyChannel (int source, int destination) { overlapAdd.copyChannel (source, destination); }

    /** While it has heard nothing but silence for longer than its response: a new response is taken, and a morph goes
        on, as in process().
    */
    void skipSilence (int numSamples);

private:
    void takeNewResponse();
    SpectrumBlend advanceMorph();
    float getShareLeft() const { return static_cast<float> (stepsLeft) / morphSteps; }

    OverlapAdd overlapAdd;
    int numChannels;
    ImpulseResponseSpectrum target, wayBack; ///< A morph starts from their sum.
    int stepsLeft = 0;
    Handover<ImpulseResponseSpectrum> requested;
};
} // namespace orv
