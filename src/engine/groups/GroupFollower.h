#pragma once

#include "engine/groups/InstanceGroup.h"

namespace orv
{
/** Keeps a listener on the store of one group at a time, starting with group 1. Under the control lock. */
class GroupFollower
{
public:
    GroupFollower (InstanceGroupList& groupsToUse, AsyncParameterListener& listenerToMove)
        : groups (groupsToUse),
          listener (listenerToMove)
    {
        listener.listenTo (getStore());
    }

    /** An id that names no group leaves the listener where it is. */
    void follow (int groupId)
    {
        if (auto* next = groups.getGroup (groupId); next != nullptr && next != group)
        {
            listener.stopListeningTo (getStore());
            group = next;
            listener.listenTo (getStore());
        }
    }

    ParameterStore& getStore() const { return group->getParameterStore(); }

private:
    InstanceGroupList& groups;
    AsyncParameterListener& listener;
    InstanceGroup* group = groups.getGroup (1);
};
} // namespace orv
