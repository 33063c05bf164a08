/*
 * Lays out a test's input files in its temporary folder, runs a program there as a child process
 * and returns its exit code with all it printed. The child's output goes to two files in the same
 * folder, which are read once the child has ended, so a long output cannot block it as a full pipe
 * would. Since the child starts in that folder, its arguments can name the files by their bare
 * names.
 */
#include "tests/tools/sim_runner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <stdexcept>

extern char** environ;

namespace {

// A newline at the end of the text adds no empty last line, but a CR stays: "0\r\n" gives "0\r".
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

std::vector<std::string> SimRun::outLines() const {
    return splitLines(out);
}

std::string SimRun::summary() const {
    const auto lines = outLines();
    return lines.empty() ? std::string() : lines.back();
}

std::vector<std::string> SimFixture::mapLines(const std::map<std::pair<int, int>, int>& cells,
                                              const std::string& title, const std::string& author) {
    std::vector<std::string> lines(10002, "0");
    for (const auto& [cell, code] : cells) {
        lines[static_cast<std::size_t>(100 * cell.first + cell.second)] = std::to_string(code);
    }
    lines[10000] = title;
    lines[10001] = author;
    return lines;
}

std::string SimFixture::writeLines(const std::string& name,
                                   const std::vector<std::string>& lines) const {
    std::string bytes;
    for (const auto& line : lines) bytes += line + "\r\n";
    return writeFile(name, bytes);
}

std::string SimFixture::writeFile(const std::string& name, const std::string& bytes) const {
    folder_.write(name, bytes);
    return path(name);
}

std::vector<std::string> SimFixture::readLines(const std::string& name) const {
    return splitLines(folder_.read(name));
}

SimRun SimFixture::runProgram(const std::string& name, const std::vector<std::string>& args) const {
    const std::string outPath = path("stdout.txt");
    const std::string errPath = path("stderr.txt");

    std::vector<char*> argv;
    std::string program = name;
    argv.push_back(program.data());
    // argv needs writable char pointers, so the arguments are copied. The pointers lead into these
    // strings, which must stay unchanged until posix_spawn returns.
    std::vector<std::string> copies = args;
    for (auto& arg : copies) argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Truncating lets one fixture run programs repeatedly without old output showing up in a later
    // result.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The child changes folder before the program is started, so a relative program path would be
    // looked up from the test's folder too.
    posix_spawn_file_actions_addchdir_np(&actions, folder_.path().c_str());
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) throw std::runtime_error("cannot start " + program);

    int status = 0;
    if (waitpid(pid, &status, 0) != pid) throw std::runtime_error("lost " + program);

    SimRun result;
    // A child ended by a signal gets 128 plus the signal's number, as in a shell: SIGSEGV, 11,
    // gives 139, which cannot pass for an expected status of 1 or 2.
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.out = folder_.read("stdout.txt");
    result.err = folder_.read("stderr.txt");
    return result;
}
