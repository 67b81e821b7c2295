#pragma once

#include <juce_core/juce_core.h>

#include <bit>
#include <string_view>
#include <vector>

namespace orv::test
{
/** Stored data spelt out by hand, so that our readers are checked against the format and not against our writers. */
struct StoredBytes
{
    StoredBytes& raw (std::initializer_list<int> values)
    {
        for (const auto value : values)
            bytes.push_back (static_cast<char> (value));

        return *this;
    }

    StoredBytes& append (const StoredBytes& other)
    {
        bytes.insert (bytes.end(), other.bytes.begin(), other.bytes.end());
        return *this;
    }

    StoredBytes& int32 (int value) { return raw ({ value, value >> 8, value >> 16, value >> 24 }); }
    StoredBytes& magic() { return raw ({ 0x67, 0x20, 0x59, 0x38 }); }
    StoredBytes& id (std::string_view code) { return raw ({ code[3], code[2], code[1], code[0] }); }

    // A value is its size (a byte count, then that many bytes), a type marker and its content.
    StoredBytes& boolValue (bool value) { return raw ({ 1, 1, value ? 2 : 3 }); }
    StoredBytes& intValue (int value) { return raw ({ 1, 5, 1 }).int32 (value); }

    StoredBytes& doubleValue (double value)
    {
        const auto bits = std::bit_cast<std::int64_t> (value);
        return raw ({ 1, 9, 4 }).int32 (static_cast<int> (bits)).int32 (static_cast<int> (bits >> 32));
    }

    StoredBytes& textValue (std::string_view text)
    {
        raw ({ 1, static_cast<int> (text.size()) + 2, 5 });
        bytes.insert (bytes.end(), text.begin(), text.end());
        return raw ({ 0 });
    }

    juce::MemoryBlock toBlock() const { return { bytes.data(), bytes.size() }; }

    std::vector<char> bytes;
};
} // namespace orv::test
