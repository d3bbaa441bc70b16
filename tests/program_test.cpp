// The runner of the end-to-end tests, against stand-in programs written as
// shell scripts: what it collects, and that a case takes the program's time.
#include "tests/support/program.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Points the runner at a script for one test, then back.
class StandIn {
 public:
  explicit StandIn(const std::string& body) {
    char dir[] = "/tmp/korvanta-runner-XXXXXX";
    path_ = std::string(mkdtemp(dir)) + "/program";
    std::ofstream(path_) << "#!/bin/sh\n" << body << "\n";
    chmod(path_.c_str(), 0700);
    for (const char* name : {"KORVANTA_EXE", "KORVANTA_EMULATOR", "KORVANTA_CRLF"}) {
      if (const char* value = std::getenv(name)) saved_.emplace_back(name, value);
      unsetenv(name);
    }
    setenv("KORVANTA_EXE", path_.c_str(), 1);
  }
  ~StandIn() {
    unsetenv("KORVANTA_EXE");
    for (const auto& [name, value] : saved_) setenv(name.c_str(), value.c_str(), 1);
    unlink(path_.c_str());
    rmdir(path_.substr(0, path_.rfind('/')).c_str());
  }

 private:
  std::string path_;
  std::vector<std::pair<std::string, std::string>> saved_;
};

double secondsFor(ProgramResult& r, const std::string& input, int timeout = 60) {
  const auto start = std::chrono::steady_clock::now();
  r = runProgram(input, timeout);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST(RunProgram, CollectsBothStreamsAndTheStatus) {
  StandIn program("cat; printf 'on err' >&2; exit 3");
  ProgramResult r;
  secondsFor(r, "fed\nback");
  EXPECT_EQ(r.out, "fed\nback");
  EXPECT_EQ(r.err, "on err");
  EXPECT_EQ(r.status, 3);
  EXPECT_FALSE(r.timedOut);
}

// Output far beyond a pipe's buffer, written just before the exit, is all
// collected, though the runner stops waiting once the program has exited.
TEST(RunProgram, CollectsEverythingWrittenBeforeTheExit) {
  StandIn program("head -c 3000000 /dev/zero | tr '\\0' x");
  ProgramResult r;
  secondsFor(r, "");
  EXPECT_EQ(r.out, std::string(3000000, 'x'));
  EXPECT_EQ(r.status, 0);
}

// A process the program leaves behind (as wine leaves its services) keeps
// both pipes open; the case still ends when the program does.
TEST(RunProgram, DoesNotWaitForWhatTheProgramLeftBehind) {
  StandIn program("printf done; sleep 20 & exit 0");
  ProgramResult r;
  EXPECT_LT(secondsFor(r, ""), 5.0);
  EXPECT_EQ(r.out, "done");
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(r.timedOut);
}

TEST(RunProgram, EndsAProgramThatOutlivesTheTimeout) {
  StandIn program("printf started; exec sleep 20");
  ProgramResult r;
  EXPECT_LT(secondsFor(r, "", 1), 5.0);
  EXPECT_TRUE(r.timedOut);
  EXPECT_EQ(r.out, "started");
}

TEST(RunProgram, ReportsAProgramThatCannotStart) {
  StandIn program("");
  setenv("KORVANTA_EXE", "/nonexistent/korvanta", 1);
  ProgramResult r = runProgram("");
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.err, "");
}

}  // namespace
