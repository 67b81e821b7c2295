#pragma once

#include <cstdint>

namespace orv
{
/** Whether instances skip the work on a silence that can no longer be heard, and how often they did. Skipping is
    exact: the output and everything that is heard later are what processing every block would give. These are for
    tests, which compare an instance with a twin that processes every block.
*/
namespace silenceSkipping
{
/** Any thread; on by default. Off, every block is processed in full. */
void setEnabled (bool shouldSkip);
bool isEnabled();

/** Any thread; off by default, so that the audio threads of a host share no counter. On, the blocks skipped by every
    instance on any thread are counted.
*/
void setCounting (bool shouldCount);

/** The blocks skipped while counting was on. */
std::int64_t getBlocksSkipped();

/** Audio thread. */
void countSkippedBlock();
} // namespace silenceSkipping
} // namespace orv
