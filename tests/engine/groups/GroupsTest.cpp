#include "support/Listening.h"

#include <deque>
#include <set>

namespace orv::test
{
namespace
{
using testing::ElementsAre;
using Groups = Session;

std::vector<float> getPans (Track& track)
{
    std::vector<float> pans;

    for (const auto& channel :
         MicrophoneMixerParameters::fromVar (track.groupStore().getValue (parameters::microphoneMixer)).channels)
        pans.push_back (channel.pan);

    return pans;
}

TEST_F (Groups, PansFollowANewSetupButNotARestoredOne)
{
    juce::MemoryBlock saved;

    {
        Track track;
        EXPECT_THAT (getPans (track), ElementsAre (0.0f, 1.0f));

        chooseMicrophones (track, deccaTreeId);
        edit<MicrophoneMixerParameters> (track.groupStore(), parameters::microphoneMixer,
                                         [] (auto& mixer) { mixer.channels.resize (3); });
        track.restore (track.save()); // Before any timer has seen the new setup.
        settle();
        EXPECT_THAT (getPans (track), ElementsAre (0.0f, 0.5f, 1.0f));

        const MicrophoneMixerParameters narrowed { { { .pan = 0.1f }, { .pan = 0.4f }, { .pan = 0.8f } } };
        track.groupStore().setValue (parameters::microphoneMixer, narrowed.toVar());
        saved = track.save();
    }

    Track track (48000, 64);
    track.restore (saved);
    settle();
    EXPECT_THAT (getPans (track), ElementsAre (0.1f, 0.4f, 0.8f));

    chooseMicrophones (track, 9);
    settle();
    EXPECT_THAT (getPans (track), ElementsAre (0.1f, 1.0f));
}

struct Placement : Session
{
    std::pair<float, float> addTrack()
    {
        const auto value = tracks.emplace_back().store().getValue (parameters::soundSourceSetup);
        const auto position = SoundSourceSetup::fromVar (value).position;
        return { position.x, position.y };
    }

    std::deque<Track> tracks;
};

TEST_F (Placement, NewInstancesWindOverTheStageOfGroupOne)
{
    EXPECT_EQ (addTrack(), std::pair (0.0f, 3.0f));
    EXPECT_EQ (addTrack(), std::pair (1.0f, 3.0f));

    // The studio is 16 m wide and ends at y = 8.5.
    tracks[0].groupStore().setValue (parameters::roomId, fourCharacterCode ("Stdi"));
    moveSource (tracks.back(), { 7, 7, 1.5f });
    EXPECT_EQ (addTrack(), std::pair (8.0f, 7.0f));
    EXPECT_EQ (addTrack(), std::pair (8.0f, 8.0f));
    EXPECT_EQ (addTrack(), std::pair (7.0f, 8.0f));

    moveSource (tracks.back(), { -8, 8, 1.5f });
    EXPECT_EQ (addTrack(), std::pair (-8.0f, 7.0f));

    tracks.pop_back();
    EXPECT_EQ (addTrack(), std::pair (0.0f, 3.0f));
}

TEST_F (Placement, WidePairsDoNotPileUpAtTheEdge)
{
    std::set places { addTrack() };
    edit<SoundSourceSetup> (tracks[0].store(), parameters::soundSourceSetup,
                            [] (auto& setup) { setup.setStereo (0.25f, 5.0f); });

    while (tracks.size() < 30)
        EXPECT_TRUE (places.insert (addTrack()).second) << tracks.size();
}
} // namespace
} // namespace orv::test
