#pragma once

#include <cstdint>

namespace orv
{
/** Four characters as one number, the first in the most significant byte: the ids of parameters and rooms. */
constexpr std::int32_t fourCharacterCode (const char (&text)[5])
{
    return text[0] << 24 | text[1] << 16 | text[2] << 8 | text[3];
}
} // namespace orv
