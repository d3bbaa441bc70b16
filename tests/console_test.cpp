#include "console/console.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "console/text.h"
#include "tests/support/capture.h"

namespace {

TEST(GbkLiterals, CompiledAsGbkBytes) {
  // A build without the GBK execution character set fails here first.
  EXPECT_EQ(std::string("退出"), "\xCD\xCB\xB3\xF6");
  EXPECT_EQ(std::string("，"), "\xA3\xAC");
  EXPECT_EQ(std::string("【"), "\xA1\xBE");
}

TEST(ToLower, ByteTable) {
  struct {
    std::string in;
    std::string out;
  } cases[] = {
      {"", ""},
      {"EXIT", "exit"},
      {"First Response", "first response"},
      {"AZaz09", "azaz09"},
      {"@[`{", "@[`{"},                          // neighbours of A-Z and a-z
      {"\x95\x46", "\x95\x66"},                  // second byte of a GBK character
      {"\xC1\xCB\xA3\xC1", "\xC1\xCB\xA3\xC1"},  // bytes >= 0x80 stay
      {"\xC0\xC9\xD6\xDE", "\xC0\xC9\xD6\xDE"},  // Latin-1 capitals stay
      {std::string("A\0B", 3), std::string("a\0b", 3)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(toLower(c.in), c.out) << c.in;
  }
}

TEST(ToLower, EveryByteValue) {
  for (int b = 0; b < 256; ++b) {
    std::string in(1, static_cast<char>(b));
    int want = (b >= 0x41 && b <= 0x5A) ? b + 0x20 : b;
    EXPECT_EQ(static_cast<unsigned char>(toLower(in)[0]), want) << b;
  }
}

TEST(Colors, ExactBytesAndNoFlush) {
  struct {
    int code;
    const char* bytes;
  } cases[] = {
      {YELLOW, "\x1b[33m"}, {LIGHTBLUE, "\x1b[94m"}, {LIGHTCYAN, "\x1b[96m"},
      {0, "\x1b[0m"},       {-1, "\x1b[-1m"},        {123456, "\x1b[123456m"},
  };
  for (const auto& c : cases) {
    CaptureOut out;
    setColor(c.code);
    EXPECT_EQ(out.str(), c.bytes) << c.code;
    EXPECT_EQ(out.flushes(), 0) << c.code;
  }
}

TEST(Colors, ResetAndBackToBack) {
  CaptureOut out;
  setColor(LIGHTGREEN);
  setColor(YELLOW);
  resetColor();
  EXPECT_EQ(out.str(), "\x1b[92m\x1b[33m\x1b[0m");
  EXPECT_EQ(out.flushes(), 0);
}

TEST(Colors, EnumeratorValues) {
  const int expected[] = {30, 31, 32, 33, 34, 35, 36, 37, 90, 91, 92, 93, 94, 95, 96, 97};
  const Color colors[] = {BLACK,     RED,          GREEN,     YELLOW,   BLUE,       MAGENTA,
                          CYAN,      LIGHTGRAY,    DARKGRAY,  LIGHTRED, LIGHTGREEN, LIGHTYELLOW,
                          LIGHTBLUE, LIGHTMAGENTA, LIGHTCYAN, WHITE};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(colors[i], expected[i]) << i;
}

TEST(LineEnd, WritesNewlineAndFlushes) {
  CaptureOut out;
  endLine();
  EXPECT_EQ(out.str(), "\n");
  EXPECT_EQ(out.flushes(), 1);
}

TEST(ReadMenuNumber, Table) {
  // Each row: input, then the results of successive reads until the end.
  // An entry that is no int reads as 0, which no menu offers.
  struct Read {
    bool read;  // false: the input has ended
    int value;
  };
  const Read E = {false, 0}, I = {true, 0};
  auto N = [](int value) { return Read{true, value}; };
  const std::string thousandNines(1000, '9');
  // Longer than any buffer a reader might drop in pieces.
  const std::string longLetters(100000, 'x');
  struct {
    std::string input;
    std::vector<Read> reads;
    std::string restLine;  // what a whole-line read gets after the reads
  } cases[] = {
      {"3\n", {N(3), E}, ""},
      {"  3\n", {N(3), E}, ""},
      {"\n\n 3\n", {N(3), E}, ""},
      {"+3\n-1\n03\n", {N(3), N(-1), N(3), E}, ""},
      {"3", {N(3), E}, ""},
      {"7 3\n", {N(7), N(3), E}, ""},
      {"12ab\n", {N(12), I, E}, ""},
      {"12a\n", {N(12), E}, ""},
      {"abc\n3\n", {I, N(3), E}, ""},
      {"abc", {I, E}, ""},
      {"-\n+\n", {I, I, E}, ""},
      {"- 3\n", {I, E}, ""},
      {"-", {I, E}, ""},
      {"2147483647\n-2147483648\n", {N(2147483647), N(-2147483647 - 1), E}, ""},
      {"2147483648\n-2147483649\n", {I, I, E}, ""},
      {"2147483648", {I, E}, ""},
      {"-2147483649", {I, E}, ""},
      {"9999999999 3\n4\n", {I, N(4), E}, ""},
      {"9999999999", {I, E}, ""},
      {thousandNines + "\n2\n", {I, N(2), E}, ""},
      {"-" + thousandNines + " 1\n2", {I, N(2), E}, ""},
      {longLetters + "1\n2\n", {I, N(2), E}, ""},  // the 1 goes with the line
      {std::string(1000, '0') + "3", {N(3), E}, ""},
      {"", {E, E}, ""},
      {"  \n \t\n", {E}, ""},
      {"\v\f\r3\n", {N(3), E}, ""},
      {"1 崩\n", {N(1)}, "崩"},
      {"2  \n", {N(2)}, " "},
      {"2\nabc\n", {N(2)}, "abc"},
      {"3.5\n", {N(3)}, "5"},
  };
  for (const auto& c : cases) {
    std::istringstream in(c.input);
    for (std::size_t i = 0; i < c.reads.size(); ++i) {
      int value = 99;  // a value left from an earlier read must not survive
      const bool read = readMenuNumber(in, value);
      ASSERT_EQ(read, c.reads[i].read) << "input " << c.input << " read " << i;
      if (read) {
        EXPECT_EQ(value, c.reads[i].value) << "input " << c.input << " read " << i;
      }
    }
    if (!c.restLine.empty()) {
      std::string line;
      ASSERT_TRUE(readTextLine(in, line)) << c.input;
      EXPECT_EQ(line, c.restLine) << c.input;
    }
  }
}

TEST(ReadMenuNumber, FlushesBeforeReading) {
  CaptureOut out;
  std::istringstream in("1\n");
  int value = 0;
  std::cout << "prompt";
  readMenuNumber(in, value);
  std::cout << "again";
  readMenuNumber(in, value);  // at the end of input too
  EXPECT_EQ(out.marked(), std::string("prompt") + screens::kFlush + "again" + screens::kFlush);
}

TEST(ReadTextLine, LinesAndEnd) {
  std::istringstream in(std::string("a b\n\nlast", 9));
  std::string line = "old";
  ASSERT_TRUE(readTextLine(in, line));
  EXPECT_EQ(line, "a b");
  ASSERT_TRUE(readTextLine(in, line));
  EXPECT_EQ(line, "");
  ASSERT_TRUE(readTextLine(in, line));  // a last line without its line end
  EXPECT_EQ(line, "last");
  EXPECT_FALSE(readTextLine(in, line));
  EXPECT_FALSE(readTextLine(in, line));
}

TEST(ReadTextLine, EndAfterNumberAtEnd) {
  std::istringstream in("1");
  int value = 0;
  ASSERT_TRUE(readMenuNumber(in, value));
  std::string line;
  EXPECT_FALSE(readTextLine(in, line));
}

TEST(ReadTextLine, FlushesBeforeReading) {
  CaptureOut out;
  std::cout << "prompt";
  std::istringstream in("");
  std::string line;
  readTextLine(in, line);
  EXPECT_EQ(out.marked(), std::string("prompt") + screens::kFlush);
}

TEST(CharacterStarts, OneForwardPass) {
  // a | 95 46 (one character, its trail an ASCII letter) | 81 then '0' (a
  // lead before no trail) | 80 | FF | a lead byte last.
  const std::string text =
      "a\x95\x46\x81"
      "0\x80\xFF\xB1";
  const std::vector<bool> starts = {true, true, false, true, true, true, true, true, true};
  EXPECT_EQ(characterStarts(text), starts);
  EXPECT_EQ(characterStarts(""), std::vector<bool>{true});
  EXPECT_EQ(characterStarts(toLower(text)), starts);  // lowering moves no start
}

TEST(CharacterStarts, LeadAndTrailBounds) {
  // Two bytes: do they make one character?
  const struct {
    std::string bytes;
    bool one;
  } cases[] = {
      {"\x80\x80", false}, {"\x81\x80", true},  {"\xFE\x80", true},
      {"\xFF\x80", false}, {"\x81\x3F", false}, {"\x81\x40", true},
      {"\x81\x7E", true},  {"\x81\x7F", false}, {"\xFE\xFE", true},
      {"\x81\xFE", true},  {"\x81\xFF", false}, {std::string("\x81\0", 2), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    EXPECT_EQ(characterStarts(c.bytes), (std::vector<bool>{true, !c.one, true}));
  }
}

TEST(FindWhole, OnlyWholeCharacters) {
  const std::size_t no = std::string::npos;
  const struct {
    const char* name;
    std::string text;
    std::string needle;
    std::size_t at;
  } cases[] = {
      {"at the start", "崩溃", "崩", 0},
      {"at the end", "游戏崩", "崩", 4},
      {"after a one-byte character", "x崩", "崩", 1},
      {"after a two-byte character", "卡崩", "崩", 2},
      // 时 CA B1, 来 C0 B4: B1 C0 is 崩 across the two.
      {"inside two characters", "时来", "崩", no},
      {"a whole one after a straddling one", "时来崩", "崩", 4},
      // 81 61 is one character: the "aa" at 1 straddles, the one at 2 does not.
      {"a whole one overlapping a straddling one",
       "\x81"
       "aaa",
       "aa", 2},
      {"81 takes the next byte", "\x81崩", "崩", no},
      {"FE takes the next byte", "\xFE崩", "崩", no},
      // 合 BA CF, 包 B0 FC: the needle ends in the first half of 包.
      {"needle ends in half a character", "合包", "\xBA\xCF\xB0", no},
      {"needle is the tail and head of two", "合包", "习", no},
      {"empty needle", "abc", "", 0},
      {"empty needle, empty text", "", "", 0},
      {"needle longer than the text", "崩", "崩溃", no},
      {"ASCII inside an ASCII word", "lspdfr", "fr", 4},
      {"ASCII trail of a GBK character", "\x95\x66r", "fr", no},
      {"after the same ASCII trail",
       "\x95\x66"
       "fr",
       "fr", 2},
      {"lone 80 and FF are characters", "\x80\xFF崩", "崩", 2},
      {"a lead before no trail",
       "\x81"
       "0",
       "0", 1},
      {"a lead before 7F", "\x81\x7F", "\x7F", 1},
      {"a lead byte last", "x\x81", "\x81", 1},
      {"95 then 卡: 95 BF is one character", "\x95卡", "卡", no},
      {"卡 before a lone lead at the end", "x卡\xB1", "卡", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(findWhole(c.text, c.needle), c.at);
    EXPECT_EQ(findWhole(c.text, characterStarts(c.text), c.needle), c.at);
  }
}

TEST(FillLine, PadsTo41) {
  EXPECT_EQ(fillLine("ab"), "ab" + std::string(39, ' '));
  EXPECT_EQ(fillLine(std::string(41, 'x')), std::string(41, 'x'));
  EXPECT_EQ(fillLine("  请选择功能:").size(), 41u);
}

}  // namespace
