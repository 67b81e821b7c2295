/*
 * Runs the stored fuzzer inputs through the fuzz targets as ordinary tests: every file of a corpus
 * folder is one input, and a target that finds a fault aborts the whole test process.
 */
#include "fuzz/Targets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

namespace orv::test::fuzz
{
namespace
{
void replay (const char* folder, void (*target) (Input))
{
    int numFiles = 0;

    for (const auto& file : std::filesystem::directory_iterator (std::filesystem::path (ORVANTA_CORPUS) / folder))
    {
        // The last name printed is the one that the target aborted on.
        std::cout << file.path().filename() << std::endl;

        std::ifstream stream (file.path(), std::ios::binary);
        target (std::vector<std::uint8_t> (std::istreambuf_iterator<char> (stream), {}));
        ++numFiles;
    }

    // Without this, an empty folder would pass although no target ran.
    EXPECT_GT (numFiles, 0);
}

TEST (DamagedData, EveryStateOfTheCorpusPlaysPaintsAndSaves)
{
    replay ("state", restoreState);
}

TEST (DamagedData, EveryPresetOfTheCorpusIsRefusedOrPlays)
{
    replay ("preset", loadPreset);
}
} // namespace
} // namespace orv::test::fuzz
