#pragma once

#include "core/FourCharacterCode.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <vector>

namespace orv
{
class MeteringRegistry;

/** Audio side: publishes data under a name. The subclass holds the data. */
class MeteringBroadcaster
{
public:
    explicit MeteringBroadcaster (juce::Identifier nameToUse) : name (std::move (nameToUse)) {}
    virtual ~MeteringBroadcaster() = default;

    const juce::Identifier& getName() const { return name; }

    /** False while nobody is looking, and measuring would be wasted. */
    bool isConnected() const { return connected.load (std::memory_order_relaxed); }

    bool hasNewData() const { return newData.load (std::memory_order_acquire); }
    void setNewData() { newData.store (true, std::memory_order_release); }
    void clearNewData() { newData = false; }

private:
    friend class MeteringRegistry;

    const juce::Identifier name;
    std::atomic<bool> connected { false }, newData { false };
};

/** Editor side: reads the broadcaster of the same name. */
class MeteringListener
{
public:
    explicit MeteringListener (juce::Identifier nameToUse) : name (std::move (nameToUse)) {}
    virtual ~MeteringListener();

protected:
    /** Null while there is none. Under the control lock, without which its instance could be deleted. */
    MeteringBroadcaster* getBroadcaster() const { return broadcaster; }

private:
    friend class MeteringRegistry;

    const juce::Identifier name;
    MeteringRegistry* registry = nullptr;
    MeteringBroadcaster* broadcaster = nullptr;

    JUCE_DECLARE_NON_COPYABLE (MeteringListener)
};

/** Audio side: a job that the editor can start. */
class MeteringSignalListener
{
public:
    static constexpr auto inputOffsetDetection = fourCharacterCode ("IODe");

    virtual ~MeteringSignalListener() = default;
    virtual void start() = 0;
    virtual std::int32_t getTypeId() const = 0;
};

/** Where an instance's audio objects and the editors meet for what is not a parameter. Any thread but audio. */
class MeteringRegistry
{
public:
    ~MeteringRegistry();

    void addBroadcaster (MeteringBroadcaster&);
    void removeBroadcaster (MeteringBroadcaster&);

    /** Without a broadcaster of its name, the listener stays unconnected. */
    void addListener (MeteringListener&);
    void removeListener (MeteringListener&);

    void addSignalListener (MeteringSignalListener&);
    void removeSignalListener (MeteringSignalListener&);

    /** Starts the input offset's detection. */
    void startSignalListeners();

private:
    std::vector<MeteringBroadcaster*> broadcasters;
    std::vector<MeteringListener*> listeners;
    std::vector<MeteringSignalListener*> signalListeners;
};
} // namespace orv
