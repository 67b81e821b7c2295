#pragma once

#include "engine/room/Vector3d.h"

namespace orv
{
/** Reads a structured parameter value from the little-endian bytes in a var, which may be anything at all.

    Every read says what it can accept. Once one runs out of bytes or finds something else, the reader has failed for
    good: read the whole value, then keep it only if isIntact().
*/
class ValueReader
{
public:
    /** The var must outlive the reader. */
    explicit ValueReader (const juce::var& value);
    explicit ValueReader (juce::var&&) = delete;

    bool isIntact() const { return intact; }

    void expectTag (int tag) { readInt (tag, tag); }

    bool readBool();
    int readInt();
    int readInt (int minimum, int maximum);
    float readFloat (float minimum, float maximum);
    double readDouble (double minimum, double maximum);

    /** From 1 to the maximum; 0 once the reader has failed, so the result is always safe to allocate. */
    size_t readCount (int maximum) { return size_t (readInt (1, maximum)); }

    Vector3d readStagePosition();

    /** A source's or capsule's place within its group. */
    Vector3d readLocalPosition();

    /** Of unit length. */
    Vector3d readDirection();

    /** Of unit length and horizontal. */
    Vector3d readFacing();

private:
    bool require (bool condition) { return intact = intact && condition; }
    bool requireBytes (size_t count) { return require (stream.getNumBytesRemaining() >= juce::int64 (count)); }
    Vector3d readVector (float largestCoordinate);

    template <typename Number>
    Number requireRange (Number number, Number minimum, Number maximum)
    {
        return require (number >= minimum && number <= maximum) ? number : Number();
    }

    juce::MemoryInputStream stream;
    bool intact = true;
};
} // namespace orv
