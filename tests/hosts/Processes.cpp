/*
 * Starts a child process with a merged environment, waits for it against a deadline and puts its
 * end into words. On top of this a test can start its own executable again, filtered to itself,
 * with its case in an environment variable that the child reads back, so one test body serves both
 * processes. The methods share the pid, which is positive only while there is a child left to
 * reap.
 */
#include "hosts/Processes.h"

#include <gtest/gtest.h>

#include <csignal>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace orv::test
{
namespace
{
constexpr auto caseVariable = "ORVANTA_CASE_RUN_ALONE";

std::vector<char*> pointTo (std::vector<std::string>& strings)
{
    std::vector<char*> pointers;

    for (auto& string : strings)
        pointers.push_back (string.data());

    // The array must end in a null pointer, and it points into the strings, which have to outlive
    // it unchanged.
    pointers.push_back (nullptr);
    return pointers;
}
} // namespace

Program::Program (const std::vector<std::string>& arguments, const std::map<std::string, std::string>& variables,
                  int standardOutput)
{
    std::vector<std::string> environment;

    for (auto** entry = environ; *entry != nullptr; ++entry)
    {
        const std::string variable = *entry;

        // Inherited entries that are also given are dropped, so a name such as DISPLAY appears
        // once, with the given value.
        if (! variables.contains (variable.substr (0, variable.find ('='))))
            environment.push_back (variable);
    }

    for (const auto& [name, value] : variables)
        environment.push_back (name + "=" + value);

    auto argumentCopies = arguments;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init (&actions);

    if (standardOutput != STDOUT_FILENO)
        posix_spawn_file_actions_adddup2 (&actions, standardOutput, STDOUT_FILENO);

    // Whatever the test has printed comes before what the program prints.
    std::fflush (nullptr);
    // Returns an error number instead of setting errno. The pointer arrays are temporaries that
    // last until the call is over.
    const auto failed = posix_spawnp (&pid, argumentCopies.front().c_str(), &actions, nullptr,
                                      pointTo (argumentCopies).data(), pointTo (environment).data());
    posix_spawn_file_actions_destroy (&actions);

    if (failed != 0)
        throw std::runtime_error ("cannot start " + arguments.front());
}

Program::~Program()
{
    // After waitForEnd() the pid is -1, and kill (-1) would signal every process it may.
    if (pid > 0)
    {
        kill (pid, SIGTERM);
        waitpid (pid, nullptr, 0);
    }
}

std::string Program::waitForEnd (std::chrono::seconds limit)
{
    for (const auto deadline = std::chrono::steady_clock::now() + limit;;)
    {
        int status = 0;

        // With WNOHANG this returns 0 while the child runs. It comes before the deadline check, so
        // a child that has just ended is still reported as ended.
        if (waitpid (pid, &status, WNOHANG) == pid)
        {
            pid = -1;
            return WIFEXITED (status) ? "exited with " + std::to_string (WEXITSTATUS (status))
                                      : "ended by signal " + std::to_string (WTERMSIG (status));
        }

        if (std::chrono::steady_clock::now() > deadline)
        {
            kill (pid, SIGKILL);
            waitpid (pid, nullptr, 0);
            pid = -1;
            return "still running after " + std::to_string (limit.count()) + " s";
        }

        std::this_thread::sleep_for (std::chrono::milliseconds (10));
    }
}

std::string runThisTestAlone (const std::string& display, const std::string& testCase, std::chrono::seconds limit)
{
    const auto& test = *testing::UnitTest::GetInstance()->current_test_info();
    // For a parameterised test both names include the instantiation and the parameter, so the
    // child runs this one alone.
    const auto filter = "--gtest_filter=" + std::string (test.test_suite_name()) + "." + test.name();
    Program alone ({ "/proc/self/exe", filter }, { { "DISPLAY", display }, { caseVariable, testCase } });
    return alone.waitForEnd (limit);
}

std::optional<std::string> getCaseRunAlone()
{
    if (const auto* testCase = std::getenv (caseVariable))
        return testCase;

    return std::nullopt;
}
} // namespace orv::test
