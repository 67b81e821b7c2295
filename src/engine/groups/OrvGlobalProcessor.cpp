/*
 * Forwards group state to the group with the given id, and runs the owner's clean-up function on
 * destruction.
 */
#include "engine/groups/OrvGlobalProcessor.h"

namespace orv
{
OrvGlobalProcessor::OrvGlobalProcessor (SortedPluginInstanceList& owner, std::function<void()> onDeletionToCall)
    : registry (owner),
      onDeletion (std::move (onDeletionToCall))
{
}

OrvGlobalProcessor::~OrvGlobalProcessor()
{
    // Runs before the members are destroyed, so the groups and settings still exist during the
    // call.
    onDeletion();
}

void OrvGlobalProcessor::writeGroupState (juce::OutputStream& stream, int groupId)
{
    if (auto* group = groups.getGroup (groupId))
        group->writeState (stream);
}

void OrvGlobalProcessor::readGroupState (juce::InputStream& stream, int groupId)
{
    if (auto* group = groups.getGroup (groupId))
        group->readState (stream);
}
} // namespace orv
