/*
 * Runs whole sessions of the mod search assistant, entered with choice 2 at the main menu, and
 * compares each output with one assembled from the screens builders. enter and leave frame every
 * session: entering adds the banner and the first operation prompt, and leaving adds the return to
 * a main menu that then meets the end of input. The tables cover the three operations, invalid
 * numbers and words, input that ends at each prompt, and a second visit within one session.
 */
#include <gtest/gtest.h>

#include "tests/support/program.h"
#include "tests/support/screens.h"

namespace {

using namespace screens;

// Main menu, choice 2: the banner and the first operation prompt.
std::string enter() { return mainPass() + modSearchBanner() + operationPrompt(); }

// Back to the main menu, whose read then finds the end of input.
std::string leave() { return backToMainMenu() + mainPass(); }

// What operation 1 prints before it reads a category number.
std::string browse() { return categoryList() + categoryPrompt(); }

TEST(ModSearchDialogue, Operations) {
  const std::string next = operationPrompt();
  // Text after a number on the same line feeds the next read: 1 3 picks category 3, 2 abc searches
  // for abc, and 2 followed by two blanks searches for a single blank.
  const E2eCase cases[] = {
      {"back at once", "2\n3\n", enter() + leave()},
      {"1 3 on one line", "2\n1 3\n3\n",
       enter() + browse() + categoryListing("脚本插件", {7, 8, 9}) + next + leave()},
      {"first and last category", "2\n1\n1\n1\n5\n3\n",
       enter() + browse() + categoryListing("核心插件", {1, 2, 3}) + next + browse() +
           categoryListing("整合包", entryRange(12, 16)) + next + leave()},
      {"2 abc on one line", "2\n2 abc\n3\n",
       enter() + keywordPrompt() + searchResult("abc", {}) + next + leave()},
      {"2 alone, then the keyword", "2\n2\nRadio\n3\n",
       enter() + keywordPrompt() + searchResult("Radio", {8}) + next + leave()},
      {"2 and two blanks: keyword is one blank", "2\n2  \n3\n",
       enter() + keywordPrompt() +
           searchResult(" ", {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16}) + next + leave()},
      {"empty keyword line", "2\n2\n\n3\n",
       enter() + keywordPrompt() + searchResult("", entryRange(1, 16)) + next + leave()},
      // 习 is CF B0, the tail of 合 and the head of 包: whole characters only.
      {"习 across 合包", "2\n2\n习\n3\n",
       enter() + keywordPrompt() + searchResult("习", {}) + next + leave()},
      {"合包", "2\n2\n合包\n3\n",
       enter() + keywordPrompt() + searchResult("合包", entryRange(12, 16)) + next + leave()},
      {"3abc: the rest goes to the main menu", "2\n3abc\n3\n",
       enter() + backToMainMenu() + mainPass() + invalidChoice() + mainPass() + farewell()},
      {"3 then the farewell", "2\n3\n3\n", enter() + backToMainMenu() + mainPass() + farewell()},
  };
  for (const E2eCase& c : cases) expectSession(c);
}

TEST(ModSearchDialogue, InvalidEntries) {
  const std::string next = operationPrompt();
  const std::string badOperation = invalidChoice() + next;
  const std::string badCategory = browse() + invalidCategory() + next;
  // 4294967297 is 2 to the 32 plus 1, which would read as operation 1 if cut to 32 bits, yet it
  // must be answered as invalid. A line whose letters come before a 1 is refused whole.
  const E2eCase cases[] = {
      {"operation 0", "2\n0\n3\n", enter() + badOperation + leave()},
      {"operation -1", "2\n-1\n3\n", enter() + badOperation + leave()},
      {"operation 4", "2\n4\n3\n", enter() + badOperation + leave()},
      {"operation outside 32 bits", "2\n4294967297\n3\n", enter() + badOperation + leave()},
      {"two words at the operation prompt", "2\nfoo bar\n3\n", enter() + badOperation + leave()},
      {"256 letters, then 1 on the same line", "2\n" + std::string(256, 'x') + "1\n3\n",
       enter() + badOperation + leave()},
      {"category 0", "2\n1\n0\n3\n", enter() + badCategory + leave()},
      {"category -1", "2\n1\n-1\n3\n", enter() + badCategory + leave()},
      {"category 6", "2\n1\n6\n3\n", enter() + badCategory + leave()},
      {"category outside 32 bits", "2\n1\n99999999999\n3\n", enter() + badCategory + leave()},
      {"two words at the category prompt", "2\n1\nfoo bar\n3\n", enter() + badCategory + leave()},
      {"empty lines wait at the operation prompt", "2\n\n\n3\n", enter() + leave()},
      {"empty lines wait at the category prompt", "2\n1\n\n  \n2\n3\n",
       enter() + browse() + categoryListing("车辆模组", {4, 5, 6}) + next + leave()},
  };
  for (const E2eCase& c : cases) expectSession(c);
}

TEST(ModSearchDialogue, EndOfInput) {
  const std::string next = operationPrompt();
  // An entry that ends the input without a line end is still acted on, as the final number and
  // final keyword rows show; the assistant then returns to the main menu.
  const E2eCase cases[] = {
      {"at the operation prompt", "2\n", enter() + leave()},
      {"at the category prompt", "2\n1\n", enter() + browse() + leave()},
      {"at the keyword prompt", "2\n2\n", enter() + keywordPrompt() + leave()},
      {"final number without line end", "2\n1", enter() + browse() + leave()},
      {"final keyword without line end", "2\n2\nRadio",
       enter() + keywordPrompt() + searchResult("Radio", {8}) + next + leave()},
      {"letters as the last line", "2\nabc", enter() + invalidChoice() + next + leave()},
  };
  for (const E2eCase& c : cases) expectSession(c);
}

TEST(ModSearchDialogue, SecondVisitStartsAfresh) {
  const std::string next = operationPrompt();
  // Radio from the first visit leaves no trace on the second: the banner is printed again, and an
  // empty keyword lists all sixteen entries.
  expectSession({"two visits", "2\n2\nRadio\n3\n2\n1\n4\n2\n\n3\n3\n",
                 enter() + keywordPrompt() + searchResult("Radio", {8}) + next + backToMainMenu() +
                     enter() + browse() + categoryListing("UI模组", {10, 11}) + next +
                     keywordPrompt() + searchResult("", entryRange(1, 16)) + next +
                     backToMainMenu() + mainPass() + farewell()});
}

}  // namespace
