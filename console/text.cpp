/*
 * Byte-string helpers for GBK text: ASCII-only lowering and whole-character search. findWhole runs
 * plain find and keeps a hit only where characterStarts flags both its first byte and the byte
 * after it.
 */
#include "console/text.h"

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
    // A lead byte with no valid trail after it, or at the end, stands alone.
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
    // at + needle.size() never exceeds text.size(), and starts holds size()+1 flags, so both
    // lookups stay in range.
    if (starts[at] && starts[at + needle.size()]) return at;
  }
  return std::string::npos;
}

std::size_t findWhole(const std::string& text, const std::string& needle) {
  return findWhole(text, characterStarts(text), needle);
}
