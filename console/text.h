// Text functions over GBK byte strings: the byte-wise lowercasing rule and
// whole-character search. They write nothing and keep no state.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

/// Returns a copy of str with every byte 'A'..'Z' lowered, wherever it
/// stands (also as the second byte of a GBK character); others unchanged.
std::string toLower(const std::string& str);

/// Marks where the GBK characters of text start, in one forward pass:
/// starts[i] is true when a character begins at byte i, and starts[size()]
/// is true. A byte 0x81..0xFE followed by 0x40..0x7E or 0x80..0xFE is one
/// character; every other byte is one by itself. toLower moves no start.
std::vector<bool> characterStarts(const std::string& text);

/// Returns the first position at which needle occurs in text beginning and
/// ending on a character start, or npos; an empty needle is found at 0.
/// REQUIRES: starts == characterStarts(text).
std::size_t findWhole(const std::string& text, const std::vector<bool>& starts,
                      const std::string& needle);

/// As above, for a single search of text.
std::size_t findWhole(const std::string& text, const std::string& needle);
