#include "console.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "support/capture_out.h"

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
    EXPECT_EQ(out.flushes, 0) << c.code;
  }
}

TEST(Colors, ResetAndBackToBack) {
  CaptureOut out;
  setColor(LIGHTGREEN);
  setColor(YELLOW);
  resetColor();
  EXPECT_EQ(out.str(), "\x1b[92m\x1b[33m\x1b[0m");
  EXPECT_EQ(out.flushes, 0);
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
  EXPECT_EQ(out.flushes, 1);
}

TEST(ReadMenuNumber, Table) {
  // Each row: input, then the results of successive reads until the end.
  struct Read {
    ReadResult result;
    int value;
  };
  const ReadResult N = ReadResult::kNumber, I = ReadResult::kInvalid, E = ReadResult::kEnd;
  struct {
    std::string input;
    std::vector<Read> reads;
    std::string restLine;  // what a whole-line read gets after the reads
  } cases[] = {
      {"3\n", {{N, 3}, {E, 0}}, ""},
      {"  3\n", {{N, 3}, {E, 0}}, ""},
      {"\n\n 3\n", {{N, 3}, {E, 0}}, ""},
      {"+3\n-1\n03\n", {{N, 3}, {N, -1}, {N, 3}, {E, 0}}, ""},
      {"3", {{N, 3}, {E, 0}}, ""},
      {"7 3\n", {{N, 7}, {N, 3}, {E, 0}}, ""},
      {"12ab\n", {{N, 12}, {I, 0}, {E, 0}}, ""},
      {"12a\n", {{N, 12}, {E, 0}}, ""},
      {"abc\n3\n", {{I, 0}, {N, 3}, {E, 0}}, ""},
      {"abc", {{I, 0}, {E, 0}}, ""},
      {"-\n+\n", {{I, 0}, {I, 0}, {E, 0}}, ""},
      {"- 3\n", {{I, 0}, {E, 0}}, ""},
      {"-", {{I, 0}, {E, 0}}, ""},
      {"2147483647\n-2147483648\n", {{N, 2147483647}, {N, -2147483647 - 1}, {E, 0}}, ""},
      {"2147483648\n-2147483649\n", {{I, 0}, {I, 0}, {E, 0}}, ""},
      {"9999999999 3\n4\n", {{I, 0}, {N, 4}, {E, 0}}, ""},
      {"9999999999", {{I, 0}, {E, 0}}, ""},
      {"", {{E, 0}, {E, 0}}, ""},
      {"  \n \t\n", {{E, 0}}, ""},
      {"1 崩\n", {{N, 1}}, "崩"},
      {"2  \n", {{N, 2}}, " "},
      {"2\nabc\n", {{N, 2}}, "abc"},
      {"3.5\n", {{N, 3}}, "5"},
  };
  for (const auto& c : cases) {
    std::istringstream in(c.input);
    for (std::size_t i = 0; i < c.reads.size(); ++i) {
      int value = 0;
      ReadResult got = readMenuNumber(in, value);
      ASSERT_EQ(got, c.reads[i].result) << "input " << c.input << " read " << i;
      if (got == N) {
        EXPECT_EQ(value, c.reads[i].value) << c.input;
      }
    }
    if (!c.restLine.empty()) {
      std::string line;
      ASSERT_TRUE(readTextLine(in, line)) << c.input;
      EXPECT_EQ(line, c.restLine) << c.input;
    }
  }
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
  ASSERT_EQ(readMenuNumber(in, value), ReadResult::kNumber);
  std::string line;
  EXPECT_FALSE(readTextLine(in, line));
}

TEST(FillLine, PadsTo41) {
  EXPECT_EQ(fillLine("ab"), "ab" + std::string(39, ' '));
  EXPECT_EQ(fillLine(std::string(41, 'x')), std::string(41, 'x'));
  EXPECT_EQ(fillLine("  请选择功能:").size(), 41u);
}

}  // namespace
