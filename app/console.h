// Console conventions shared by every screen: SGR colour codes, the colour
// switches, the byte-wise lowercasing rule, line ends, rulers and the two
// ways of reading console input.
//
// All text is GBK bytes; a column is a byte. Nothing here keeps state.
#pragma once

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

/// Returns a copy of str with every byte 'A'..'Z' lowered, wherever it
/// stands (also as the second byte of a GBK character); others unchanged.
std::string toLower(const std::string& str);

/// Writes a line end: "\n", then flushes standard output.
void endLine();

/// Writes text, then a line end.
void writeLine(const std::string& text);

/// Writes a prompt in LIGHTGREEN and resets the colour, with no line end, so
/// the user types on the prompt's line in the default colour.
void writePrompt(const char* prompt);

/// Writes an error message in LIGHTRED with its line end, then resets.
void writeError(const char* message);

/// The long ruler (41 '=') and the short ruler (20 '=').
extern const char kLongRuler[];
extern const char kShortRuler[];

/// Width of the long ruler, the width that filled lines are padded to.
constexpr std::size_t kScreenWidth = 41;

/// Returns text padded with blanks to kScreenWidth bytes (unchanged if wider).
std::string fillLine(const std::string& text);

/// Outcome of reading a menu or category number.
enum class ReadResult {
  kNumber,   // value holds the number; one character after it was dropped
  kInvalid,  // no number, or outside int; the rest of the line was dropped
  kEnd,      // input exhausted: nothing but whitespace before its end
};

/// Flushes standard output, then reads a decimal int: leading whitespace
/// (line ends included) skipped, an optional sign, digits, then exactly one
/// more character dropped. The rest of the line is left for the next read.
ReadResult readMenuNumber(std::istream& in, int& value);

/// Flushes standard output, then reads one whole line without its line end.
/// Returns false when the input ends before a single character.
bool readTextLine(std::istream& in, std::string& line);
