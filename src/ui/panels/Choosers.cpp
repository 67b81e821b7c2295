/*
 * Fills three galleries from the catalogues of rooms, seating plans and microphone setups. The
 * first two show what the selected group has stored, through a watcher that is given show() as its
 * callback, and write a pick back to that group's store. The microphone gallery has a fixed list
 * and only tells its owner of a pick.
 */
#include "ui/panels/Choosers.h"

namespace orv
{
RoomChooser::RoomChooser (UserInterfaceGroupManager& manager)
    : group (manager, { parameters::roomId }, [this] { show(); })
{
    // Offered before show(), which selects among these entries.
    offer (RoomRegistry::getAllRooms());
    show();
}

void RoomChooser::show()
{
    setSelectedItemId (RoomRegistry::getRoomWithId (group.getStore().getInt (parameters::roomId)).getId());
}

void RoomChooser::itemSelected (int index)
{
    // Picking the room that is already stored writes nothing.
    if (auto& store = group.getStore(); store.getInt (parameters::roomId) != getItemId (index))
        store.setValue (parameters::roomId, getItemId (index));
}

//======================================================================================================================
SeatingPlanChooser::SeatingPlanChooser (UserInterfaceGroupManager& manager)
    : group (manager, { parameters::seatingPlan, parameters::roomId }, [this] { show(); })
{
    show();
}

// Watches the room as well as the plan, because a new room changes which plans are on the list.
// Nothing is written here, which is how a plan that the room rules out stays stored.
void SeatingPlanChooser::show()
{
    const auto& room = RoomRegistry::getRoomWithId (group.getStore().getInt (parameters::roomId));
    const auto& stored = SeatingPlanRegistry::getPlanWithId (group.getStore().getInt (parameters::seatingPlan));

    std::vector<const SeatingPlanPreset*> allowed;

    for (const auto* plan : SeatingPlanRegistry::getAllPlans())
        if (room.isSeatingPlanAvailable (*plan))
            allowed.push_back (plan);

    offer (allowed);
    setSelectedItemId (room.isSeatingPlanAvailable (stored) ? stored.getId() : int (SeatingPlanId::none));
}

void SeatingPlanChooser::itemSelected (int index)
{
    // Not compared with the stored plan first, since that may differ from the one on show.
    group.getStore().setValue (parameters::seatingPlan, getItemId (index));
}

//======================================================================================================================
MicrophoneChooser::MicrophoneChooser()
{
    // Near-coincident pairs, spaced pairs by width, coincident pairs by angle, and the rest.
    constexpr std::array offeredIds { 5, 6, 9, 16, 2, 3, 4, 14, 10, 11, 12, 13, 1, 15 };

    std::vector<const MicrophoneSetup*> setups;

    for (const auto id : offeredIds)
        setups.push_back (&MicrophoneSetup::getSetupWithId (id));

    // The gallery keeps the order of the ids, so its first entry is setup 5. Ids 7 and 8 are not
    // on offer.
    offer (setups);
}
} // namespace orv
