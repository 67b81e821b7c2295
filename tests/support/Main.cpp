/*
 * Runs the tests with HOME set to a temporary folder before JUCE starts and removed after JUCE
 * shuts down.
 */
#include "support/Environment.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);

    orv::test::ignoreDisplayErrors();

    const orv::test::TemporaryHome home;
    const juce::ScopedJuceInitialiser_GUI juce;

    return RUN_ALL_TESTS();
}
