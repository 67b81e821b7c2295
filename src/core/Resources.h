#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>
#include <span>

namespace orv
{
/** The bytes of a file from resources/, by its name with the dot as an underscore ("Cathedral_png").
    Empty when there is no such file. Any thread.
*/
std::span<const std::byte> findResource (juce::StringRef name);
} // namespace orv
