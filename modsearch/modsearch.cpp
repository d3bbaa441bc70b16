#include "modsearch.h"

std::vector<ModInfo> initMods() { return {}; }
void showCategories(const std::vector<std::string>&) {}
void showModsInCategory(const std::vector<ModInfo>&, const std::string&) {}
void searchMods(const std::vector<ModInfo>&, const std::string&) {}
void showModSearchWelcome() {}
void runModSearcher() {}
