/*
 * Keeps a group of sound sources, converts it to and from bytes, and places it on the stage.
 * Sources are stored in the group's local frame; position and direction say where that frame
 * stands, and getSourceInWorld combines the two. The stored position may lie off the stage, for
 * instance after loading or when the stage changes, so reading it for use clamps it again. The
 * order of fields in fromVar and toVar has to stay the same.
 */
#include "engine/room/SoundSourceSetup.h"

#include "engine/room/LocalFrame.h"
#include "engine/room/ValueReader.h"

namespace orv
{
namespace
{
constexpr int sourcesTag = 0x1ba4f296;
constexpr float defaultDirectivity = 0.25f;
} // namespace

SoundSourceSetup SoundSourceSetup::fromVar (const juce::var& value)
{
    ValueReader reader (value);
    reader.expectTag (sourcesTag);

    SoundSourceSetup setup;
    setup.sourceFlag = reader.readBool();
    setup.position = reader.readStagePosition();
    setup.direction = reader.readFacing();
    setup.sources.resize (reader.readCount (maximumNumSources));

    for (auto& source : setup.sources)
        source = { reader.readLocalPosition(), reader.readDirection(), reader.readFloat (0.0f, 1.0f) };

    // One failed read discards everything, including fields that were read well. A fresh setup has
    // no sources, so setMono has to supply one.
    if (! reader.isIntact())
    {
        setup = {};
        setup.setMono (defaultDirectivity);
    }

    return setup;
}

juce::var SoundSourceSetup::toVar() const
{
    juce::MemoryOutputStream stream;
    stream.writeInt (sourcesTag);
    stream.writeBool (sourceFlag);
    position.writeToStream (stream);
    direction.writeToStream (stream);
    // The count goes before the sources, since the reader sizes its list by it.
    stream.writeInt (getNumSources());

    for (const auto& source : sources)
    {
        source.position.writeToStream (stream);
        source.direction.writeToStream (stream);
        stream.writeFloat (source.directivity);
    }

    return stream.getMemoryBlock();
}

void SoundSourceSetup::setMono (float directivity)
{
    sources = { { .position = {}, .directivity = directivity } };
}

void SoundSourceSetup::setStereo (float directivity, float widthMetres)
{
    // A width of 2 m puts the sources at x = -1 and x = 1. Both keep the default direction.
    sources = { { .position = { -widthMetres / 2, 0, 0 }, .directivity = directivity },
                { .position = { widthMetres / 2, 0, 0 }, .directivity = directivity } };
}

void SoundSourceSetup::setDirectivity (float directivity)
{
    for (auto& source : sources)
        source.directivity = directivity;
}

double SoundSourceSetup::getAngle() const
{
    // Angles are measured from the opposite of the direction, which setAngle matches by adding
    // half a turn.
    return localFrame::turnsFromFacing (Vector3d() - direction);
}

void SoundSourceSetup::setAngle (double turns)
{
    direction = localFrame::facingFromTurns (turns + 0.5);
}

void SoundSourceSetup::setDirection (float x, float y)
{
    direction = localFrame::facingTowards (x, y).value_or (direction);
}

void SoundSourceSetup::setPosition (Vector3d newPosition, const StageDimensions& stage)
{
    // The clamping depends on the current direction and sources, so set those first when changing
    // several things at once.
    position = localFrame::clampOrigin (newPosition, direction, sources, stage);
}

Vector3d SoundSourceSetup::getPositionClampedToStage (const StageDimensions& stage) const
{
    return localFrame::clampOrigin (position, direction, sources, stage);
}

SoundSource SoundSourceSetup::getSourceInWorld (int index, const StageDimensions& stage) const
{
    // The index must be below getNumSources; it is not checked.
    const auto& source = sources[size_t (index)];
    // Normalised because a loaded direction may be up to 0.01 off unit length.
    return { localFrame::rotate (source.position, direction) + getPositionClampedToStage (stage),
             localFrame::rotate (source.direction, direction).normalised(), source.directivity };
}
} // namespace orv
