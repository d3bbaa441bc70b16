// The mod search assistant's banner and its operation loop.
#include "modsearch/modsearch.h"

#include <algorithm>
#include <iostream>

#include "console/console.h"

namespace {

// Distinct categories in order of first appearance, compared byte for byte.
std::vector<std::string> listCategories(const std::vector<ModInfo>& mods) {
  std::vector<std::string> categories;
  for (const ModInfo& mod : mods) {
    if (std::find(categories.begin(), categories.end(), mod.category) == categories.end()) {
      categories.push_back(mod.category);
    }
  }
  return categories;
}

// Operation 1: the category list, then one category number.
bool browse(const std::vector<ModInfo>& mods, const std::vector<std::string>& categories) {
  showCategories(categories);
  writePrompt("请选择分类 (输入编号): ");
  int catChoice;
  if (!readMenuNumber(std::cin, catChoice)) return false;
  if (catChoice >= 1 && static_cast<std::size_t>(catChoice) <= categories.size()) {
    showModsInCategory(mods, categories[static_cast<std::size_t>(catChoice) - 1]);
  } else {
    writeError("无效的选择");
  }
  return true;
}

// One pass of the operation loop. Returns false when the visit ends: on
// operation 3, or when a read meets the end of input, which acts on nothing.
bool servePass(const std::vector<ModInfo>& mods, const std::vector<std::string>& categories,
               std::string& keyword) {
  writePrompt("\n请选择操作: ");
  int choice;
  if (!readMenuNumber(std::cin, choice)) return false;
  switch (choice) {
    case 1:
      return browse(mods, categories);
    case 2:
      writePrompt("请输入搜索关键词: ");
      if (!readTextLine(std::cin, keyword)) return false;
      searchMods(mods, keyword);
      return true;
    case 3:
      return false;
    default:
      writeInvalidChoice();
      return true;
  }
}

}  // namespace

void showModSearchWelcome() {
  writeBannerHead("        LSPDFR 模组搜索助手");
  writeLine(fillLine("  支持搜索LSPDFR插件、模组和整合包"));
  writeLine(fillLine("  输入【数字】选择操作:"));
  setColor(LIGHTGREEN);
  writeLine("  1 - 浏览分类  2 - 搜索模组  ");
  setColor(LIGHTRED);
  writeLine("  3 - 返回主菜单");
  writeFrameLine(kLongRuler);
}

void runModSearcher() {
  const std::vector<ModInfo> mods = initMods();
  const std::vector<std::string> categories = listCategories(mods);
  std::string keyword;
  showModSearchWelcome();
  while (servePass(mods, categories, keyword)) {
  }
  writeBackToMainMenu();
}
