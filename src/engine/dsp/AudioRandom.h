#pragma once

#include <juce_core/juce_core.h>

namespace orv
{
/** The chance in the audio: where a convolver starts its blocks, and where a response wanders next. Each generator is
    seeded on its own, so that the instances of a session do not all do the same at once.
*/
namespace audioRandom
{
/** For tests: every generator made from now on starts from one fixed seed, so that two instances that are built and
    played alike also wander alike. Any thread, but not while audio runs.
*/
void useFixedSeed (bool shouldUseFixedSeed);

juce::Random make();
} // namespace audioRandom
} // namespace orv
