#pragma once

#include <span>
#include <vector>

/** Bulk arithmetic that juce::FloatVectorOperations lacks, or does with narrower instructions than the processor has.
    Nothing here needs aligned memory, and only crossCorrelate() allocates.
*/
namespace orv::vectors
{
/** destination += source * gain */
void addScaled (float* destination, const float* source, float gain, int numSamples);

/** destination = source * gain; the two may be the same. */
void copyScaled (float* destination, const float* source, float gain, int numSamples);

/** The largest magnitude; 0 without samples. What is not a number is passed over. */
float getPeak (std::span<const float> samples);

/** Summed in double precision; 0 without samples. */
double getMeanSquare (std::span<const float> samples);

/** The index of the first of the largest values; 0 without samples. */
int findFirstMaximum (std::span<const float> samples);

/** The symmetric window: 0.08 at both ends. */
void applyHammingWindow (std::span<float> samples);

/** Unnormalised: element j is the sum over i of a[i] * b[i + lowestLag + j], with silence on both sides of b. */
std::vector<float> crossCorrelate (std::span<const float> a, std::span<const float> b, int lowestLag, int numLags);
} // namespace orv::vectors
