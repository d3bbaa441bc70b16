#include "tests/support/program.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

#include "tests/support/screens.h"

namespace {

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

struct Child {
  pid_t pid = -1;
  int in = -1;
  int out = -1;
  int err = -1;
};

Child spawn() {
  int in[2], out[2], err[2];
  if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) std::abort();
  std::vector<std::string> args = commandLine();
  pid_t pid = fork();
  if (pid == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    dup2(err[1], 2);
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  close(err[1]);
  signal(SIGPIPE, SIG_IGN);  // the child may stop reading before input ends
  for (int fd : {in[1], out[0], err[0]}) fcntl(fd, F_SETFL, O_NONBLOCK);
  return Child{pid, in[1], out[0], err[0]};
}

bool drain(int& fd, std::string& into) {
  char buf[65536];
  ssize_t n = read(fd, buf, sizeof buf);
  if (n > 0) {
    into.append(buf, static_cast<std::size_t>(n));
    return true;
  }
  if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
    close(fd);
    fd = -1;
  }
  return false;
}

int reap(pid_t pid, bool kill_it) {
  if (kill_it) kill(pid, SIGKILL);
  int raw = 0;
  while (waitpid(pid, &raw, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

}  // namespace

ProgramResult runProgram(const std::string& rawInput, int timeoutSeconds) {
  const std::string input = platformLineEnds(rawInput);
  Child child = spawn();
  ProgramResult result;
  std::size_t written = 0;
  if (input.empty()) {
    close(child.in);
    child.in = -1;
  }
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  while (child.out >= 0 || child.err >= 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      result.timedOut = true;
      break;
    }
    pollfd fds[3];
    int n = 0;
    if (child.in >= 0) fds[n++] = {child.in, POLLOUT, 0};
    if (child.out >= 0) fds[n++] = {child.out, POLLIN, 0};
    if (child.err >= 0) fds[n++] = {child.err, POLLIN, 0};
    if (poll(fds, static_cast<nfds_t>(n), 200) <= 0) continue;
    for (int i = 0; i < n; ++i) {
      if (fds[i].revents == 0) continue;
      if (fds[i].fd == child.in) {
        ssize_t w = write(child.in, input.data() + written, input.size() - written);
        if (w > 0) written += static_cast<std::size_t>(w);
        if ((w < 0 && errno != EAGAIN) || written == input.size()) {
          close(child.in);
          child.in = -1;
        }
      } else if (fds[i].fd == child.out) {
        while (child.out >= 0 && drain(child.out, result.out)) {
        }
      } else {
        while (child.err >= 0 && drain(child.err, result.err)) {
        }
      }
    }
  }
  for (int fd : {child.in, child.out, child.err}) {
    if (fd >= 0) close(fd);
  }
  result.status = reap(child.pid, result.timedOut);
  return result;
}

std::string readWhileWaiting(std::size_t expected, int timeoutSeconds) {
  Child child = spawn();
  std::string out;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  auto pump = [&] {
    pollfd fd = {child.out, POLLIN, 0};
    if (poll(&fd, 1, 200) > 0) {
      while (child.out >= 0 && drain(child.out, out)) {
      }
    }
  };
  while (child.out >= 0 && out.size() < expected && std::chrono::steady_clock::now() < deadline) {
    pump();
  }
  const std::string seen = out;
  // End the session the orderly way, through end of input.
  close(child.in);
  while (child.out >= 0 && std::chrono::steady_clock::now() < deadline) pump();
  bool stuck = child.out >= 0;
  for (int fd : {child.out, child.err}) {
    if (fd >= 0) close(fd);
  }
  reap(child.pid, stuck);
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
  ProgramResult r = runProgram(c.input);
  EXPECT_FALSE(r.timedOut);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  const std::string expected = onTheWire(c.expected);
  if (r.out != expected) {
    EXPECT_EQ(showBytes(r.out), showBytes(expected));
    EXPECT_EQ(r.out.size(), expected.size());
  }
}
