#pragma once

#include "engine/dsp/AudioProcessingComponent.h"

#include <atomic>

namespace orv
{
/** Fades a signal path to silence and back, and tells the control thread when the path is its own to rebuild.

    Each block calls beginBlock() and then applyFade(). While silent it must stay out of the path, and while fading
    out it must be done with the path before applyFade(). A new object is silent.
*/
class SilenceCrossFadeBypasser : public AudioProcessingComponent
{
public:
    enum class State
    {
        passing,
        silent,
        fadingOut,
        fadingIn
    };

    /** Both finish a fade at once. */
    void prepare() override;
    void reset() override;

    /** Control thread. A fade under way turns round at the gain it has reached. */
    void setSilent (bool shouldBeSilent);

    /** Control thread. Once true, the audio thread has left the path and stays out until setSilent (false). */
    bool isSilent() const { return request.load (std::memory_order_acquire) == Request::silenceGranted; }

    /** Audio thread. Picks up the request; the state holds for the whole block. */
    State beginBlock();

    /** Audio thread. Acts on the configured output channels. */
    void applyFade (juce::AudioBuffer<float>& buffer, int numSamples);

    /** Audio thread. In place of applyFade() on a block of zeros, which it would leave as they are. */
    void advanceFade (int numSamples);

private:
    // Request and answer share one atomic, so that an answer can never outlive the request it was given to.
    enum class Request
    {
        sound,
        silence,
        silenceGranted
    };

    void replaceRequest (Request expected, Request replacement);
    int getLevelAfter (int numSamples) const;

    std::atomic<Request> request = Request::silenceGranted;
    State state = State::silent;
    int fadeLength = 0;
    int level = 0; ///< The gain, in steps of 1 / fadeLength.
};
} // namespace orv
