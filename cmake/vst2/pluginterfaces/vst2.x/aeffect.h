// The VST 2.4 declarations under the name that JUCE includes, taken from the free FST header.
#pragma once

// FST ends a speaker arrangement in an open array. JUCE counts on room for eight speakers.
#define VstSpeakerArrangement FstOpenSpeakerArrangement
// FST gives the size of a pin's labels. JUCE takes that for their length, and ends them past the host's field.
#define kVstMaxLabelLen fstLabelSize
#define kVstMaxShortLabelLen fstShortLabelSize
// FST has no number for the bypass, which JUCE offers to hosts all the same.
#define effSetBypass fstUnknownSetBypass
#include <pluginterfaces/fst/aeffect.h>
#undef VstSpeakerArrangement
#undef kVstMaxLabelLen
#undef kVstMaxShortLabelLen
#undef effSetBypass

constexpr int kVstMaxLabelLen = fstLabelSize - 1, kVstMaxShortLabelLen = fstShortLabelSize - 1;

/** What Ardour sends once a plug-in has said that it can bypass. */
constexpr int effSetBypass = 44;

struct VstSpeakerArrangement
{
    int type;
    int numChannels;
    VstSpeakerProperties speakers[8];
};
