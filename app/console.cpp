/*
 * Implements the console helpers: colour escapes, ASCII lowering, line output, padding and two
 * readers. readMenuNumber parses straight from the stream buffer, not with operator>>, so it can
 * tell three outcomes apart: a number, a bad entry (its line dropped) and the end of input. It
 * sets the stream's state bits itself.
 */
#include "console.h"

#include <climits>
#include <iostream>

const char kLongRuler[] = "=========================================";
const char kShortRuler[] = "====================";

static_assert(sizeof(kLongRuler) - 1 == kScreenWidth, "long ruler is 41 wide");
static_assert(sizeof(kShortRuler) - 1 == 20, "short ruler is 20 wide");

void setColor(int textColor) { std::cout << "\x1b[" << textColor << 'm'; }

void resetColor() { std::cout << "\x1b[0m"; }

std::string toLower(const std::string& str) {
  std::string result = str;
  for (char& c : result) {
    // Bytes 0x80 and above fall outside 'A'..'Z' whether char is signed or not, so only ASCII
    // capitals change.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
  }
  return result;
}

void endLine() { std::cout << '\n' << std::flush; }

void writeLine(const std::string& text) {
  std::cout << text;
  endLine();
}

void writePrompt(const char* prompt) {
  setColor(LIGHTGREEN);
  std::cout << prompt;
  resetColor();
}

void writeError(const char* message) {
  setColor(LIGHTRED);
  writeLine(message);
  resetColor();
}

std::string fillLine(const std::string& text) {
  std::string line = text;
  // Pads only: "ab" gains 39 blanks, and a 50-byte text comes back whole.
  if (line.size() < kScreenWidth) line.append(kScreenWidth - line.size(), ' ');
  return line;
}

namespace {

using Traits = std::istream::traits_type;

// The blanks that formatted input skips in the "C" locale.
bool isSpace(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool isDigit(int c) { return c >= '0' && c <= '9'; }

// Drops everything up to and including the next line end.
void dropRestOfLine(std::istream& in) {
  std::streambuf* buf = in.rdbuf();
  for (int c = buf->sbumpc(); c != '\n'; c = buf->sbumpc()) {
    if (Traits::eq_int_type(c, Traits::eof())) {
      in.setstate(std::ios::eofbit);
      return;
    }
  }
}

}  // namespace

ReadResult readMenuNumber(std::istream& in, int& value) {
  std::cout.flush();
  // Also keeps failing once the input has ended: the eofbit left by an earlier read lands here.
  if (!in.good()) {
    in.setstate(std::ios::failbit);
    return ReadResult::kEnd;
  }
  std::streambuf* buf = in.rdbuf();
  const int eof = Traits::eof();
  int c = buf->sgetc();
  while (c != eof && isSpace(c)) c = buf->snextc();
  if (c == eof) {
    in.setstate(std::ios::eofbit | std::ios::failbit);
    return ReadResult::kEnd;
  }

  bool negative = false;
  if (c == '+' || c == '-') {
    negative = c == '-';
    c = buf->snextc();
  }
  if (c == eof || !isDigit(c)) {
    dropRestOfLine(in);
    return ReadResult::kInvalid;
  }

  // All digits are taken even past the int range, as formatted input does.
  long long magnitude = 0;
  bool overflow = false;
  // After a minus sign the limit is one higher: "-2147483648" reaches exactly 2147483648, passes,
  // and negates into int.
  const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
  for (; c != eof && isDigit(c); c = buf->snextc()) {
    // Once the limit is passed, accumulation stops so magnitude cannot overflow, while the loop
    // still eats the remaining digits.
    if (!overflow) {
      magnitude = magnitude * 10 + (c - '0');
      overflow = magnitude > limit;
    }
  }
  if (overflow) {
    dropRestOfLine(in);
    return ReadResult::kInvalid;
  }

  value = static_cast<int>(negative ? -magnitude : magnitude);
  if (c == eof) {
    in.setstate(std::ios::eofbit);
  } else {
    // For "12ab" this drops 'a', so the next read meets 'b' and returns kInvalid.
    buf->sbumpc();  // the one character after the number, normally the line end
  }
  return ReadResult::kNumber;
}

bool readTextLine(std::istream& in, std::string& line) {
  std::cout.flush();
  return static_cast<bool>(std::getline(in, line));
}
