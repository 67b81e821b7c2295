// What both fuzzers set up before their first input.

#include "support/Environment.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <iostream>

static_assert (JUCE_LOG_ASSERTIONS, "Assertions have to reach the logger");

namespace
{
/** JUCE goes on after an assertion. To libFuzzer, only what ends the process is a finding. */
class AbortOnAssertion final : private juce::Logger
{
public:
    AbortOnAssertion() { setCurrentLogger (this); }
    ~AbortOnAssertion() override { setCurrentLogger (nullptr); }

private:
    void logMessage (const juce::String& message) override
    {
        std::cerr << message << std::endl;

        if (message.startsWith ("JUCE Assertion failure"))
            std::abort();
    }
};
} // namespace

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    orv::test::ignoreDisplayErrors();

    static const orv::test::TemporaryHome home;
    static const AbortOnAssertion logger;

    // libFuzzer leaves by exit(), which destroys this before any static, JUCE's leak detectors among them.
    thread_local const juce::ScopedJuceInitialiser_GUI juce;
    return 0;
}
