/*
 * Runs the registered benchmarks and prints their results as one table, mostly of ratios between
 * them. Medians takes the place of the library's usual reporter and files each time and counter
 * under its name; printTable() looks them up once all runs are over. The names in the table must
 * therefore match those of the benchmark functions, their captures and their counters.
 */
#include <benchmark/benchmark.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdio>
#include <map>

namespace
{
/** Keeps the median of every benchmark's time, in nanoseconds, and of its counters. */
class Medians final : public benchmark::BenchmarkReporter
{
public:
    /** Not a number for a benchmark that was filtered out. */
    double operator[] (const std::string& name) const { return values.contains (name) ? values.at (name) : NAN; }

private:
    bool ReportContext (const Context&) override { return true; }

    void ReportRuns (const std::vector<Run>& runs) override
    {
        for (const auto& run : runs)
        {
            // With three repetitions the library reports three runs and then their aggregates, of
            // which only the median passes. A single repetition has no aggregates, so its one run
            // is taken as it is.
            if (run.aggregate_name != "median" && run.repetitions > 1)
                continue;

            // The function name leaves out suffixes such as the one for real time or threads, so
            // "orchestra" is enough to find its entry.
            values[run.run_name.function_name] = run.GetAdjustedRealTime();

            // Counters share the map with the times, so a counter named like a benchmark would
            // replace its time.
            for (const auto& [name, counter] : run.counters)
                values[name] = counter;
        }
    }

    std::map<std::string, double> values;
};

void printTable (const Medians& of)
{
    const auto row = [] (const char* what, double value, const char* unit, const char* aim)
    { std::printf ("| %-62s | %6.2f %-19s | %-12s |\n", what, value, unit, aim); };

    const auto floor = of["floor"], alone = of["playAlone/signal"], each = of["orchestra"];

    // The dashes span a column and the space on either side: 62 + 2, 26 + 2 and 12 + 2. The middle
    // 26 are the row's 6 for the value, a space and 19 for the unit.
    std::printf ("| %-62s | %-26s | %-12s |\n|%s|%s|%s|\n", "what", "measured", "aim", std::string (64, '-').c_str(),
                 std::string (28, '-').c_str(), std::string (14, '-').c_str());

    // With 15000 ns against a floor of 10000 ns this shows 1.50. If either was filtered out, the
    // ratio is not a number either.
    row ("the default instance, 256 frames", alone / floor, "x the floor", "at most 1.5");
    row ("the same per sample at 32 frames", of["smallBlocks"] / alone, "x its cost at 256", "at most 2");
    row ("the default instance on a mono track", of["playAloneOnAMonoTrack"] / alone, "x on a stereo one", "");
    row ("128 instances taking turns, each", each / alone, "x one alone", "");
    row ("256 instances taking turns, each", of["largeOrchestra"] / alone, "x one alone", "");
    row ("a fading tail", of["playAlone/tail"] / alone, "x signal", "");
    row ("silence", of["playAlone/silence"] / alone, "x signal", "at most 0.1");
    row ("128 instances, of which a quarter play", of["orchestraInRests"] / each, "x all playing", "at most 0.35");
    row ("a source being dragged", of["dragged"] / alone, "x at rest", "at most 2.5");
    row ("memory for each further instance at 48 kHz", of["bytesEach"] / 1e6, "MB", "");
    row ("the same on a mono track", of["bytesEachOnAMonoTrack"] / 1e6, "MB", "");
    row ("the same in the Church, Decca Tree, stereo pair", of["bytesEachInTheChurch"] / 1e6, "MB", "");
    row ("message thread, a change of room with 128 instances", of["changeOfRoom"] / 1e6, "ms", "at most 100");
    // The single thread's time is on top here, so a higher figure means a greater gain from
    // threads.
    row ("128 instances on four threads", each / of["orchestraOnThreads"], "x one thread", "");
    row ("the worst host block of the 128", of["worstBlock"] / each, "x their average", "");
    row ("a drag among 64 sources, with its repaint", of["stageDrag/unscaled"] / 1e6, "ms", "at most 16.7");
    row ("the same in an editor that the host scales by 1.5", of["stageDrag/scaled"] / 1e6, "ms", "at most 16.7");
    row ("the same with the timers of its frame, on average", of["stageDragFrames"] / 1e6, "ms", "at most 16.7");
    row ("the worst of those frames", of["worstFrame"] / 1e6, "ms", "");
    row ("Church, Decca Tree, stereo pair, \"Remove Transients\", 192 kHz", of["dearestScene"] / alone, "x the default",
         "");

    std::printf ("\nThe floor took %.2f microseconds.\n", floor / 1000.0);
}
} // namespace

int main (int argc, char** argv)
{
    // This takes the library's own flags out of argv, so whatever is left over counts as
    // unrecognized below.
    benchmark::Initialize (&argc, argv);

    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;

    // JUCE's message manager has to exist before the benchmarks create editors and timers, and to
    // outlive them.
    const juce::ScopedJuceInitialiser_GUI juce;
    Medians medians;
    benchmark::RunSpecifiedBenchmarks (&medians);
    printTable (medians);
}
