/*
 * Reads typed fields from the bytes of a var and checks each for enough remaining data and a
 * plausible range. A failed check does not stop the reading, so callers read all their fields in
 * the stored order and ask isIntact at the end.
 */
#include "engine/room/ValueReader.h"

namespace orv
{
namespace
{
constexpr float farthestStagePositionMetres = 1000.0f;
constexpr float farthestLocalPositionMetres = 10.0f;
constexpr float directionTolerance = 0.01f;

juce::MemoryInputStream openBytes (const juce::MemoryBlock* block)
{
    // A var without binary data gives an empty stream. The bytes are not copied, so the var must
    // outlive the reader.
    return { block != nullptr ? block->getData() : nullptr, block != nullptr ? block->getSize() : 0, false };
}
} // namespace

ValueReader::ValueReader (const juce::var& value) : stream (openBytes (value.getBinaryData())) {}

bool ValueReader::readBool()
{
    return requireBytes (1) && stream.readBool();
}

int ValueReader::readInt()
{
    return requireBytes (sizeof (std::int32_t)) ? stream.readInt() : 0;
}

int ValueReader::readInt (int minimum, int maximum)
{
    return requireRange (readInt(), minimum, maximum);
}

float ValueReader::readFloat (float minimum, float maximum)
{
    return requireRange (requireBytes (sizeof (float)) ? stream.readFloat() : 0.0f, minimum, maximum);
}

double ValueReader::readDouble (double minimum, double maximum)
{
    return requireRange (requireBytes (sizeof (double)) ? stream.readDouble() : 0.0, minimum, maximum);
}

Vector3d ValueReader::readVector (float largestCoordinate)
{
    // The braces below call this from left to right, so the coordinates are read as x, y, z.
    const auto next = [&] { return readFloat (-largestCoordinate, largestCoordinate); };
    return { next(), next(), next() };
}

Vector3d ValueReader::readStagePosition()
{
    return readVector (farthestStagePositionMetres);
}

Vector3d ValueReader::readLocalPosition()
{
    return readVector (farthestLocalPositionMetres);
}

Vector3d ValueReader::readDirection()
{
    // The limit is 1.01 rather than 1, as a direction within the tolerance can have a coordinate
    // slightly above 1.
    const auto direction = readVector (1.0f + directionTolerance);
    require (std::abs (direction.getLength() - 1.0f) <= directionTolerance);
    return direction;
}

Vector3d ValueReader::readFacing()
{
    const auto direction = readDirection();
    // A facing is a direction that is level, give or take 0.01 in z.
    require (std::abs (direction.z) <= directionTolerance);
    return direction;
}
} // namespace orv
