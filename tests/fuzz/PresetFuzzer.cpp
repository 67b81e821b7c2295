/*
 * Connects libFuzzer to the preset target: inputs run through loadPreset(), and new ones come from
 * mutatePreset().
 */
#include "fuzz/Mutator.h"

using namespace orv::test::fuzz;

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    loadPreset ({ data, size });
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator (std::uint8_t* data, std::size_t size, std::size_t capacity,
                                                unsigned seed)
{
    return mutatePreset ({ data, capacity }, size, seed);
}
