/*
 * Runs an end-to-end case through runProgram and checks it with gtest: no timeout, status 0, empty
 * standard error, and output equal to the expected bytes after platformLineEnds. showBytes renders
 * both sides readably when they differ.
 */
#include "e2e.h"

#include <gtest/gtest.h>

#include <cstdio>

std::string showBytes(const std::string& bytes) {
  std::string shown;
  for (unsigned char c : bytes) {
    if (c == '\n') {
      // The escaped "\n" is kept and a real line end follows it, so each output line of a failure
      // message stands on its own line.
      shown += "\\n\n";
    } else if (c == '\r') {
      shown += "\\r";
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
  const std::string expected = platformLineEnds(c.expected);
  if (r.out != expected) {
    EXPECT_EQ(showBytes(r.out), showBytes(expected));
    EXPECT_EQ(r.out.size(), expected.size());
  }
}
