/*
 * Checks loading and saving of presets, which are zlib streams of an XML element whose PresetData
 * attribute holds a binary map. The fixture builds such files byte by byte, so that the reader is
 * tested against the format and not just against the writer. Tests load them through the track's
 * PresetManager and then look at three places: the returned error, which is empty on success, the
 * parameter store, and the file on the disk.
 */
#include "support/Session.h"
#include "support/StoredBytes.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace orv::test
{
namespace
{
struct Presets : Session
{
    /** A zlib stream of one block that is stored without compression. */
    static juce::MemoryBlock zlib (const std::string& text)
    {
        // These are the two sums of the Adler-32 checksum that ends a zlib stream. Low starts at
        // 1, so "a", which is 97, gives 98 for both.
        std::uint32_t low = 1, high = 0;

        // The inner assignment comes first, as high must add the new low and not the old one.
        for (const auto character : text)
            high = (high + (low = (low + static_cast<std::uint8_t> (character)) % 65521)) % 65521;

        const auto size = static_cast<int> (text.size());
        // A stored block gives its length in 16 bits, low byte first, and then the complement of
        // it. So the text must be shorter than 65536 bytes; longer ones need a real compressor.
        auto stream = StoredBytes().raw ({ 0x78, 0x01, 0x01, size, size >> 8, ~size, ~size >> 8 });
        stream.bytes.insert (stream.bytes.end(), text.begin(), text.end());
        // The checksum is stored with its highest byte first, the reverse of what int32 writes,
        // hence the swap.
        return stream.int32 (static_cast<int> (juce::ByteOrder::swap (high << 16 | low))).toBlock();
    }

    static std::string presetText (const StoredBytes& map)
    {
        // This is JUCE's own form of Base64, which begins with the number of bytes and a dot.
        // Other encoders do not write these.
        return "<Preset PresetData=\"" + map.toBlock().toBase64Encoding().toStdString()
               + R"(" Instrument="Horn &amp; Tuba" Microphone-Position="Close"/>)";
    }

    juce::File write (const juce::MemoryBlock& content)
    {
        // Each call replaces the file of the one before. The name matters too, as it becomes the
        // name of the preset.
        const auto file = folder.getChildFile ("By hand.orv2preset");
        file.replaceWithData (content.getData(), content.getSize());
        return file;
    }

    const juce::File folder = createScratchFolder();
    Track track;
    // It refers into the track, which must therefore be declared above it.
    PresetManager& presets = track.instance().getPresetManager();
};

TEST_F (Presets, PresetSpeltOutByHandLoadsButNeverRegroupsTheInstance)
{
    StoredBytes map;
    // Seven entries follow. The gain and the name are to be taken over. The group, the position,
    // the path and the two flags belong to the instance or its project, and must be left as they
    // were.
    map.int32 (7).id ("PiOG").doubleValue (-3.0).id ("PiNa").textValue ("Horns");
    map.id ("OGrp").intValue (4).id ("PoSi").intValue (9).id ("PreN").textValue ("/elsewhere.orv2preset");
    map.id ("PCCo").boolValue (true).id ("PiRe").boolValue (true);
    const auto file = write (zlib (presetText (map)));

    struct Host : juce::AudioProcessorParameter::Listener
    {
        void parameterValueChanged (int, float value) override { seen = value; }
        void parameterGestureChanged (int, bool) override {}
        // A host value lies between 0 and 1, so -1 would show that the host was not told.
        float seen = -1.0f;
    } host;

    auto& gain = *track.processor().getParameters()[4];
    gain.addListener (&host);
    EXPECT_EQ (presets.loadPreset (file), "");
    gain.removeListener (&host);

    EXPECT_EQ (gain.getText (host.seen, 10), "-3.0");
    EXPECT_EQ (track.store().getString (parameters::instanceName), "Horns");
    // The path is that of the file just loaded, not the one written in its map.
    EXPECT_EQ (track.store().getString (parameters::preset), file.getFullPathName());
    EXPECT_EQ (track.store().getInt (parameters::groupId), 1);
    EXPECT_EQ (track.store().getInt (parameters::positionIndex), 0);
    EXPECT_FALSE (track.store().getBool (parameters::changedColour) || track.store().getBool (parameters::renamed));
    EXPECT_EQ (presets.getPresetFile().getInstrument(), "Horn & Tuba");
    EXPECT_EQ (presets.getPresetFile().getLibrary(), "");
}

TEST_F (Presets, SavedPresetCarriesTheSoundButNotOverTheUsersNameOrColour)
{
    track.store().setValue (parameters::instanceName, "Violins");
    track.store().setValue (parameters::instanceColour, "ffff0000");
    track.store().setValue (parameters::delayOffset, 2.5);
    // The folder does not exist yet, so saving has to make it. The dots in the names are a trap:
    // if the extension replaced what follows them, both presets would end up in one file instead
    // of two.
    ASSERT_EQ (presets.savePreset (folder.getChildFile ("New/Vln. 1")), "");
    ASSERT_EQ (presets.savePreset (folder.getChildFile ("New/Vln. 2")), "");
    EXPECT_EQ (folder.getChildFile ("New").getNumberOfChildFiles (juce::File::findFiles), 2);
    EXPECT_EQ (presets.getPresetFile().getPresetName(), "Vln. 2");

    const auto file = folder.getChildFile ("New/Vln. 1.orv2preset");
    juce::FileInputStream packed (file);
    const auto text = juce::GZIPDecompressorInputStream (packed).readEntireStreamAsString();
    // The three texts are written even when they are empty.
    EXPECT_TRUE (
        text.matchesWildcard (R"(<Preset PresetData="*" Instrument="" Library="" Microphone-Position=""/>)", false));

    Track other;
    other.store().setValue (parameters::instanceColour, "ff00ff00");
    // The flag marks the colour as the user's choice, so the preset must not replace it. The name
    // has no such mark here and becomes "Violins".
    other.store().setValue (parameters::changedColour, true);
    ASSERT_EQ (other.instance().getPresetManager().loadPreset (file), "");

    EXPECT_EQ (other.store().getDouble (parameters::delayOffset), 2.5);
    EXPECT_EQ (other.store().getString (parameters::instanceName), "Violins");
    EXPECT_EQ (other.store().getString (parameters::instanceColour), "ff00ff00");
    // The map begins with its number of entries, lowest byte first, so a preset holds 17 of them.
    EXPECT_EQ (other.instance().getPresetManager().getPresetFile().getData()[0], 17);
}

TEST_F (Presets, TextsSurviveSavingAndAnEditorOfXml)
{
    PresetFile preset;
    // All of this is legal XML that PresetManager does not write itself: a declaration, a comment
    // with a tag in it, single quotes, spaces around the equals sign and a child element.
    ASSERT_EQ (
        preset.readFromFile (write (zlib ("<?xml version=\"1.0\"?>\n<!-- <Mine> -->\n<Preset PresetData=\"4.......\"\n"
                                          "Library = '\"&#x266b;&#228;\" &lt;&apos;&gt;'>\n<Notes/></Preset>\n"))),
        "");
    EXPECT_EQ (preset.getLibrary(), juce::String::fromUTF8 ("\"\u266b\u00e4\" <'>"));

    // An XML reader turns a bare tab or newline in an attribute into a space, so these survive an
    // editor only if they are written as references. The last character takes four bytes in UTF-8.
    const auto text = juce::String::fromUTF8 ("<a href='&amp;'>\n\t\"\U0001f3bb\"");
    preset.setInstrument (text);
    ASSERT_EQ (preset.writeToFile (preset.getFile()), "");

    PresetFile again;
    ASSERT_EQ (again.readFromFile (preset.getFile()), "");
    EXPECT_EQ (again.getInstrument(), text);
}

TEST_F (Presets, WhatIsNoPresetIsRefusedAndChangesNothing)
{
    const auto mute = StoredBytes().int32 (1).id ("PiMu").boolValue (true);
    // The closing "/>" gives way to ">", which leaves the element open for more content. The map
    // in it is good, so that it cannot be the reason for a refusal.
    const juce::String opening = presetText (mute).substr (0, presetText (mute).size() - 2) + ">";

    const auto withLibrary = [&] (const char* rest)
    { return opening.dropLastCharacters (1).toStdString() + " Library=" + rest; };

    const auto compressed = [] (const juce::String& text)
    {
        juce::MemoryOutputStream packed;
        // The compressor is a temporary, and its end completes the stream before the block is
        // taken.
        juce::GZIPCompressorOutputStream (packed).writeText (text, false, false, nullptr);
        return packed.getMemoryBlock();
    };

    // Each case breaks the rule it is named after. The cut map announces two entries and holds
    // one, the false size promises two billion bytes for four characters, 0x110000 is one past the
    // last Unicode character, and the two bytes of the overlong case spell a slash that needs one.
    const std::pair<const char*, juce::MemoryBlock> cases[] = {
        { "not zlib", StoredBytes().textValue (presetText (mute)).toBlock() },
        { "not XML", zlib ("PresetData") },
        { "no data", zlib ("<Preset Instrument=\"Harp\"/>") },
        { "no dot", zlib ("<Preset PresetData=\"12\"/>") },
        { "false size", zlib ("<Preset PresetData=\"2000000000.AAAA\"/>") },
        { "spaces for data", zlib ("<Preset PresetData=\"8.            \"/>") },
        { "map cut short", zlib (presetText (StoredBytes().int32 (2).id ("PiMu").boolValue (true))) },
        { "cut in a reference", zlib (withLibrary ("\"&#x")) },
        { "no such character", zlib (withLibrary ("\"&#x110000;\"/>")) },
        { "overlong UTF-8", zlib (withLibrary ("\"\xc0\xaf\"/>")) },
        { "never closed", zlib (opening.toStdString()) },
        { "deep", zlib ((opening + juce::String::repeatedString ("<a>", 17) + "</Preset>").toStdString()) },
        { "very deep", compressed (opening + juce::String::repeatedString ("<a>", 200'000)) },
        { "huge", compressed (opening + juce::String::repeatedString (" ", 5'000'000) + "</Preset>") },
    };

    const auto before = track.save();

    for (const auto& [name, content] : cases)
        EXPECT_EQ (presets.loadPreset (write (content)), "Not a PresetFile") << name;

    // Neither of these files exists. The different answers show that the extension is checked
    // before the file is opened.
    EXPECT_EQ (presets.loadPreset (folder.getChildFile ("Other.xml")), "Not a PresetFile");
    EXPECT_EQ (presets.loadPreset (folder.getChildFile ("Missing.orv2preset")), "File could not be opened");
    EXPECT_EQ (track.save(), before);
    EXPECT_EQ (presets.getPresetFile().getPresetName(), "Default");
}

TEST_F (Presets, AFullDiskIsReportedAndLeavesTheOldFileWhole)
{
    const auto file = write (zlib (presetText (StoredBytes().int32 (0))));
    const auto before = juce::MD5 (file);

    // Writes stop after 50 bytes, as they do when the disk runs out.
    rlimit usual;
    // Only the soft limit is lowered. The hard one stays, as without it the old limit could not be
    // set again.
    getrlimit (RLIMIT_FSIZE, &usual);
    const rlimit tight { 50, usual.rlim_max };
    // By default this signal ends the process. Ignored, it lets the write fail with an error, so
    // it must come before the limit.
    std::signal (SIGXFSZ, SIG_IGN);
    setrlimit (RLIMIT_FSIZE, &tight);
    const auto error = presets.savePreset (file);
    // The limit holds for the whole process, so it is lifted before the checks, which may have to
    // write a report.
    setrlimit (RLIMIT_FSIZE, &usual);

    EXPECT_EQ (error, "No Write Permisson");
    EXPECT_EQ (presets.savePreset (juce::File ("/proc/Read only")), "No Write Permisson");
    EXPECT_TRUE (juce::MD5 (file) == before);
    // The single file is the old preset, so the failed attempt has left no temporary file beside
    // it.
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFiles), 1);
    EXPECT_EQ (track.store().getString (parameters::preset), "");
}

TEST_F (Presets, AProjectsPresetGivesItsNameButNotItsValues)
{
    const auto file = write (zlib (presetText (StoredBytes().int32 (1).id ("PiMu").boolValue (true))));
    const auto pipe = folder.getChildFile ("Pipe.orv2preset").getFullPathName();
    // Opening a pipe to read waits for a writer, and there is none. The test would hang if the
    // preset were read like a plain file.
    ASSERT_EQ (mkfifo (pipe.toRawUTF8(), 0600), 0);

    // The first path can be read and gives the name. The pipe and the Windows path cannot, so the
    // name stays what it was.
    for (const juce::String& path : { file.getFullPathName(), pipe, juce::String ("C:\\Presets\\Harp.orv2preset") })
    {
        track.store().setValue (parameters::preset, path);
        EXPECT_EQ (presets.getPresetFile().getPresetName(), "By hand");
    }

    EXPECT_FALSE (track.store().getBool (parameters::mute));

    // None of these names a usable file, and each must give the empty File.
    for (const auto& odd :
         { juce::String ("~root"), juce::String ("/./.."), juce::String::repeatedString ("/", 60'000) })
        EXPECT_EQ (PresetManager::toFile (odd), juce::File()) << odd.substring (0, 10);
}
} // namespace
} // namespace orv::test
