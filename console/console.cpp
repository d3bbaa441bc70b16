/*
 * Implements the shared console pieces: colour switches, padded lines, frame and banner writers,
 * common messages and the two readers. Each writer that sets a colour ends on a reset, directly or
 * through writeFrameLine, so a screen returns to the default colour.
 */
#include "console/console.h"

#include <iostream>
#include <limits>

const char kLongRuler[] = "=========================================";
const char kShortRuler[] = "====================";

static_assert(sizeof(kLongRuler) - 1 == kScreenWidth, "long ruler is 41 wide");
static_assert(sizeof(kShortRuler) - 1 == 20, "short ruler is 20 wide");

void setColor(int textColor) { std::cout << "\x1b[" << textColor << 'm'; }

void resetColor() { std::cout << "\x1b[0m"; }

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
  // std::ws at end of input sets eofbit but not failbit, so the eof test is needed to catch input
  // that held only whitespace.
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
  // ignore extracts nothing from a failed stream, so the state is cleared first.
  in.clear();
  in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  return true;
}

bool readTextLine(std::istream& in, std::string& line) {
  std::cout.flush();
  return static_cast<bool>(std::getline(in, line));
}
