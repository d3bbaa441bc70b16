#include "tests/support/program.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

#include "tests/support/screens.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// What a session may write past the bytes it is expected to: room for a
// wrong screen to show, and an end to one that repeats without end.
std::size_t limitFor(std::size_t expected) { return 2 * expected + (std::size_t{1} << 20); }

// Bytes shown on either side of the first difference in a failure message.
const std::size_t kShownAround = 300;

// The size asked for the pipes' buffers, and the most one read takes.
const int kPipeSize = 1 << 20;
const std::size_t kReadSize = 65536;

std::string envOr(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : fallback;
}

// Windows text mode turns each "\n" into CR LF, in both directions.
std::string platformLineEnds(const std::string& text) {
  if (envOr("KORVANTA_CRLF", "").empty()) return text;
  std::string result;
  result.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') result += '\r';
    result += c;
  }
  return result;
}

std::vector<std::string> commandLine() {
  std::vector<std::string> argv;
  std::istringstream emulator(envOr("KORVANTA_EMULATOR", ""));
  for (std::string word; emulator >> word;) argv.push_back(word);
  argv.push_back(envOr("KORVANTA_EXE", "korvanta"));
  return argv;
}

// The program's end of each standard stream, and its pid. `exited` is a
// pidfd that polls readable once the program has exited (-1 where the
// kernel has none: the exit is then found by polling waitpid).
struct Child {
  pid_t pid = -1;
  int exited = -1;
  int in = -1;
  int out = -1;
  int err = -1;
  bool reaped = false;
  int status = -1;
  std::string spawnError;
};

