#pragma once

#include "engine/room/StageDimensions.h"

#include <vector>

namespace orv
{
/** One loudspeaker-like source. */
struct SoundSource
{
    Vector3d position;
    Vector3d direction { 0, 1, 0 };
    float directivity = 0.0f; ///< From 0, the same in all directions, to 1.

    bool operator== (const SoundSource&) const = default;
};

/** The value of "Sound Source Setup": an instance's one or two sources, and where they stand as a group. */
struct SoundSourceSetup
{
    static constexpr int maximumNumSources = 4;

    std::vector<SoundSource> sources; ///< In the group's local frame; the left channel's comes first.
    Vector3d position { 0, 3, 1.5f };
    Vector3d direction { 0, -1, 0 };
    bool sourceFlag = false; ///< Stored, and passed on to the render frames.

    /** Has at least one source: a value that is missing or damaged gives a mono source in the default place. */
    static SoundSourceSetup fromVar (const juce::var&);
    juce::var toVar() const;

    int getNumSources() const { return int (sources.size()); }
    void setMono (float directivity);
    void setStereo (float directivity, float widthMetres);

    float getDirectivity() const { return sources.empty() ? 0.5f : sources.front().directivity; }
    void setDirectivity (float directivity);

    /** In turns, in (-0.5, 0.5]. At 0 the group faces the front of the stage. */
    double getAngle() const;
    void setAngle (double turns);
    void setAngleDegrees (double degrees) { setAngle (degrees / 360.0); }

    /** (0, 0) changes nothing. */
    void setDirection (float x, float y);

    /** Moves the group as near to the position as keeps its sources on the stage. */
    void setPosition (Vector3d newPosition, const StageDimensions&);
    Vector3d getPositionClampedToStage (const StageDimensions&) const;

    /** A source in stage coordinates, with the group kept on the stage. */
    SoundSource getSourceInWorld (int index, const StageDimensions&) const;

    bool operator== (const SoundSourceSetup&) const = default;
};
} // namespace orv
