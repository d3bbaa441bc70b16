/*
 * Drives the built program through its main menu with scripted standard input and compares each
 * whole output with one assembled from the screens builders. Each table row is one session run by
 * expectSession. The rows cover out-of-range and non-numeric entries, what a line may hold around
 * a valid 3, input that ends without a 3, and invalid entries after an assistant has returned. A
 * last test checks that the menu reaches the pipe while the program still waits.
 */
#include <gtest/gtest.h>

#include "tests/support/program.h"
#include "tests/support/screens.h"

namespace {

using namespace screens;

TEST(MainMenu, Table) {
  const std::string bad = invalidChoice();
  // A valid 3 ends the session even with text behind it, as in 3abc and 3.14, and blank lines draw
  // no answer. The 7 3 row shows the rest of a line being read as the next entry, while 12ab draws
  // two invalid answers where 12a draws one.
  const E2eCase cases[] = {
      {"choice 3", "3\n", mainPass() + farewell()},
      {"zero", "0\n3\n", mainPass() + bad + mainPass() + farewell()},
      {"four", "4\n3\n", mainPass() + bad + mainPass() + farewell()},
      {"minus one", "-1\n3\n", mainPass() + bad + mainPass() + farewell()},
      {"letters", "abc\n3\n", mainPass() + bad + mainPass() + farewell()},
      {"300 letters", std::string(300, 'x') + "\n3\n", mainPass() + bad + mainPass() + farewell()},
      {"ten nines", "9999999999\n3\n", mainPass() + bad + mainPass() + farewell()},
      {"leading blanks", "  3\n", mainPass() + farewell()},
      {"empty line first", "\n3\n", mainPass() + farewell()},
      {"plus sign", "+3\n", mainPass() + farewell()},
      {"leading zero", "03\n", mainPass() + farewell()},
      {"trailing letters", "3abc\n", mainPass() + farewell()},
      {"trailing point", "3.14\n", mainPass() + farewell()},
      {"two numbers on a line", "7 3\n", mainPass() + bad + mainPass() + farewell()},
      {"number then letters", "12ab\n3\n",
       mainPass() + bad + mainPass() + bad + mainPass() + farewell()},
      {"number then one letter", "12a\n3\n", mainPass() + bad + mainPass() + farewell()},
      {"letters as last line", "abc\n", mainPass() + bad + mainPass()},
      {"sign alone as last line", "-", mainPass() + bad + mainPass()},
      {"end of input at first prompt", "", mainPass()},
      {"only line ends", "\n\n  \n", mainPass()},
      {"final 3 without line end", "3", mainPass() + farewell()},
  };
  for (const E2eCase& c : cases) expectSession(c);
}

// After an assistant returns, an invalid entry must not act on the choice
// that opened the assistant.
TEST(MainMenu, InvalidEntryAfterAnAssistant) {
  const std::string bad = invalidChoice();
  // One visit whose first entry is the way out: exit for the troubleshooter and 3 for the mod
  // search.
  const std::string troubleshooter = troubleshootBanner() + troubleshootPrompt() + backToMainMenu();
  const std::string modSearch = modSearchBanner() + operationPrompt() + backToMainMenu();
  const E2eCase cases[] = {
      {"letters after the troubleshooter", "1\nexit\nabc\n3\n",
       mainPass() + troubleshooter + mainPass() + bad + mainPass() + farewell()},
      {"zero after the troubleshooter", "1\nexit\n0\n3\n",
       mainPass() + troubleshooter + mainPass() + bad + mainPass() + farewell()},
      {"letters after the mod search", "2\n3\nabc\n3\n",
       mainPass() + modSearch + mainPass() + bad + mainPass() + farewell()},
      {"too large after the mod search", "2\n3\n99999999999\n3\n",
       mainPass() + modSearch + mainPass() + bad + mainPass() + farewell()},
  };
  for (const E2eCase& c : cases) expectSession(c);
}

TEST(MainMenu, PromptIsFlushedBeforeWaiting) {
  const std::string expected = onTheWire(mainPass());
  // readWhileWaiting returns once that many bytes have arrived, so the menu must reach the pipe
  // while the program is blocked on its read; both sides go through showBytes so that they are
  // compared and reported in the same form.
  EXPECT_EQ(showBytes(readWhileWaiting(expected.size())), showBytes(expected));
}

}  // namespace
