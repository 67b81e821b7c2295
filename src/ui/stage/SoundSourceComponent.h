#pragma once

#include "core/instances/PluginInstance.h"
#include "core/parameters/AsyncParameterListener.h"
#include "engine/room/SoundSourceSetup.h"
#include "ui/stage/StageControl.h"

namespace orv
{
/** An instance on the stage: its loudspeakers, with its name behind them in its colour. */
class SoundSourceComponent final : public StageControl
{
public:
    SoundSourceComponent (StageCanvas&, PluginInstance&);

    PluginInstance& getInstance() const { return instance; }

    /** The selected instance's source is highlighted, and comes to the front. */
    void setHighlighted (bool);
    bool isHandleHighlighted() const override { return highlighted; }

private:
    int getControlSize() const override;
    void drawControl (juce::Graphics&) const override;
    Vector3d getStagePosition() const override;
    double getStageAngle() const override { return setup.getAngle(); }
    void setStagePosition (Vector3d) override;
    void setStageDirection (Vector3d) override;

    juce::Colour getHandleColour() const override;
    void handlePressed() override;
    void directionHandleDoubleClicked() override;

    void showParameters();
    void readSetup();
    void drawLabel (juce::Graphics&) const;

    PluginInstance& instance;
    ParameterStore& store = instance.getParameterStore();
    ParameterWatcher watcher;

    SoundSourceSetup setup;
    juce::Path nameOutline;
    juce::Colour colour;
    bool bypassed = false;
    bool highlighted = false;
};
} // namespace orv
