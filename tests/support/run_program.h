// Runs the korvanta executable as a child process with a given standard
// input and captures what it writes, for byte-exact end-to-end tests.
//
// KORVANTA_EXE names the program; KORVANTA_EMULATOR, if set, is put in front
// of it (for example "wine" for the Windows build).
#pragma once

#include <string>

struct ProgramResult {
  std::string out;  // standard output, bytes as written
  std::string err;  // standard error
  int status = -1;  // exit status, or -1 if it did not exit normally
  bool timedOut = false;
};

/// Path of the program under test, from KORVANTA_EXE.
std::string programPath();

/// True when the program under test runs in Windows text mode (KORVANTA_CRLF
/// is set), so that every line end it writes arrives as CR LF.
bool crlfMode();

/// Turns each "\n" into CR LF in crlf mode; returns text unchanged otherwise.
std::string platformLineEnds(const std::string& text);

/// Feeds input to the program (with platform line ends) and closes its
/// standard input, then collects everything until it exits.
ProgramResult runProgram(const std::string& input, int timeoutSeconds = 120);

/// Starts the program with an open, empty standard input and waits until its
/// standard output holds `expected` bytes (or the timeout passes); returns
/// what arrived by then. The program is then ended.
std::string readWhileWaiting(std::size_t expected, int timeoutSeconds = 60);
