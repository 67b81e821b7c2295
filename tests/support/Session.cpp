#include "support/Session.h"

namespace juce
{
// JUCE's public ways to run the queue for a while need modal loops, which plug-ins must not have.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);

#if JUCE_LINUX
// What Process::isForegroundProcess() returns. Only the window system's focus events can set it the public way.
class LinuxComponentPeer
{
public:
    static bool isActiveApplication;
};
#endif
} // namespace juce

namespace orv::test
{
void dispatchMessages()
{
    // Bounded, because a busy thread can post them as fast as they are delivered.
    for (int i = 0; i < 1000; ++i)
    {
#if JUCE_LINUX
        // Menus and call-outs close themselves in the background, where another test's window may put us at any time.
        juce::LinuxComponentPeer::isActiveApplication = true;
#endif

        if (! juce::dispatchNextMessageOnSystemQueue (true))
            return;
    }
}

bool waitUntil (const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;

    for (dispatchMessages(); ! condition(); dispatchMessages())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;

        juce::Thread::sleep (1);
    }

    return true;
}

ParameterStore& Track::groupStore (std::optional<int> groupId)
{
    const auto id = groupId.value_or (store().getInt (parameters::groupId));
    return global().getInstanceGroups().getGroup (id)->getParameterStore();
}

void Track::prepare (double sampleRate, int blockSize)
{
    plugin->setRateAndBufferSizeDetails (sampleRate, blockSize);
    plugin->prepareToPlay (sampleRate, blockSize);
}

void Track::setInput (const juce::AudioChannelSet& input)
{
    if (! plugin->setBusesLayout ({ { input }, { juce::AudioChannelSet::stereo() } }))
        throw std::invalid_argument ("the instance refuses the input " + input.getDescription().toStdString());
}

void Track::process (juce::AudioBuffer<float>& buffer)
{
    const juce::ScopedLock lock (plugin->getCallbackLock());

    if (plugin->isSuspended())
        buffer.clear();
    else
        plugin->processBlock (buffer, midi);
}

void Track::processInBlocks (juce::AudioBuffer<float>& buffer)
{
    for (int start = 0; start < buffer.getNumSamples(); start += plugin->getBlockSize())
    {
        const auto length = std::min (plugin->getBlockSize(), buffer.getNumSamples() - start);
        juce::AudioBuffer<float> block (buffer.getArrayOfWritePointers(), buffer.getNumChannels(), start, length);
        process (block);
    }
}

juce::MemoryBlock Track::save()
{
    juce::MemoryBlock state;
    plugin->getStateInformation (state);
    return state;
}

void Track::restore (const juce::MemoryBlock& state)
{
    plugin->setStateInformation (state.getData(), static_cast<int> (state.getSize()));
}

void Session::advance (std::chrono::milliseconds time)
{
    dispatchMessages();
    clock.advance (time);
    dispatchMessages();
}

juce::File createScratchFolder()
{
    const auto home = juce::File::getSpecialLocation (juce::File::userHomeDirectory);
    const auto folder = home.getNonexistentChildFile ("scratch", "", false);
    folder.createDirectory();
    return folder;
}
} // namespace orv::test
