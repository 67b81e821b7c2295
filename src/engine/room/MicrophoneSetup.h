#pragma once

#include "engine/room/MicrophoneMixerParameters.h"
#include "engine/room/MicrophoneSetupState.h"

#include <optional>

namespace orv
{
/** One of the sixteen stereo arrangements. They are constants, which any thread may use. */
class MicrophoneSetup
{
public:
    static constexpr int numSetups = 16;

    /** A symmetric pair, with or without a third capsule ahead of it. */
    struct Definition
    {
        int id;
        const char* name;
        float widthMetres;
        double angleDegrees; ///< Between the directions of the pair.
        float pattern;
        const char* description;
        std::optional<float> centreDepthMetres = std::nullopt;
    };

    constexpr explicit MicrophoneSetup (const Definition& d) : definition (d) {}

    /** Ids run from 1 to numSetups; any other gives the default arrangement. */
    static const MicrophoneSetup& getSetupWithId (int id);
    static const MicrophoneSetup& getSetupWithIndex (int index) { return getSetupWithId (index + 1); }

    constexpr int getId() const { return definition.id; }
    juce::String getName() const { return definition.name; }
    juce::String getDescription() const { return definition.description; }

    /** Gives the state this arrangement's id and capsules, from left to right. The array stays where it is. */
    void createCapsules (MicrophoneSetupState&) const;

    /** One channel for each capsule, at this arrangement's levels. Existing channels keep pan, solo and mute. */
    void initialiseMixerChannels (MicrophoneMixerParameters&) const;

private:
    Definition definition;
};
} // namespace orv
