/*
 * Finds the addresses for help and opens them in a browser. The documentation address comes from
 * the build, or else from a search for a local guide, which tries the installed page first and
 * then the folders above the running binary. An empty result means that nothing was found, and
 * callers have to check for it.
 */
#include "ui/ProductAddresses.h"

namespace orv::product
{
namespace
{
constexpr auto guidePage = "Orvanta 2 Guide/index.html";

juce::File findGuide()
{
    if (const auto installed = getInstalledGuide(); installed.existsAsFile())
        return installed;

    // A build keeps the guide beside the folders of its formats, and a VST3 lies deepest in those.
    constexpr int deepestProgram = 5;
    auto folder = juce::File::getSpecialLocation (juce::File::currentExecutableFile);

    // For b/VST3/X.vst3/Contents/arch/X.so the five parents are arch, Contents, X.vst3, VST3 and
    // b, so the fifth step looks for the guide in b.
    for (int level = 0; level < deepestProgram; ++level)
    {
        folder = folder.getParentDirectory();

        if (const auto page = folder.getChildFile (guidePage); page.existsAsFile())
            return page;
    }

    return {};
}

/** On Linux, JUCE reports success as soon as it has forked, whether or not there is a browser to start. */
bool hasBrowser()
{
#if JUCE_LINUX
    const auto searchPath = juce::SystemStats::getEnvironmentVariable ("PATH", {});

    // Folders that are not absolute paths are skipped, as juce::File needs an absolute one.
    for (const auto& folder : juce::StringArray::fromTokens (searchPath, ":", {}))
        for (const auto* program : { "xdg-open", "x-www-browser", "firefox", "google-chrome", "chromium-browser" })
            if (folder.startsWithChar ('/') && juce::File (folder).getChildFile (program).existsAsFile())
                return true;

    return false;
#else
    return true;
#endif
}
} // namespace

juce::String getSupportAddress()
{
    return juce::String::fromUTF8 (ORVANTA_SUPPORT_ADDRESS);
}

juce::String getWebsiteAddress()
{
    return juce::String::fromUTF8 (ORVANTA_WEBSITE_ADDRESS);
}

juce::String findDocumentationAddress()
{
    if (const auto address = juce::String::fromUTF8 (ORVANTA_DOCUMENTATION_ADDRESS); address.isNotEmpty())
        return address;

    const auto guide = findGuide();
    // A default File stands for no guide, so it becomes an empty address rather than a URL to
    // nothing.
    return guide != juce::File() ? juce::URL (guide).toString (false) : juce::String();
}

juce::String toReadableAddress (const juce::String& address)
{
    if (const juce::URL url (address); url.isLocalFile())
        return url.getLocalFile().getFullPathName();

    return address;
}

juce::File getInstalledGuide()
{
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
        .getChildFile ("kelvarin-audio")
        .getChildFile (guidePage);
}

bool openInBrowser (const juce::String& address)
{
    // The check comes first, so without a browser openDocument() is not called at all.
    return hasBrowser() && juce::Process::openDocument (address, {});
}
} // namespace orv::product
