// Runs the korvanta executable as a child process with a given standard
// input and captures what it writes, for byte-exact end-to-end tests.
//
// KORVANTA_EXE names the program; KORVANTA_EMULATOR, if set, is put in front
// of it (for example "wine" for the Windows build); KORVANTA_CRLF, if set,
// says it runs in Windows text mode, so every line end arrives as CR LF.
// KORVANTA_RUNNER_NO_PIDFD, if set, makes the runner see the program's exit
// by polling waitpid, as where the kernel has no pidfd (for its own tests).
#pragma once

#include <cstddef>
#include <string>

struct ProgramResult {
  std::string out;  // standard output, bytes as written
  std::string err;  // standard error, then the runner's note if it ended the program early
  int status = -1;  // exit status, or -1 if it did not exit normally
  bool timedOut = false;
  // The program wrote more than the output limit, on both streams together,
  // and was ended; out and err hold the first bytes up to the limit.
  bool outputLimitExceeded = false;
  std::size_t bytesReceived = 0;  // everything read from both streams, kept or not
};

/// The most runProgram collects unless told otherwise: over twice the
/// suite's largest session (56 MB under wine), and reached within seconds by
/// a program that loops writing its menu at end of input.
constexpr std::size_t kDefaultOutputLimit = std::size_t{128} << 20;

/// Feeds input to the program (with the platform's line ends) and closes its
/// standard input, then collects everything until it exits. A program that
/// writes more than outputLimit bytes is ended.
ProgramResult runProgram(const std::string& input, int timeoutSeconds = 120,
                         std::size_t outputLimit = kDefaultOutputLimit);

/// Starts the program with an open, empty standard input and waits until its
/// standard output holds `expected` bytes (or the timeout passes); returns
/// what arrived by then. The program is then ended, through end of input,
/// or at once if it goes on writing far past `expected`.
std::string readWhileWaiting(std::size_t expected, int timeoutSeconds = 60);

/// Expected screens as the program's standard output carries them: without
/// flush marks, and with CR LF line ends in Windows text mode.
std::string onTheWire(const std::string& text);

/// Bytes made readable for a failure message: printable ASCII as is, ESC as
/// "\e", everything else as \xHH, one output line per line end.
std::string showBytes(const std::string& bytes);

/// One end-to-end case: standard input bytes and the screens they must
/// produce; the session must exit with status 0 and write nothing to
/// standard error.
struct E2eCase {
  const char* name;
  std::string input;     // with "\n" line ends; CR LF is added in Windows text mode
  std::string expected;  // built from tests/support/screens.h
};

/// Runs the case and reports any difference through gtest: where the output
/// first differs, with a few hundred bytes around it. A program that writes
/// far more than expected is ended, and fails "output limit exceeded".
void expectSession(const E2eCase& c);
