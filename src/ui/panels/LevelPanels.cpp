/*
 * Lays out and paints the panels for the parts of an instance's sound and for its output. The
 * controls are tied to the parameter store by attachments, so the code here names, places and
 * captions them but moves no values itself. The meters are the exception: the store's metering
 * registry reports to a listener, which converts the levels and hands them to the two columns.
 */
#include "ui/panels/LevelPanels.h"

#include "ui/panels/Captions.h"

namespace orv
{
namespace
{
constexpr int margin = 2, faderTop = 28;
} // namespace

SoundPartControls::SoundPartControls (PluginInstance& instanceToShow, const char* title, bool RoomSimulatorSetup::*isOn,
                                      const ParameterDescriptor& levelParameter, const char* optionName)
    : PluginInstanceComponent (instanceToShow),
      onOffAttachment (onOff, store, parameters::roomSimulatorSetup, isOn),
      levelAttachment (level, store, levelParameter)
{
    // Kept in the component, where paint() reads it back and accessibility clients find it as
    // well.
    setTitle (title);
    addNamedChildren (*this, { { onOff, "ON" }, { level, "LEVEL" }, { option, optionName } });
}

void SoundPartControls::resized()
{
    // Sets positions alone; the controls come with their own sizes.
    level.setTopRightPosition (getWidth() - margin, faderTop);
    option.setTopLeftPosition (margin, 60);
}

void SoundPartControls::paint (juce::Graphics& g)
{
    OrvLookAndFeel::drawPanelTitle (g, getTitle(), getLocalBounds(), true);
    // The caption follows the button. Its area runs past the panel's right edge, which does no
    // harm to left-aligned text.
    drawCaption (g, option, fonts::caption(), { option.getRight() + 4, option.getY() + 1, getWidth(), 20 },
                 juce::Justification::centredLeft);
    OrvLookAndFeel::drawModuleBevel (g, getLocalBounds());
}

DirectSignalControls::DirectSignalControls (PluginInstance& instanceToShow)
    : SoundPartControls (instanceToShow, "DIRECT SIGNAL", &RoomSimulatorSetup::directSignalOn,
                         parameters::directSignalLevel, "POSITION")
{
}

EarlyReflectionControls::EarlyReflectionControls (PluginInstance& instanceToShow)
    : SoundPartControls (instanceToShow, "EARLY REFL", &RoomSimulatorSetup::earlyReflectionsOn,
                         parameters::earlyReflectionsLevel, "DIFFUSE")
{
}

//======================================================================================================================
OutputControls::OutputControls (PluginInstance& instanceToShow) : PluginInstanceComponent (instanceToShow)
{
    addNamedChildren (*this, { { level, "LEVEL" }, { leftMeter, "LEFT" }, { rightMeter, "RIGHT" } });
    store.getMeteringRegistry().addListener (updater);
}

void OutputControls::resized()
{
    level.setTopLeftPosition (margin, faderTop);
    // The meters have a fixed height from their constructor, so they are lined up with the lower
    // end of the fader.
    leftMeter.setTopLeftPosition (level.getRight() + margin, level.getBottom() - leftMeter.getHeight());
    rightMeter.setTopLeftPosition (leftMeter.getRight() + margin, leftMeter.getY());
}

void OutputControls::paint (juce::Graphics& g)
{
    OrvLookAndFeel::drawPanelTitle (g, "OUTPUT", getLocalBounds(), false);
    OrvLookAndFeel::drawModuleBevel (g, getLocalBounds());
}

void OutputControls::LevelUpdater::levelsChanged()
{
    // gainToDecibels() returns -100 dB for a gain of zero, which is the meter's minimumDb and
    // lights nothing. A gain of 0.1 gives -20 dB, and one above 1 is capped by the meter.
    panel.leftMeter.setValue (juce::Decibels::gainToDecibels (getLevel (0)));
    panel.rightMeter.setValue (juce::Decibels::gainToDecibels (getLevel (1)));
}
} // namespace orv
