/*
 * Drives whole sessions into the troubleshooter and back, byte for byte, against screens built
 * from the shared pieces. Each expected output concatenates enter, zero or more answers, then
 * leave, with the farewell added only when "3" is read.
 */
#include <gtest/gtest.h>

#include "tests/support/program.h"
#include "tests/support/screens.h"

namespace {

using namespace screens;

TEST(Troubleshooter, Sessions) {
  const std::string enter = mainPass() + troubleshootBanner() + troubleshootPrompt();
  const std::string crash = framedAnswer(answers::kCrash) + troubleshootPrompt();
  const std::string fallback = framedAnswer(answers::kFallback) + troubleshootPrompt();
  // Every exit, whether by exit word or by end of input, writes the return notice and a fresh
  // main-menu pass before the next read.
  const std::string leave = backToMainMenu() + mainPass();
  const E2eCase cases[] = {
      {"question then exit word", "1\n游戏玩着玩着就崩了\n退出\n3\n",
       enter + crash + leave + farewell()},
      {"second visit writes the banner again", "1\n崩\n崩\nEXIT\n1\nquit\n3\n",
       enter + crash + crash + leave + troubleshootBanner() + troubleshootPrompt() + leave +
           farewell()},
      // 时来 holds the bytes of 崩 across its two characters: no crash.
      {"崩 across 时来", "1\n时来\nexit\n3\n", enter + fallback + leave + farewell()},
      {"崩 as a whole character", "1\n游戏崩了\nexit\n3\n", enter + crash + leave + farewell()},
      {"question on the main-menu line", "1 崩\nexit\n3\n", enter + crash + leave + farewell()},
      {"blank after the menu number", "1 \nexit\n3\n", enter + fallback + leave + farewell()},
      {"empty line", "1\n\n返回\n3\n", enter + fallback + leave + farewell()},
      {"exit word with a blank after it", "1\nexit \nexit\n3\n",
       enter + fallback + leave + farewell()},
      // End of input leaves as an exit word does; the main menu then ends.
      {"end of input at the first prompt", "1\n", enter + leave},
      {"end of input after an answer", "1\n崩\n", enter + crash + leave},
      {"menu number without line end", "1", enter + leave},
      {"last line without line end", "1\n崩", enter + crash + leave},
  };
  // expectSession reports each case through gtest on its own, so one failing case does not hide
  // the others.
  for (const E2eCase& c : cases) expectSession(c);
}

}  // namespace
