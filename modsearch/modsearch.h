// Mod search assistant: the fixed catalogue, the category browser, the
// keyword search and the dialogue that serves them.
#pragma once

#include <string>
#include <vector>

/// One catalogue entry; url is the link text shown (not always a web address).
struct ModInfo {
  std::string name;
  std::string category;
  std::string description;
  std::string url;
};

/// Returns a new copy of the 16-entry catalogue, in its fixed order.
std::vector<ModInfo> initMods();

/// Writes the numbered list of categories, numbered from 1.
void showCategories(const std::vector<std::string>& categories);

/// Writes every entry whose category equals category exactly.
void showModsInCategory(const std::vector<ModInfo>& mods, const std::string& category);

/// Writes every entry whose name, description or category holds keyword as
/// whole characters, ASCII letters compared without regard to case.
void searchMods(const std::vector<ModInfo>& mods, const std::string& keyword);

/// Writes the mod search assistant's banner.
void showModSearchWelcome();

/// Runs one visit of the mod search assistant on standard input; returns on
/// operation 3 or at end of input.
void runModSearcher();
