#pragma once

#include "engine/groups/RoomRenderPipeline.h"

#include <juce_cryptography/juce_cryptography.h>

#include <optional>

namespace orv
{
/** What the instances of one group share: a room, a microphone array and its mixer. */
class InstanceGroup
{
public:
    InstanceGroup (int id, const OrvGlobalSettings&);

    int getId() const { return id; }
    ParameterStore& getParameterStore() { return store; }
    RoomRenderPipeline& getPipeline() { return pipeline; }

    /** The group's microphone array as its rendering reads it. Any thread but the audio's: takes the control lock. */
    MicrophoneSetupState getMicrophoneSetup();

    /** Under the control lock. */
    void writeState (juce::OutputStream&);

    /** Restores the group from the rest of the stream. Every member brings the same map, and only the first one is
        applied: the bytes that were applied last are skipped. Under the control lock.
    */
    void readState (juce::InputStream&);

private:
    const int id;
    ParameterStore store { parameters::ofGroup };
    RoomRenderPipeline pipeline;
    std::optional<juce::MD5> lastMapApplied;
};

/** The groups 1 to 8. */
class InstanceGroupList
{
public:
    static constexpr int numGroups = 8;

    explicit InstanceGroupList (const OrvGlobalSettings&);

    /** Null for an id outside 1 to 8, which only damaged data holds. */
    InstanceGroup* getGroup (int groupId) const;

private:
    std::array<std::unique_ptr<InstanceGroup>, numGroups> groups;
};
} // namespace orv
