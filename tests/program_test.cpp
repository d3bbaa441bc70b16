// The runner of the end-to-end tests, against stand-in programs written as
// shell scripts: what it collects, that a case takes the program's time, and
// that a program that never stops writing fails small.
#include "tests/support/program.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <sstream>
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
    unlink((path_ + ".ended").c_str());
    rmdir(path_.substr(0, path_.rfind('/')).c_str());
  }
  /// Whether the script ran `touch "$0.ended"`: it got that far, unkilled.
  bool ended() const { return access((path_ + ".ended").c_str(), F_OK) == 0; }

 private:
  std::string path_;
  std::vector<std::pair<std::string, std::string>> saved_;
};

// A timeout that a case which does not wait never meets, even on a busy
// machine under the sanitizers: a runner that waits meets it and says so.
const int kLongWait = 300;

// The pid a stand-in wrote on the first line of `text`.
pid_t pidIn(const std::string& text) {
  return static_cast<pid_t>(std::strtol(text.c_str(), nullptr, 10));
}

// Ends a process that is still running, and says whether it was.
bool endIfRunning(pid_t pid) {
  if (pid <= 1 || kill(pid, 0) != 0) return false;
  kill(pid, SIGKILL);
  return true;
}

// The two ways the runner sees the program's exit: a pidfd that polls
// readable, or (where the kernel has none) waitpid looked at now and then.
enum class ExitSeenBy { kPidfd, kWaitpid };

// Runs each case once for each way, with KORVANTA_RUNNER_NO_PIDFD.
class ExitSeen : public testing::TestWithParam<ExitSeenBy> {
 protected:
  void SetUp() override {
    if (const char* value = std::getenv(kName)) saved_ = value;
    if (GetParam() == ExitSeenBy::kWaitpid) {
      setenv(kName, "1", 1);
    } else {
      unsetenv(kName);
    }
  }
  void TearDown() override {
    unsetenv(kName);
    if (!saved_.empty()) setenv(kName, saved_.c_str(), 1);
  }

 private:
  static constexpr const char* kName = "KORVANTA_RUNNER_NO_PIDFD";
  std::string saved_;
};

std::string nameOf(const testing::TestParamInfo<ExitSeenBy>& info) {
  return info.param == ExitSeenBy::kPidfd ? "Pidfd" : "Waitpid";
}

// For gtest's and ctest's listings.
void PrintTo(ExitSeenBy way, std::ostream* os) {
  *os << (way == ExitSeenBy::kPidfd ? "pidfd" : "waitpid");
}

class RunProgram : public ExitSeen {};
class ReadWhileWaiting : public ExitSeen {};
INSTANTIATE_TEST_SUITE_P(ExitSeenBy, RunProgram,
                         testing::Values(ExitSeenBy::kPidfd, ExitSeenBy::kWaitpid), nameOf);
INSTANTIATE_TEST_SUITE_P(ExitSeenBy, ReadWhileWaiting,
                         testing::Values(ExitSeenBy::kPidfd, ExitSeenBy::kWaitpid), nameOf);

TEST_P(RunProgram, CollectsBothStreamsAndTheStatus) {
  StandIn program("cat; printf 'on err' >&2; exit 3");
  const ProgramResult r = runProgram("fed\nback");
  EXPECT_EQ(r.out, "fed\nback");
  EXPECT_EQ(r.err, "on err");
  EXPECT_EQ(r.status, 3);
  EXPECT_FALSE(r.timedOut);
}

// Output far beyond a pipe's buffer, written just before the exit, is all
// collected, though the runner stops waiting once the program has exited.
TEST_P(RunProgram, CollectsEverythingWrittenBeforeTheExit) {
  StandIn program("head -c 3000000 /dev/zero | tr '\\0' x");
  const ProgramResult r = runProgram("");
  EXPECT_EQ(r.out, std::string(3000000, 'x'));
  EXPECT_EQ(r.status, 0);
}

// A process the program leaves behind (as wine leaves its services) keeps
// both pipes open, and writes to them two minutes on; the case ends when the
// program does, long before that, so its late bytes are never seen. The
// program exits a second after its last output, so that nothing but the
// exit can end the wait.
TEST_P(RunProgram, DoesNotWaitForWhatTheProgramLeftBehind) {
  StandIn program("(sleep 120 & echo $! >&2; wait; printf late) & printf done; sleep 1");
  const ProgramResult r = runProgram("", kLongWait);
  endIfRunning(pidIn(r.err));
  EXPECT_FALSE(r.timedOut);
  EXPECT_EQ(r.out, "done");
  EXPECT_EQ(r.status, 0);
}

// Ended at the timeout: killed, not left running nor waited for until it
// exits by itself; what it wrote before is kept.
TEST_P(RunProgram, EndsAProgramThatOutlivesTheTimeout) {
  StandIn program("echo $$ >&2; printf started; exec sleep " + std::to_string(kLongWait));
  const ProgramResult r = runProgram("", 2);
  EXPECT_FALSE(endIfRunning(pidIn(r.err))) << "left running";
  EXPECT_EQ(r.status, -1) << "exited by itself";
  EXPECT_TRUE(r.timedOut);
  EXPECT_EQ(r.out, "started");
}

