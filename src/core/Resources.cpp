/*
 * Looks up data embedded in the binary and returns a view of it, not a copy.
 */
#include "core/Resources.h"

#include <BinaryData.h>

namespace orv
{
std::span<const std::byte> findResource (juce::StringRef name)
{
    int size = 0;
    const auto* data = BinaryData::getNamedResource (name.text.getAddress(), size);
    return std::as_bytes (std::span (data, static_cast<size_t> (size)));
}
} // namespace orv
