// Hostile standard input through the built program: huge lines, floods of
// lines, bytes that are no text, numbers longer than any integer, and the
// input ending at every prompt. Whatever arrives, a session must end in
// order: exit status 0, nothing on standard error, no hang, and the last
// colour sequence written is the reset. Sessions that do not choose 3 end at
// the main prompt, so their output ends with the main menu and its prompt.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "tests/support/program.h"
#include "tests/support/screens.h"

namespace {

using namespace screens;

const std::string kNul(1, '\0');
const std::size_t k16MiB = std::size_t{16} << 20;
// A run of one letter contains no keyword and no exit word.
const std::string kHugeLine(k16MiB, 'x');
const std::string kThousandNines(1000, '9');
const std::string kThousandZeros(1000, '0');
// The first byte of a GBK character outside GB2312: no catalogue text holds
// this byte, so as a keyword it matches nothing.
const std::string kCutCharacter = "\x81";

std::string repeated(const std::string& text, std::size_t times) {
  std::string all;
  all.reserve(text.size() * times);
  for (std::size_t i = 0; i < times; ++i) all += text;
  return all;
}

// One answered question, or one search that lists nothing, and the prompt
// for the next.
std::string answered(const std::string& text) { return framedAnswer(text) + troubleshootPrompt(); }
std::string notFound(const std::string& keyword) {
  return searchResult(keyword, {}) + operationPrompt();
}

// The end of input met inside an assistant: back to the main menu, whose
// own read then meets it too.
std::string endInAssistant() { return backToMainMenu() + mainPass(); }

bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool endsInDefaultColour(const std::string& out) {
  const std::size_t last = out.rfind("\x1b[");
  return last != std::string::npos && out.compare(last, 4, "\x1b[0m") == 0;
}

// Checks every hostile session must pass; returns the output for more.
ProgramResult runHostile(const std::string& input) {
  ProgramResult r = runProgram(input, 60);
  EXPECT_FALSE(r.timedOut);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(endsInDefaultColour(r.out));
  return r;
}

// A case whose whole output is too long or too dependent on other screens
// to spell out: the input and the bytes its output must end with.
struct TailCase {
  const char* name;
  std::string input;
  std::string tail;
};

TEST(HostileInput, EndsInOrderWithTheExpectedTail) {
  const TailCase cases[] = {
      // Huge lines; the keyword after 16 MiB shows the line was read whole.
      {"16 MiB question", "1\n" + kHugeLine + "崩\n", answered(answers::kCrash) + endInAssistant()},
      // Every 时来 holds the bytes of 崩 across its two characters: millions
      // of false hits before the one whole 崩 at the end.
      {"16 MiB of false hits", "1\n" + repeated("时来", k16MiB / 4) + "崩\n",
       answered(answers::kCrash) + endInAssistant()},
      {"16 MiB keyword", "2\n2\n" + kHugeLine + "\n", notFound(kHugeLine) + endInAssistant()},

      // Bytes that are no text stay in the line, NULs included.
      {"NUL and invalid GBK before a keyword", "1\n" + kNul + "\xFF\x80崩" + kNul + "\n",
       answered(answers::kCrash) + endInAssistant()},
      {"NUL and invalid GBK lines", "1\n" + kNul + "\n\xFF\xFE\x80\x81\n",
       answered(answers::kFallback) + answered(answers::kFallback) + endInAssistant()},
      {"exit word followed by NUL is no exit word", "1\n退出" + kNul + "\n",
       answered(answers::kFallback) + endInAssistant()},
      {"NUL and invalid GBK keyword", "2\n2\n" + kNul + "\xFF\x80\n",
       notFound(kNul + "\xFF\x80") + endInAssistant()},

      // A thousand digits overflow any integer: an invalid choice. Leading
      // zeros do not, however many there are.
      {"thousand digits at the operation prompt", "2\n" + kThousandNines + "\n",
       invalidChoice() + operationPrompt() + endInAssistant()},
      {"thousand zeros then 3 at the operation prompt", "2\n" + kThousandZeros + "3\n3\n",
       operationPrompt() + backToMainMenu() + mainPass() + farewell()},
      {"thousand digits at the category prompt", "2\n1\n" + kThousandNines + "\n",
       categoryPrompt() + invalidCategory() + operationPrompt() + endInAssistant()},

      // Only line ends at a number prompt: skipped, nothing answered.
      {"only line ends at the operation prompt", "2\n" + std::string(100000, '\n'),
       sgr(kRed) + line("  3 - 返回主菜单") + sgr(kCyan) + line(longRuler()) + reset() +
           operationPrompt() + endInAssistant()},

      // The input ends in the middle of a two-byte character.
      {"cut character as the last question", "1\n" + kCutCharacter,
       answered(answers::kFallback) + endInAssistant()},
      {"cut character as the last keyword", "2\n2\n" + kCutCharacter,
       notFound(kCutCharacter) + endInAssistant()},

      // End of input at each prompt of the assistants.
      {"end at the question prompt", "1\n", troubleshootPrompt() + endInAssistant()},
      {"end at the operation prompt", "2\n", operationPrompt() + endInAssistant()},
      {"end at the category prompt", "2\n1\n", categoryPrompt() + endInAssistant()},
      {"end at the keyword prompt", "2\n2\n", keywordPrompt() + endInAssistant()},
  };
  for (const TailCase& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramResult r = runHostile(c.input);
    if (!endsWith(r.out, onTheWire(c.tail))) {
      const std::size_t shown = c.tail.size() < 4096 ? c.tail.size() + 200 : 4096;
      ADD_FAILURE() << "output does not end as expected; its last bytes:\n"
                    << showBytes(r.out.substr(r.out.size() > shown ? r.out.size() - shown : 0));
    }
  }
}

// Whole sessions at the main prompt, where the output is short to spell out.
TEST(HostileInput, MainPromptSessions) {
  const E2eCase cases[] = {
      {"end at the main prompt", "", mainPass()},
      {"only line ends", std::string(1000000, '\n'), mainPass()},
      {"thousand digits", kThousandNines + "\n", mainPass() + invalidChoice() + mainPass()},
      {"thousand digits, negative", "-" + kThousandNines + "\n",
       mainPass() + invalidChoice() + mainPass()},
      {"thousand zeros then 3", kThousandZeros + "3\n", mainPass() + farewell()},
      {"NUL line", kNul + "\n", mainPass() + invalidChoice() + mainPass()},
      {"cut character", kCutCharacter, mainPass() + invalidChoice() + mainPass()},
  };
  for (const E2eCase& c : cases) expectSession(c);
}

// A flood of entries in one visit: each line is answered exactly once, and
// the session still ends the way its last lines ask.
TEST(HostileInput, MillionShortLinesInOneSession) {
  const std::size_t kLines = 1000000;
  ProgramResult r = runHostile("2\n" + repeated("x\n", kLines) + "3\n3\n");
  const std::string answer = invalidChoice() + operationPrompt();
  const std::string wireAnswer = onTheWire(answer);
  std::size_t answers = 0;
  for (std::size_t at = r.out.find(wireAnswer); at != std::string::npos;
       at = r.out.find(wireAnswer, at + wireAnswer.size())) {
    ++answers;
  }
  EXPECT_EQ(answers, kLines);
  EXPECT_TRUE(endsWith(r.out, onTheWire(answer + backToMainMenu() + mainPass() + farewell())));
}

}  // namespace
