/*
 * Folds mute, solo and three gains into a single target for the ramp that the audio thread
 * applies. Changes to the parameters and to the solo state both end in
 * handleAsyncParameterChange(), which works out the whole target anew.
 */
#include "engine/path/OutputGain.h"

#include "engine/dsp/Decibels.h"

namespace orv
{
namespace
{
/** Brings an instrument in its default place back to about the level at which it came in. */
constexpr double makeUpDb = 4.5;
} // namespace

OutputGain::OutputGain (ParameterStore& storeToUse, OrvGlobalProcessor& global)
    : AsyncParameterListener ({ parameters::outputGain, parameters::mute, parameters::solo, parameters::groupId,
                                parameters::globalOutputGain }),
      store (storeToUse),
      soloManager (global.getSoloManager()),
      group (global.getInstanceGroups(), *this)
{
    listenTo (store);
    soloManager.addListener (*this);
    handleAsyncParameterChange();
}

OutputGain::~OutputGain()
{
    soloManager.removeListener (*this);
}

void OutputGain::catchUp()
{
    // The solo state goes first, so that the instance's own update already sees it.
    soloManager.deliverPendingChange();
    deliverPendingChange();
}

void OutputGain::handleAsyncParameterChange()
{
    using namespace parameters;
    // Has to come before the group gain is read, which is then that of the present group.
    group.follow (store.getInt (groupId));

    // Mute wins over the instance's own solo, which only protects it from being silenced by the
    // solo of others.
    const auto isAudible = ! store.getBool (mute) && (store.getBool (solo) || ! soloManager.isAnySoloed());
    const auto groupDb = group.getStore().getLimited (globalOutputGain, levelRange.minimum, levelRange.maximum);
    // Factors multiply as decibels add: an output gain of -6 dB and a group gain of 0 dB give 4.5
    // - 6 + 0 = -1.5 dB, a factor of about 0.84.
    const auto gain =
        decibelsToGain (makeUpDb) * decibelsToGain (store.getLimited (outputGain)) * decibelsToGain (groupDb);

    ramp.setTarget (isAudible ? gain : 0.0f);
}
} // namespace orv
