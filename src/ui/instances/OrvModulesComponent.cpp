/*
 * Lays out one instance's header across the top and five panels side by side below it. The
 * constants give each panel's width and are used twice, for the total size and for cutting up the
 * area, so the panels fill the component exactly.
 */
#include "ui/instances/OrvModulesComponent.h"

namespace orv
{
namespace
{
constexpr int headerHeight = 30, panelHeight = 203;
constexpr int inputOffsetWidth = 146, speakerSetupWidth = 220, directSignalWidth = 114, earlyReflectionsWidth = 100,
              outputWidth = 96;
} // namespace

OrvModulesComponent::OrvModulesComponent (PluginInstance& instance, InstanceListView& instances,
                                          InstanceGroupList& groups)
    : header (instance, instances),
      inputOffset (instance),
      speakerSetup (instance, groups),
      directSignal (instance),
      earlyReflections (instance),
      output (instance)
{
    addAndMakeVisible (header);
    addAndMakeVisible (inputOffset);
    addAndMakeVisible (speakerSetup);
    addAndMakeVisible (directSignal);
    addAndMakeVisible (earlyReflections);
    addAndMakeVisible (output);

    // The widths add up to 676 and the heights to 233. A new panel has to be added to this sum as
    // well as to resized().
    setSize (inputOffsetWidth + speakerSetupWidth + directSignalWidth + earlyReflectionsWidth + outputWidth,
             headerHeight + panelHeight);
}

void OrvModulesComponent::resized()
{
    // Each call cuts its strip off what is left of the area, so the order of the calls is the
    // order on screen.
    auto area = getLocalBounds();
    header.setBounds (area.removeFromTop (headerHeight));
    inputOffset.setBounds (area.removeFromLeft (inputOffsetWidth));
    speakerSetup.setBounds (area.removeFromLeft (speakerSetupWidth));
    directSignal.setBounds (area.removeFromLeft (directSignalWidth));
    earlyReflections.setBounds (area.removeFromLeft (earlyReflectionsWidth));
    output.setBounds (area.removeFromLeft (outputWidth));
}
} // namespace orv
