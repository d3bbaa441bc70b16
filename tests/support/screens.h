// The exact bytes every screen must hold, assembled from the fixed texts so
// that each test case stays one short table row; and the answer texts and
// the catalogue, written out apart from the program's own tables so that a
// slip in either copy shows up.
//
// A line end that flushes is written "\n" then kFlush, as is the flush of
// every read after its prompt; a "\n" inside a text carries no kFlush. Unit
// tests compare the marks with where the program flushed; end-to-end tests
// strip them.
//
// Sources are compiled with the GBK execution character set, so the Chinese
// literals here are the GBK bytes the program must write.
#pragma once

#include <string>
#include <vector>

namespace screens {

/// Stands where standard output is flushed; never written by the program.
extern const char kFlush[];

/// text without its kFlush marks.
std::string withoutFlushes(const std::string& text);

/// ESC "[" code "m", and ESC "[0m".
std::string sgr(int code);
std::string reset();

const int kCyan = 96;    // LIGHTCYAN
const int kYellow = 33;  // YELLOW
const int kGray = 37;    // LIGHTGRAY
const int kGreen = 92;   // LIGHTGREEN
const int kRed = 91;     // LIGHTRED
const int kBlue = 94;    // LIGHTBLUE

/// 41 and 20 equals signs.
std::string longRuler();
std::string shortRuler();

/// text followed by blanks up to 41 bytes.
std::string filled(const std::string& text);

/// text and a flushing line end.
std::string line(const std::string& text);

// ---- Main menu

/// The whole main menu screen, attribution as configured.
std::string mainMenu();
/// The main prompt in green, its reset, and the read's flush.
std::string mainPrompt();
/// Main menu followed by its prompt: one pass before the read.
std::string mainPass();
/// The farewell of choice 3.
std::string farewell();
/// The red message for an invalid main-menu or operation entry.
std::string invalidChoice();
/// "\n返回主菜单..." and its line end, in the default colour.
std::string backToMainMenu();

// ---- Troubleshooter

std::string troubleshootBanner();
/// "\n请描述你的问题: " in green, its reset, and the read's flush.
std::string troubleshootPrompt();
/// An answer in yellow between the two cyan rulers, then the hint.
std::string framedAnswer(const std::string& answer);

/// The 18 answer texts.
namespace answers {
extern const char kCrash[];
extern const char kLaunch[];
extern const char kFirstResponsePopUp[];
extern const char kAttentionPopUp[];
extern const char kGeneralPopUp[];
extern const char kStoryMode[];
extern const char kPatrolMode[];
extern const char kSound[];
extern const char kAiPolice[];
extern const char kPlugins[];
extern const char kKeys[];
extern const char kVehicles[];
extern const char kStutter[];
extern const char kMemory[];
extern const char kSaves[];
extern const char kMissions[];
extern const char kCharacters[];
extern const char kFallback[];
}  // namespace answers

// ---- Mod search

/// One catalogue entry as it must be held.
struct Entry {
  const char* name;
  const char* category;
  const char* description;
  const char* url;
};

/// The catalogue; index 0 is catalogue entry 1.
extern const Entry kCatalogue[16];

std::string modSearchBanner();
/// The three prompts, each in green, its reset and the read's flush.
std::string operationPrompt();
std::string categoryPrompt();
std::string keywordPrompt();
/// The red message for a bad category number.
std::string invalidCategory();
/// The numbered list of the five categories.
std::string categoryList();
/// The listing of category with the given entries (1-based catalogue numbers).
std::string categoryListing(const std::string& category, const std::vector<int>& entries);
/// The same, for entries given whole.
std::string categoryListing(const std::string& category, const std::vector<Entry>& entries);
/// The search result for keyword listing the given catalogue entries.
std::string searchResult(const std::string& keyword, const std::vector<int>& entries);
/// Catalogue numbers first to last.
std::vector<int> entryRange(int first, int last);

}  // namespace screens
