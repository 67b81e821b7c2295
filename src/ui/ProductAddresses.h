#pragma once

#include <juce_core/juce_core.h>

/** Where the user finds help. The addresses are settings of the build (see src/CMakeLists.txt). */
namespace orv::product
{
juce::String getSupportAddress();
juce::String getWebsiteAddress();

/** The documentation's address if the build has one, and otherwise that of the user guide on this computer: the
    installed one, or else one that lies near the program. Empty if there is none.
*/
juce::String findDocumentationAddress();

/** The address as a person reads and types it: a page on this computer as its path, any other as it is. */
juce::String toReadableAddress (const juce::String& address);

/** Where the installer puts the user guide's first page. */
juce::File getInstalledGuide();

/** False if no browser could be started. */
bool openInBrowser (const juce::String& address);
} // namespace orv::product
