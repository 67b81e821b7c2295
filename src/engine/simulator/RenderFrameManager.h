#pragma once

#include "engine/simulator/SoundSourceManager.h"

namespace orv
{
/** What the RenderFrameManager hands its frames to. */
class RenderListener
{
public:
    virtual ~RenderListener() = default;

    virtual bool needsSilentSwap (const RenderFrame& next, const std::optional<RenderFrame>& current) const = 0;

    /** Starts the fade to silence, or back. */
    virtual void setSilenced (bool) = 0;

    /** Falls silent without a fade, unless a block is running. */
    virtual void resetWhileSilent() = 0;
    virtual bool isSilent() const = 0;

    virtual void applyFrameChange (const RenderFrame&) = 0;
    virtual void applyFrameUpdate (const RenderFrame&) = 0;
};

/** Takes the rendered frames to the audio: at once where they can be glided to, and otherwise through silence.
    Under the control lock.
*/
class RenderFrameManager
{
public:
    RenderFrameManager (SoundSourceManager&, RenderListener&);

    /** Applies the newest frame now, cutting the sound off if it has to. Between blocks. */
    void catchUp() { handOver (0); }

    const std::optional<RenderFrame>& getCurrentFrame() const { return current; }

private:
    /** One tick is enough for the fade, if the host is playing. If it is not, the fade would never end. */
    static constexpr int ticksAllowedForFade = 2;

    void handOver (int ticksAllowed);

    SoundSourceManager& source;
    RenderListener& listener;
    std::optional<RenderFrame> current, waiting;
    int ticksWaited = 0;
    ControlTimer timer { renderInterval, [this] { handOver (ticksAllowedForFade); } };
};
} // namespace orv
