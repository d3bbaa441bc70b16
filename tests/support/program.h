// Runs the korvanta executable as a child process with a given standard
// input and captures what it writes, for byte-exact end-to-end tests.
//
// KORVANTA_EXE names the program; KORVANTA_EMULATOR, if set, is put in front
// of it (for example "wine" for the Windows build); KORVANTA_CRLF, if set,
// says it runs in Windows text mode, so every line end arrives as CR LF.
#pragma once

#include <string>

struct ProgramResult {
  std::string out;  // standard output, bytes as written
  std::string err;  // standard error
  int status = -1;  // exit status, or -1 if it did not exit normally
  bool timedOut = false;
};

/// Feeds input to the program (with the platform's line ends) and closes its
/// standard input, then collects everything until it exits.
ProgramResult runProgram(const std::string& input, int timeoutSeconds = 120);

/// Starts the program with an open, empty standard input and waits until its
/// standard output holds `expected` bytes (or the timeout passes); returns
/// what arrived by then. The program is then ended.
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

/// Runs the case and reports any difference through gtest.
void expectSession(const E2eCase& c);