TEST_P(RunProgram, ReportsAProgramThatCannotStart) {
  StandIn program("");
  setenv("KORVANTA_EXE", "/nonexistent/korvanta", 1);
  ProgramResult r = runProgram("");
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.err, "");
}

// The largest amount of memory this process has held so far, in bytes.
std::size_t peakMemory() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<std::size_t>(usage.ru_maxrss) * 1024;
}

// Without a limit given, kDefaultOutputLimit applies: one byte past it is
// too much. The cases with a limit given show that a program that never
// stops writing is ended there; this one ends by itself, so that a missing
// default costs no more than the bytes it writes.
TEST_P(RunProgram, StopsOneBytePastTheDefaultLimit) {
  StandIn program("head -c " + std::to_string(kDefaultOutputLimit + 1) + " /dev/zero");
  const std::size_t before = peakMemory();
  const ProgramResult r = runProgram("");
  EXPECT_TRUE(r.outputLimitExceeded);
  EXPECT_FALSE(r.timedOut);
  EXPECT_EQ(r.bytesReceived, kDefaultOutputLimit + 1);
  EXPECT_EQ(r.out.size(), kDefaultOutputLimit);
  // In err too, so that a caller checking err is empty fails with it.
  EXPECT_EQ(r.err, "output limit exceeded after " + std::to_string(r.bytesReceived) + " bytes");
  // The output grows to the limit in a string, which holds half as much
  // again while it moves to a larger buffer, and AddressSanitizer keeps
  // freed buffers a while: some hundred MB.
  EXPECT_LT(peakMemory() - before, std::size_t{1} << 30);
}

TEST_P(RunProgram, EndsAMenuLoopAtAGivenLimit) {
  StandIn program("cat >/dev/null; while :; do printf '1 - quit\\n> '; done");
  const std::size_t limit = std::size_t{1} << 20;
  const ProgramResult r = runProgram("3\n", 60, limit);
  EXPECT_TRUE(r.outputLimitExceeded);
  EXPECT_FALSE(r.timedOut);
  EXPECT_GT(r.bytesReceived, limit);
  EXPECT_EQ(r.out.size(), limit);
  EXPECT_EQ(r.out.substr(0, 11), "1 - quit\n> ");
}

// The limit holds for both streams together.
TEST_P(RunProgram, EndsAProgramThatNeverStopsWritingErrors) {
  StandIn program("printf started; exec yes error >&2");
  const std::size_t limit = std::size_t{1} << 20;
  const ProgramResult r = runProgram("", 60, limit);
  EXPECT_TRUE(r.outputLimitExceeded);
  EXPECT_FALSE(r.timedOut);
  EXPECT_EQ(r.out, "started");
  EXPECT_EQ(r.err.substr(0, 6), "error\n");
  EXPECT_LT(r.err.size(), limit + 100);
}

// Output up to the limit is a normal session.
TEST_P(RunProgram, CollectsOutputUpToTheLimit) {
  StandIn program("head -c 1000 /dev/zero | tr '\\0' x");
  const ProgramResult r = runProgram("", 60, 1000);
  EXPECT_FALSE(r.outputLimitExceeded);
  EXPECT_EQ(r.bytesReceived, 1000u);
  EXPECT_EQ(r.out, std::string(1000, 'x'));
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
}

// Whether a SigIgn line of /proc/PID/status has SIGPIPE's bit set.
bool ignoresSigpipe(const std::string& status) {
  const std::size_t at = status.find("SigIgn:");
  if (at == std::string::npos) {
    ADD_FAILURE() << "no SigIgn in: " << status;
    return true;
  }
  const std::uint64_t mask = std::strtoull(status.c_str() + at + 7, nullptr, 16);
  return (mask >> (SIGPIPE - 1) & 1) != 0;
}

// As started from a console, the program dies of a write to a closed pipe,
// though the runner ignores SIGPIPE for itself.
TEST_P(RunProgram, StartsTheProgramWithSigpipeAtItsDefault) {
  StandIn program("grep SigIgn /proc/$$/status");
  const ProgramResult r = runProgram("");
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(ignoresSigpipe(r.out)) << r.out;
  std::ostringstream runner;
  runner << std::ifstream("/proc/self/status").rdbuf();
  EXPECT_TRUE(ignoresSigpipe(runner.str()));
}

bool kernelHasPidfd() {
#ifdef SYS_pidfd_open
  const int fd = static_cast<int>(syscall(SYS_pidfd_open, getpid(), 0));
  if (fd >= 0) close(fd);
  return fd >= 0;
#else
  return false;
#endif
}

