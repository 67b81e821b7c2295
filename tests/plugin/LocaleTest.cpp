/*
 * Stores the same values twice, first under the usual locale and then under one with a decimal
 * comma, and expects identical text, state, preset and settings file.
 */
#include "support/Session.h"

#include <clocale>

namespace orv::test
{
namespace
{
using Locale = Session;

/** All that a session stores, and what its host is shown. */
std::vector<juce::String> storeEverything (const juce::File& preset)
{
    // Both runs must start without stored settings, or the second would inherit what the first
    // left behind.
    OrvGlobalSettings::getSettingsFile().deleteFile();

    Track track;
    auto& gain = *track.processor().getParameters()[4];
    gain.setValue (gain.getValueForText ("-6.5"));
    // Given as text on purpose: a conversion that follows the locale would stop at the point and
    // yield 12.
    track.groupStore().setValue (parameters::globalDryWet, "12.5");
    EXPECT_EQ (track.groupStore().getDouble (parameters::globalDryWet), 12.5);

    auto& presets = track.instance().getPresetManager();
    EXPECT_EQ (presets.savePreset (preset), "");
    EXPECT_EQ (presets.loadPreset (preset), "");

    return { gain.getCurrentValueAsText(), track.save().toBase64Encoding(), juce::MD5 (preset).toHexString(),
             OrvGlobalSettings::getSettingsFile().loadFileAsString() };
}

TEST_F (Locale, DecimalCommaChangesNothingThatIsStored)
{
    const auto folder = createScratchFolder();
    const auto preset = folder.getChildFile ("Horns.orv2preset");
    const auto expected = storeEverything (preset);
    EXPECT_EQ (expected[0], "-6.5");

    // Compiled here, since few machines have it installed.
    const auto german = folder.getChildFile ("de_DE").getFullPathName();
    ASSERT_EQ (std::system (("localedef -i de_DE -f ISO-8859-1 " + german.quoted()).toRawUTF8()), 0);
    // Has to precede the construction of the locale, which is looked up in this folder by name.
    setenv ("LOCPATH", folder.getFullPathName().toRawUTF8(), 1);

    // Setting a named global locale also switches the C library's, which the next line confirms;
    // otherwise the comparison would prove nothing.
    const auto usual = std::locale::global (std::locale ("de_DE"));
    EXPECT_STREQ (std::localeconv()->decimal_point, ",");
    const auto stored = storeEverything (preset);
    std::locale::global (usual);

    EXPECT_EQ (stored, expected);
}
} // namespace
} // namespace orv::test
