// Whole screens and dialogues written in process, compared byte for byte
// together with where the output was flushed: every line end must flush,
// and so must every read, while a "\n" inside a text must not.
#include "tests/support/screens.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/main_menu.h"
#include "console/console.h"
#include "modsearch/modsearch.h"
#include "tests/support/capture.h"
#include "tests/support/program.h"
#include "troubleshoot/troubleshoot.h"

namespace {

using namespace screens;

struct ScreenCase {
  const char* name;
  std::string input;  // standard input of the writer, if it reads
  std::function<void()> write;
  std::string expected;
};

TEST(Screens, BytesAndFlushes) {
  const std::string next = operationPrompt();
  const ScreenCase cases[] = {
      {"main menu", "", showMainMenu, mainMenu()},
      {"farewell", "", showFarewell, farewell()},
      {"invalid choice", "", writeInvalidChoice, invalidChoice()},
      {"back to the main menu", "", writeBackToMainMenu, backToMainMenu()},
      {"troubleshooter banner", "", showTroubleshootWelcome, troubleshootBanner()},
      {"mod search banner", "", showModSearchWelcome, modSearchBanner()},
      {"troubleshooter dialogue", "崩\n\nexit\n", runTroubleshooter,
       troubleshootBanner() + troubleshootPrompt() + framedAnswer(answers::kCrash) +
           troubleshootPrompt() + framedAnswer(answers::kFallback) + troubleshootPrompt() +
           backToMainMenu()},
      {"troubleshooter at end of input", "", runTroubleshooter,
       troubleshootBanner() + troubleshootPrompt() + backToMainMenu()},
      {"mod search dialogue", "1\n2\n1\n9\n2\nRadio\n0\n3\n", runModSearcher,
       modSearchBanner() + next + categoryList() + categoryPrompt() +
           categoryListing("车辆模组", {4, 5, 6}) + next + categoryList() + categoryPrompt() +
           invalidCategory() + next + keywordPrompt() + searchResult("Radio", {8}) + next +
           invalidChoice() + next + backToMainMenu()},
      {"mod search at end of input", "2\n", runModSearcher,
       modSearchBanner() + next + keywordPrompt() + backToMainMenu()},
      {"search without a hit", "", [] { searchMods(initMods(), "html"); },
       searchResult("html", {})},
  };
  for (const ScreenCase& c : cases) {
    SCOPED_TRACE(c.name);
    FeedIn in(c.input);
    CaptureOut out;
    c.write();
    const std::string got = out.marked();
    if (got != c.expected) {
      EXPECT_EQ(showBytes(got), showBytes(c.expected));
    }
  }
}

}  // namespace
