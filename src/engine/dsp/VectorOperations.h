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

/** Exactly 0, of either sign, throughout. This and the next look at every sample, bit for bit: a loop that stops
    early is not vectorised, and a comparison of floats would take NaN for a difference and -0 for 0.
*/
bool isExactlySilent (std::span<const float> samples);

/** The same bits throughout; the two are as long. */
bool areBitIdentical (std::span<const float> a, std::span<const float> b);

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
