// The mod search assistant's banner and its operation loop.
#include "modsearch.h"

#include <algorithm>
#include <iostream>

#include "console.h"

namespace {

void writeLongRuler() {
  setColor(LIGHTCYAN);
  writeLine(kLongRuler);
}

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

}  // namespace

void showModSearchWelcome() {
  endLine();
  writeLongRuler();
  setColor(YELLOW);
  writeLine(fillLine("        LSPDFR 模组搜索助手"));
  writeLongRuler();
  resetColor();
  writeLine(fillLine("  支持搜索LSPDFR插件、模组和整合包"));
  writeLine(fillLine("  输入【数字】选择操作:"));
  setColor(LIGHTGREEN);
  writeLine("  1 - 浏览分类  2 - 搜索模组  ");
  setColor(LIGHTRED);
  writeLine("  3 - 返回主菜单");
  writeLongRuler();
  resetColor();
}

void runModSearcher() {
  const std::vector<ModInfo> mods = initMods();
  const std::vector<std::string> categories = listCategories(mods);
  std::string keyword;
  showModSearchWelcome();

  // Each pass ends the visit on operation 3 or when a read meets the end of
  // input; the latter acts on nothing and goes back to the main menu, whose
  // own read then ends the program.
  for (;;) {
    writePrompt("\n请选择操作: ");
    int choice = 0;
    const ReadResult read = readMenuNumber(std::cin, choice);
    if (read == ReadResult::kEnd) break;
    const bool isNumber = read == ReadResult::kNumber;

    if (isNumber && choice == 1) {
      showCategories(categories);
      writePrompt("请选择分类 (输入编号): ");
      int catChoice = 0;
      const ReadResult catRead = readMenuNumber(std::cin, catChoice);
      if (catRead == ReadResult::kEnd) break;
      if (catRead == ReadResult::kNumber && catChoice >= 1 &&
          static_cast<std::size_t>(catChoice) <= categories.size()) {
        showModsInCategory(mods, categories[static_cast<std::size_t>(catChoice) - 1]);
      } else {
        writeError("无效的选择");
      }
    } else if (isNumber && choice == 2) {
      writePrompt("请输入搜索关键词: ");
      if (!readTextLine(std::cin, keyword)) break;
      searchMods(mods, keyword);
    } else if (isNumber && choice == 3) {
      break;
    } else {
      writeError("无效的选择，请重新输入");
    }
  }

  writeLine("\n返回主菜单...");
}
