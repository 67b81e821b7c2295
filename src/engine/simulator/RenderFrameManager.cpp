#include "engine/simulator/RenderFrameManager.h"

namespace orv
{
RenderFrameManager::RenderFrameManager (SoundSourceManager& sourceToUse, RenderListener& listenerToUse)
    : source (sourceToUse),
      listener (listenerToUse)
{
    timer.start();
}

void RenderFrameManager::handOver (int ticksAllowed)
{
    if (auto frame = source.takePendingFrame())
        waiting = std::move (frame);

    if (! waiting)
        return;

    // Once faded out, the delays hold sound from before the fade: rebuild even if the change has been taken back.
    if (ticksWaited > 0 || listener.needsSilentSwap (*waiting, current))
    {
        if (ticksWaited >= ticksAllowed)
            listener.resetWhileSilent();

        if (! listener.isSilent())
        {
            listener.setSilenced (true);
            ++ticksWaited;
            return;
        }

        listener.applyFrameChange (*waiting);
    }
    else
    {
        listener.applyFrameUpdate (*waiting);
    }

    current = std::exchange (waiting, std::nullopt);
    ticksWaited = 0;
    listener.setSilenced (false);
}
} // namespace orv
