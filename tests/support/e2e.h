// One end-to-end case: standard input bytes and the exact standard output
// they must produce; the session must exit with status 0 and write nothing
// to standard error.
#pragma once

#include <string>

#include "run_program.h"
#include "screens.h"

struct E2eCase {
  const char* name;
  std::string input;
  std::string expected;  // with "\n" line ends; CR LF is added in crlf mode
};

/// Bytes made readable for a failure message: printable ASCII as is, ESC as
/// "\e", everything else as \xHH, one output line per line end.
std::string showBytes(const std::string& bytes);

/// Runs the case and reports any difference through gtest.
void expectSession(const E2eCase& c);
