// Expected bytes of the mod search assistant's screens, for the end-to-end
// cases. Entries are given by their 1-based catalogue numbers.
#pragma once

#include <string>
#include <vector>

namespace screens {

/// The assistant's banner.
std::string modSearchBanner();

/// The three prompts, each in green followed by its reset.
std::string operationPrompt();
std::string categoryPrompt();
std::string keywordPrompt();

/// The red message for a bad category number.
std::string invalidCategory();

/// The numbered list of the five categories.
std::string categoryList();

/// The listing of category with the given catalogue entries.
std::string categoryListing(const std::string& category, const std::vector<int>& entries);

/// The search result for keyword listing the given catalogue entries.
std::string searchResult(const std::string& keyword, const std::vector<int>& entries);

/// Catalogue numbers first to last.
std::vector<int> entryRange(int first, int last);

}  // namespace screens
