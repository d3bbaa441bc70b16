// Console conventions shared by every screen: SGR colour codes, the colour
// switches, line ends, rulers, the screen pieces more than one screen
// writes, and the two ways of reading console input. The text functions
// over strings are in console/text.h.
//
// All text is GBK bytes; a column is a byte. Nothing here keeps state.
#pragma once

#include <cstddef>
#include <istream>
#include <string>

/// SGR foreground colour codes; each value is the code written on the wire.
enum Color {
  BLACK = 30,
  RED = 31,
  GREEN = 32,
  YELLOW = 33,
  BLUE = 34,
  MAGENTA = 35,
  CYAN = 36,
  LIGHTGRAY = 37,
  DARKGRAY = 90,
  LIGHTRED = 91,
  LIGHTGREEN = 92,
  LIGHTYELLOW = 93,
  LIGHTBLUE = 94,
  LIGHTMAGENTA = 95,
  LIGHTCYAN = 96,
  WHITE = 97,
};

/// Writes ESC "[" textColor "m" to standard output; any int, no range test,
/// no flush.
void setColor(int textColor);

/// Writes ESC "[0m" to standard output; no flush.
void resetColor();

/// The long ruler (41 '=') and the short ruler (20 '=').
extern const char kLongRuler[];
extern const char kShortRuler[];

/// Width of the long ruler, the width that filled lines are padded to.
constexpr std::size_t kScreenWidth = 41;

/// Returns text padded with blanks to kScreenWidth bytes (unchanged if wider).
std::string fillLine(const std::string& text);

/// Writes a line end: "\n", then flushes standard output.
void endLine();

/// Writes text, then a line end.
void writeLine(const std::string& text);

/// Writes a line of a screen's frame (a ruler or a list header) in
/// LIGHTCYAN with its line end, then resets the colour.
void writeFrameLine(const std::string& text);

/// Writes the head of a banner: an empty line, the long ruler in LIGHTCYAN,
/// title in YELLOW filled to 41 columns, attribution (if given) in LIGHTGRAY
/// filled likewise, then the long ruler as a frame line.
void writeBannerHead(const char* title, const char* attribution = nullptr);

/// Writes a prompt in LIGHTGREEN and resets the colour, with no line end, so
/// the user types on the prompt's line in the default colour.
void writePrompt(const char* prompt);

/// Writes an error message in LIGHTRED with its line end, then resets.
void writeError(const char* message);

/// The red message for a menu entry that is no valid choice.
void writeInvalidChoice();

/// "\n返回主菜单..." with its line end, in the default colour: an assistant
/// leaving for the main menu.
void writeBackToMainMenu();

/// Flushes standard output, then reads a menu number: leading whitespace
/// (line ends included) skipped, a decimal int, then exactly one more
/// character dropped; the rest of the line is left for the next read. An
/// entry that is no int sets value to 0, which no menu offers, and drops
/// the rest of its line. Returns false when the input has ended before a
/// number could start.
bool readMenuNumber(std::istream& in, int& value);

/// Flushes standard output, then reads one whole line without its line end.
/// Returns false when the input ends before a single character.
bool readTextLine(std::istream& in, std::string& line);