void closeFd(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

// posix_spawnp, not fork: the test process may have threads, and every
// allocation is done before the program starts. The program gets SIGPIPE at
// its default, as from a console, though the runner ignores it.
Child spawn() {
  static const bool sigpipeIgnored = [] {
    signal(SIGPIPE, SIG_IGN);  // the child may stop reading before input ends
    return true;
  }();
  (void)sigpipeIgnored;

  int in[2], out[2], err[2];
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) {
    std::abort();
  }
  // Larger pipes than the 64 KiB default: a long session passes in fewer
  // turns between the program and the runner. Kept at the default if refused.
  for (int fd : {in[1], out[0], err[0]}) fcntl(fd, F_SETPIPE_SZ, kPipeSize);
  std::vector<std::string> args = commandLine();
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaulted;
  sigemptyset(&defaulted);
  sigaddset(&defaulted, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaulted);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  Child child;
  const int failed = posix_spawnp(&child.pid, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  for (int fd : {in[0], out[1], err[1]}) close(fd);
  child.in = in[1];
  child.out = out[0];
  child.err = err[0];
  for (int fd : {child.in, child.out, child.err}) fcntl(fd, F_SETFL, O_NONBLOCK);
  if (failed != 0) {
    child.pid = -1;
    child.spawnError = "cannot start " + args.front() + ": " + std::strerror(failed);
    for (int* fd : {&child.in, &child.out, &child.err}) closeFd(*fd);
    return child;
  }
#ifdef SYS_pidfd_open
  if (envOr("KORVANTA_RUNNER_NO_PIDFD", "").empty()) {
    child.exited = static_cast<int>(syscall(SYS_pidfd_open, child.pid, 0));
  }
#endif
  return child;
}

// Both streams as collected, up to a limit on the two together.
struct Collected {
  explicit Collected(std::size_t limit) : limit(limit) {}
  std::string out;
  std::string err;
  std::size_t limit;
  std::size_t received = 0;  // all bytes read, kept or not
  bool full() const { return received > limit; }
};

// Makes room for n more bytes in s, which never holds more than cap. It
// grows twofold, as a string does by itself, but asks for huge pages before
// the copy touches the new buffer: faulting in a long output 4 KiB at a time
// is most of what collecting it costs, far more than reading it.
void makeRoom(std::string& s, std::size_t n, std::size_t cap) {
  if (s.capacity() - s.size() >= n) return;
  std::string larger;
  larger.reserve(std::min(std::max(2 * s.capacity(), s.size() + n), cap));
  const std::uintptr_t huge = std::uintptr_t{2} << 20;
  const auto begin = reinterpret_cast<std::uintptr_t>(larger.data());
  const std::uintptr_t from = (begin + huge - 1) & ~(huge - 1);
  const std::uintptr_t to = (begin + larger.capacity()) & ~(huge - 1);
  if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
  larger.append(s);
  s.swap(larger);
}

// Reads what is there now into one stream of c; closes fd at end of file or
// on an error. A read shorter than asked for emptied the pipe: what comes
// after it is seen by the next poll. Stops reading once past the limit: a
// program that never stops writing would keep it here, and is ended instead.
void drain(int& fd, std::string& into, Collected& c) {
  char buf[kReadSize];
  while (fd >= 0 && !c.full()) {
    ssize_t n = read(fd, buf, sizeof buf);
    if (n > 0) {
      c.received += static_cast<std::size_t>(n);
      const std::size_t room = c.limit - std::min(c.limit, c.out.size() + c.err.size());
      const std::size_t kept = std::min(room, static_cast<std::size_t>(n));
      makeRoom(into, kept, c.limit);
      into.append(buf, kept);
      if (static_cast<std::size_t>(n) < sizeof buf) return;
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      if (n == 0 || errno != EAGAIN) closeFd(fd);
      return;
    }
  }
}

// Waits for the program with waitpid's `options` and records how it ended;
// returns false if it has not (WNOHANG only).
bool reap(Child& child, int options) {
  if (child.reaped) return true;
  int raw = 0;
  pid_t done;
  while ((done = waitpid(child.pid, &raw, options)) < 0 && errno == EINTR) {
  }
  if (done != child.pid) return false;
  child.reaped = true;
  child.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return true;
}

// Records the exit status if the program has exited; never blocks.
bool reapIfExited(Child& child) { return reap(child, WNOHANG); }

// A program killed here did not exit normally: its status stays -1.
void killAndReap(Child& child) {
  if (child.reaped) return;
  kill(child.pid, SIGKILL);
  reap(child, 0);
}

// Why pump stopped.
enum class Stop { kExited, kWanted, kDeadline, kFull };

// Feeds input and collects output until the program has exited, the
// deadline passes or the output is past its limit. Once the program has
// exited, everything it wrote is already in the pipes: they are emptied,
// and processes it left behind (wine's services) holding a pipe open are
// not waited for. `wanted`, if non-zero, also stops the wait once out holds
// that many bytes.
Stop pump(Child& child, const std::string& input, std::size_t& written, Collected& c,
          Clock::time_point deadline, std::size_t wanted = 0) {
  // With a pidfd, waitpid is asked only once it has polled readable.
  bool mayHaveExited = child.exited < 0 || child.reaped;
  for (;;) {
    if (c.full()) return Stop::kFull;
    if (wanted != 0 && c.out.size() >= wanted) return Stop::kWanted;
    if (mayHaveExited && reapIfExited(child)) {
      drain(child.out, c.out, c);
      drain(child.err, c.err, c);
      return c.full() ? Stop::kFull : Stop::kExited;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return Stop::kDeadline;
    pollfd fds[4];
    int n = 0;
    if (child.in >= 0 && written < input.size()) fds[n++] = {child.in, POLLOUT, 0};
    if (child.out >= 0) fds[n++] = {child.out, POLLIN, 0};
    if (child.err >= 0) fds[n++] = {child.err, POLLIN, 0};
    if (child.exited >= 0) fds[n++] = {child.exited, POLLIN, 0};
    // Without a pidfd, look at waitpid now and then.
    const int wait = child.exited >= 0 ? static_cast<int>(left.count()) : 10;
    if (poll(fds, static_cast<nfds_t>(n), wait > 1000 ? 1000 : wait) <= 0) continue;
    for (int i = 0; i < n; ++i) {
      if (fds[i].revents == 0) continue;
      if (fds[i].fd == child.in) {
        ssize_t w = write(child.in, input.data() + written, input.size() - written);
        if (w > 0) written += static_cast<std::size_t>(w);
        if ((w < 0 && errno != EAGAIN && errno != EINTR) || written == input.size()) {
          closeFd(child.in);
        }
      } else if (fds[i].fd == child.out) {
        drain(child.out, c.out, c);
      } else if (fds[i].fd == child.err) {
        drain(child.err, c.err, c);
      } else if (fds[i].fd == child.exited) {
        mayHaveExited = true;
      }
    }
  }
}

void release(Child& child) {
  for (int* fd : {&child.in, &child.out, &child.err, &child.exited}) closeFd(*fd);
}

std::string limitExceeded(std::size_t received) {
  return "output limit exceeded after " + std::to_string(received) + " bytes";
}

// Where out first differs from expected: its offset and line, the bytes
// before it, and from there on those of each, a few hundred at most.
std::string difference(const std::string& out, const std::string& expected) {
  const std::size_t at = static_cast<std::size_t>(
      std::mismatch(out.begin(), out.end(), expected.begin(), expected.end()).first - out.begin());
  const std::size_t from = at > kShownAround ? at - kShownAround : 0;
  const auto after = [at](const std::string& bytes) {
    return showBytes(bytes.substr(at, kShownAround)) +
           (at + kShownAround >= bytes.size() ? "<end>" : "...");
  };
  std::ostringstream text;
  text << "output differs from the expected at byte " << at << " (line "
       << std::count(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(at), '\n') + 1
       << "); output " << out.size() << " bytes, expected " << expected.size() << "\n";
  if (at > 0) {
    text << "the same in both, from byte " << from << ":\n"
         << (from > 0 ? "..." : "") << showBytes(out.substr(from, at - from)) << "\n";
  }
  text << "then the output:\n" << after(out) << "\nwhere expected:\n" << after(expected);
  return text.str();
}

}  // namespace

ProgramResult runProgram(const std::string& rawInput, int timeoutSeconds, std::size_t outputLimit) {
  const std::string input = platformLineEnds(rawInput);
  Child child = spawn();
  ProgramResult result;
  if (child.pid < 0) {
    result.err = child.spawnError;
    return result;
  }
  std::size_t written = 0;
  if (input.empty()) closeFd(child.in);
  const auto deadline = Clock::now() + std::chrono::seconds(timeoutSeconds);
  Collected c(outputLimit);
  const Stop stop = pump(child, input, written, c, deadline);
  if (stop != Stop::kExited) killAndReap(child);
  result.out = std::move(c.out);
  result.err = std::move(c.err);
  result.status = child.status;
  result.timedOut = stop == Stop::kDeadline;
  result.outputLimitExceeded = stop == Stop::kFull;
  result.bytesReceived = c.received;
  // Said in err too, which callers check is empty, so that they fail with it.
  if (result.outputLimitExceeded) {
    result.err += (result.err.empty() ? "" : "\n") + limitExceeded(c.received);
  }
  release(child);
  return result;
}

std::string readWhileWaiting(std::size_t expected, int timeoutSeconds) {
  Child child = spawn();
  if (child.pid < 0) return child.spawnError;
  Collected c(limitFor(expected));
  std::size_t written = 0;
  const std::string noInput;
  const auto deadline = Clock::now() + std::chrono::seconds(timeoutSeconds);
  pump(child, noInput, written, c, deadline, expected);
  const std::string seen = c.out;
  // End the session the orderly way, through end of input.
  closeFd(child.in);
  if (pump(child, noInput, written, c, deadline) != Stop::kExited) killAndReap(child);
  release(child);
  return seen;
}

std::string onTheWire(const std::string& text) {
  return platformLineEnds(screens::withoutFlushes(text));
}

std::string showBytes(const std::string& bytes) {
  std::string shown;
  for (unsigned char c : bytes) {
    if (c == '\n') {
      shown += "\\n\n";
    } else if (c == '\r') {
      shown += "\\r";
    } else if (c == static_cast<unsigned char>(screens::kFlush[0])) {
      shown += "<flush>";
    } else if (c == 0x1b) {
      shown += "\\e";
    } else if (c >= 0x20 && c < 0x7f && c != '\\') {
      shown += static_cast<char>(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      shown += hex;
    }
  }
  return shown;
}

void expectSession(const E2eCase& c) {
  SCOPED_TRACE(c.name);
  const std::string expected = onTheWire(c.expected);
  ProgramResult r = runProgram(c.input, 120, limitFor(expected.size()));
  if (r.outputLimitExceeded) {
    // One failure, not one for each check a killed program fails.
    ADD_FAILURE() << limitExceeded(r.bytesReceived) << "\n" << difference(r.out, expected);
    return;
  }
  EXPECT_FALSE(r.timedOut);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  if (r.out != expected) ADD_FAILURE() << difference(r.out, expected);
}
