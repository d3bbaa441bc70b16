#include "console/console.h"

#include <iostream>
#include <limits>

const char kLongRuler[] = "=========================================";
const char kShortRuler[] = "====================";

static_assert(sizeof(kLongRuler) - 1 == kScreenWidth, "long ruler is 41 wide");
static_assert(sizeof(kShortRuler) - 1 == 20, "short ruler is 20 wide");

void setColor(int textColor) { std::cout << "\x1b[" << textColor << 'm'; }

void resetColor() { std::cout << "\x1b[0m"; }

std::string toLower(const std::string& str) {
  std::string result = str;
  for (char& c : result) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
  }
  return result;
}

namespace {

bool isLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

bool isTrailByte(unsigned char c) { return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFE); }

}  // namespace

std::vector<bool> characterStarts(const std::string& text) {
  std::vector<bool> starts(text.size() + 1, false);
  std::size_t i = 0;
  while (i < text.size()) {
    starts[i] = true;
    const bool pair = i + 1 < text.size() && isLeadByte(static_cast<unsigned char>(text[i])) &&
                      isTrailByte(static_cast<unsigned char>(text[i + 1]));
    i += pair ? 2 : 1;
  }
  starts[text.size()] = true;
  return starts;
}

std::size_t findWhole(const std::string& text, const std::vector<bool>& starts,
                      const std::string& needle) {
  // Each candidate costs one look at the flags, so a text of many false
  // hits stays linear.
  for (std::size_t at = text.find(needle); at != std::string::npos;
       at = text.find(needle, at + 1)) {
    if (starts[at] && starts[at + needle.size()]) return at;
  }
  return std::string::npos;
}

std::size_t findWhole(const std::string& text, const std::string& needle) {
  return findWhole(text, characterStarts(text), needle);
}

std::string fillLine(const std::string& text) {
  std::string line = text;
  if (line.size() < kScreenWidth) line.append(kScreenWidth - line.size(), ' ');
  return line;
}

void endLine() { std::cout << '\n' << std::flush; }

void writeLine(const std::string& text) {
  std::cout << text;
  endLine();
}

void writeFrameLine(const std::string& text) {
  setColor(LIGHTCYAN);
  writeLine(text);
  resetColor();
}

void writeBannerHead(const char* title, const char* attribution) {
  endLine();
  setColor(LIGHTCYAN);
  writeLine(kLongRuler);
  setColor(YELLOW);
  writeLine(fillLine(title));
  if (attribution != nullptr) {
    setColor(LIGHTGRAY);
    writeLine(fillLine(attribution));
  }
  writeFrameLine(kLongRuler);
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

void writeInvalidChoice() { writeError("无效的选择，请重新输入"); }

void writeBackToMainMenu() { writeLine("\n返回主菜单..."); }

bool readMenuNumber(std::istream& in, int& value) {
  std::cout.flush();
  if (!(in >> std::ws) || in.eof()) {
    in.setstate(std::ios::failbit);
    return false;
  }
  if (in >> value) {
    in.get();  // the one character after the number, normally the line end
    return true;
  }
  // No number, or one outside int (all its digits were taken): drop the line.
  value = 0;
  in.clear();
  in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  return true;
}

bool readTextLine(std::istream& in, std::string& line) {
  std::cout.flush();
  return static_cast<bool>(std::getline(in, line));
}