// The runner holds a pidfd on the program exactly when not switched off:
// were the switch ignored, the waitpid cases would test the pidfd again.
// At end of input the runner has long since opened it; the stand-in's parent
// is the test process.
TEST_P(RunProgram, HoldsAPidfdUnlessSwitchedOff) {
  const bool pidfd = GetParam() == ExitSeenBy::kPidfd;
  if (pidfd && !kernelHasPidfd()) GTEST_SKIP() << "the kernel has no pidfd_open";
  StandIn program("cat >/dev/null; ls -l /proc/$PPID/fd");
  const ProgramResult r = runProgram("end\n");
  ASSERT_EQ(r.status, 0) << r.err;
  std::size_t held = 0;
  const char* const pidfdLink = "anon_inode:[pidfd]";
  for (std::size_t at = 0; (at = r.out.find(pidfdLink, at)) != std::string::npos; ++at) ++held;
  EXPECT_EQ(held, pidfd ? 1u : 0u) << r.out;
}

// Returned once the prompt is there, and the program then ended through end
// of input; a runner that waited on would meet the timeout and kill it.
TEST_P(ReadWhileWaiting, ReturnsThePromptOnceItArrived) {
  StandIn program("printf 'menu> '; cat >/dev/null; touch \"$0.ended\"; printf bye");
  EXPECT_EQ(readWhileWaiting(6, kLongWait), "menu> ");
  EXPECT_TRUE(program.ended());
}

// After the prompt, end of input makes this one write far past it: it is
// ended at the bound, long before it has written all of that (8 MiB, where
// the bound and the pipe hold some 2 MiB), so it never gets to its end.
TEST_P(ReadWhileWaiting, EndsAProgramThatWritesFarPastThePrompt) {
  StandIn program("printf 'menu> '; cat >/dev/null; head -c 8388608 /dev/zero; touch \"$0.ended\"");
  EXPECT_EQ(readWhileWaiting(6, kLongWait), "menu> ");
  EXPECT_FALSE(program.ended());
}

// The failures a statement reports, caught rather than failing this test.
std::vector<std::string> failuresOf(void (*statement)()) {
  testing::TestPartResultArray results;
  {
    testing::ScopedFakeTestPartResultReporter catcher(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
    statement();
  }
  std::vector<std::string> messages;
  for (int i = 0; i < results.size(); ++i) {
    messages.push_back(results.GetTestPartResult(i).message());
  }
  return messages;
}

// A session expected to be short ends soon after its expected bytes, with
// one failure that says so.
TEST(ExpectSession, FailsAtTheLimitOnAProgramThatNeverStopsWriting) {
  StandIn program("exec yes menu");
  const std::vector<std::string> failures = failuresOf([] {
    expectSession({"runaway", "", "menu\nmenu\n"});
  });
  ASSERT_EQ(failures.size(), 1u);
  const std::string said = "output limit exceeded after ";
  const std::size_t at = failures[0].find(said);
  ASSERT_NE(at, std::string::npos) << failures[0];
  // Twice the 10 bytes expected and 1 MiB, and what the last read brought.
  EXPECT_LT(std::strtoull(failures[0].c_str() + at + said.size(), nullptr, 10), 2u << 20);
  EXPECT_LT(failures[0].size(), 2000u);
}

// A byte wrong in the middle of a long session: the message shows where and
// the bytes around it, not the whole output.
TEST(ExpectSession, ShowsTheBytesAroundTheFirstDifference) {
  StandIn program(
      "printf FIRST; head -c 20000 /dev/zero | tr '\\0' a; printf 'X\\n';"
      "head -c 20000 /dev/zero | tr '\\0' a; printf LAST");
  const std::vector<std::string> failures = failuresOf([] {
    expectSession({"one byte off", "",
                   "FIRST" + std::string(20000, 'a') + "Y\n" + std::string(20000, 'a') + "LAST"});
  });
  ASSERT_EQ(failures.size(), 1u);
  const std::string& message = failures[0];
  EXPECT_NE(message.find("at byte 20005 (line 1); output 40011 bytes, expected 40011"),
            std::string::npos)
      << message;
  EXPECT_NE(message.find("then the output:\nX\\n\n" + std::string(298, 'a') + "..."),
            std::string::npos)
      << message;
  EXPECT_NE(message.find("where expected:\nY"), std::string::npos) << message;
  EXPECT_EQ(message.find("FIRST"), std::string::npos) << message;
  EXPECT_EQ(message.find("LAST"), std::string::npos) << message;
  EXPECT_LT(message.size(), 2000u) << message;
}

// An output cut short shows where it ends.
TEST(ExpectSession, ShowsWhereAShortOutputEnds) {
  StandIn program("printf 'menu\\n> '");
  const std::vector<std::string> failures = failuresOf([] {
    expectSession({"cut short", "", "menu\n> \nfarewell\n"});
  });
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("at byte 7 (line 2); output 7 bytes, expected 17"), std::string::npos)
      << failures[0];
  EXPECT_NE(failures[0].find("then the output:\n<end>\nwhere expected:\n\\n\nfarewell\\n\n<end>"),
            std::string::npos)
      << failures[0];
}

}  // namespace
