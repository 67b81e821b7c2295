// The VST 2.4 declarations under the name that JUCE includes, taken from the free FST header.
#pragma once

// FST ends a speaker arrangement in an open array. JUCE counts on room for eight speakers.
#define VstSpeakerArrangement FstOpenSpeakerArrangement
#include <pluginterfaces/fst/aeffect.h>
#undef VstSpeakerArrangement

struct VstSpeakerArrangement
{
    int type;
    int numChannels;
    VstSpeakerProperties speakers[8];
};
