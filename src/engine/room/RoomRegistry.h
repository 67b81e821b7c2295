#pragma once

#include "engine/room/OrvRoom.h"

/** The ten rooms. Any thread. */
namespace orv::RoomRegistry
{
/** In the order of the chooser. */
std::span<const OrvRoom* const> getAllRooms();

const OrvRoom& getDefaultRoom();

/** The room for a value of "Room ID"; the default room for one that names none. */
const OrvRoom& getRoomWithId (int id);
} // namespace orv::RoomRegistry
