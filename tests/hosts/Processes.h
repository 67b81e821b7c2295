#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

namespace orv::test
{
/** A program that runs beside the test, with the test's environment and the given variables besides. What it prints
    goes where the test's output goes, unless its standard output is given. Ended with SIGTERM if it is still running
    when this goes.
*/
class Program
{
public:
    /** Throws std::runtime_error if it does not start. */
    explicit Program (const std::vector<std::string>& arguments,
                      const std::map<std::string, std::string>& variables = {}, int standardOutput = STDOUT_FILENO);
    ~Program();

    Program (const Program&) = delete;
    Program& operator= (const Program&) = delete;

    /** "exited with 0", "ended by signal 6", or "still running after 30 s", when it is then killed. */
    std::string waitForEnd (std::chrono::seconds limit);

private:
    pid_t pid = -1;
};

/** How a test that was run alone ends when nothing in it failed. */
inline const std::string exitedCleanly = "exited with 0";

/** Runs the current test again, in a process of its own with DISPLAY set as given, as one case: there
    getCaseRunAlone() returns it. JUCE stays with the screen it meets first, and a library stays loaded.
*/
std::string runThisTestAlone (const std::string& display, const std::string& testCase, std::chrono::seconds limit);

/** In a test that is run alone, its case. */
std::optional<std::string> getCaseRunAlone();
} // namespace orv::test
