#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/temp_folder.h"

// What one run of the built stage-sim printed and returned.
struct SimRun {
    int exit_code = -1;
    std::string out;
    std::string err;

    std::vector<std::string> outLines() const;
    // The last line on stdout: ticks=N score=S hp=H time_left=T outcome=O.
    std::string summary() const;
};

// A folder for one test's files, and the simulator run on them.
class SimFixture {
  public:
    // The lines of a map file: the given cells ([column][row] -> code), every other line of
    // 0..1099 "0", the title and author as raw (Shift-JIS) bytes, 10 002 lines in all.
    static std::vector<std::string> mapLines(const std::map<std::pair<int, int>, int>& cells,
                                             const std::string& title = "T",
                                             const std::string& author = "A");
    std::string writeMap(const std::string& name, const std::map<std::pair<int, int>, int>& cells,
                         const std::string& title = "T", const std::string& author = "A") const {
        return writeLines(name, mapLines(cells, title, author));
    }
    // Each line followed by CR LF.
    std::string writeLines(const std::string& name, const std::vector<std::string>& lines) const;
    // Any file, as given.
    std::string writeFile(const std::string& name, const std::string& bytes) const;
    std::string path(const std::string& name) const { return (folder_.path() / name).string(); }
    std::vector<std::string> readLines(const std::string& name) const;

    // Runs the simulator with these arguments, in the test's folder.
    SimRun run(const std::vector<std::string>& args) const {
        return runProgram(STAGE_SIM_PATH, args);
    }
    // Runs another of the stage tools the same way.
    SimRun runProgram(const std::string& program, const std::vector<std::string>& args) const;

  private:
    TempFolder folder_;
};
