// The three lists of the assistant: categories, the entries of one category
// and a search result. Each opens with an empty line and closes with the
// short ruler, leaving the default colour in force.
#include <iostream>

#include "console/console.h"
#include "console/text.h"
#include "modsearch/modsearch.h"

namespace {

// The description, link and empty line shared by both entry listings.
void writeEntryDetails(const ModInfo& mod) {
  std::cout << "   描述: " << mod.description;
  endLine();
  setColor(LIGHTBLUE);
  std::cout << "   网址: " << mod.url;
  endLine();
  endLine();
  resetColor();
}

void writeHeader(const std::string& header) {
  endLine();
  writeFrameLine(header);
}

// After ASCII lowering, and only as whole characters: "习" is not found in
// "合包", although its bytes stand there across the two characters.
bool contains(const std::string& text, const std::string& lowerKeyword) {
  return findWhole(toLower(text), lowerKeyword) != std::string::npos;
}

}  // namespace

void showCategories(const std::vector<std::string>& categories) {
  writeHeader("===== 模组分类 =====");
  // No reset between lines: each yellow number follows the previous green name.
  for (std::size_t i = 0; i < categories.size(); ++i) {
    setColor(YELLOW);
    std::cout << i + 1 << ". ";
    setColor(LIGHTGREEN);
    writeLine(categories[i]);
  }
  writeFrameLine(kShortRuler);
}

void showModsInCategory(const std::vector<ModInfo>& mods, const std::string& category) {
  writeHeader("===== " + category + " 模组 =====");
  int count = 0;
  for (const ModInfo& mod : mods) {
    if (mod.category != category) continue;
    ++count;
    setColor(YELLOW);
    std::cout << '[' << count << "] " << mod.name;
    endLine();
    resetColor();
    writeEntryDetails(mod);
  }
  if (count == 0) {
    writeLine("该分类下暂无模组");
  }
  writeFrameLine(kShortRuler);
}

void searchMods(const std::vector<ModInfo>& mods, const std::string& keyword) {
  const std::string lowerKeyword = toLower(keyword);
  writeHeader("===== 搜索结果: \"" + keyword + "\" =====");
  int count = 0;
  for (const ModInfo& mod : mods) {
    // The link text is deliberately not searched.
    if (!contains(mod.name, lowerKeyword) && !contains(mod.description, lowerKeyword) &&
        !contains(mod.category, lowerKeyword)) {
      continue;
    }
    ++count;
    setColor(YELLOW);
    std::cout << '[' << count << "] " << mod.name << " (";
    setColor(LIGHTGREEN);
    std::cout << mod.category;
    setColor(YELLOW);
    std::cout << ')';
    endLine();
    resetColor();
    writeEntryDetails(mod);
  }
  if (count == 0) {
    writeLine("未找到匹配的模组");
  }
  writeFrameLine(kShortRuler);
}
