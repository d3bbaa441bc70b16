#include "main_menu.h"

#include <iostream>

#include "console.h"
#include "settings.h"

// Only a GBK build has the menu's widths (a Chinese character is two bytes).
constexpr bool kGbkBuild = sizeof("退") == 3;
static_assert(!kGbkBuild || sizeof(KORVANTA_ATTRIBUTION) - 1 <= kScreenWidth,
              "the attribution line must fit the 41 columns of the menu");

namespace {

void writeFilled(const char* text) {
  std::cout << fillLine(text);
  endLine();
}

void writeRuler() {
  std::cout << kLongRuler;
  endLine();
}

}  // namespace

void showMainMenu() {
  endLine();
  setColor(LIGHTCYAN);
  writeRuler();
  setColor(YELLOW);
  writeFilled("        Korvanta v2.0");
  setColor(LIGHTGRAY);
  writeFilled(KORVANTA_ATTRIBUTION);
  setColor(LIGHTCYAN);
  writeRuler();
  resetColor();
  writeFilled("  请选择功能:");
  setColor(LIGHTGREEN);
  writeFilled("  1 - 问题排查助手");
  writeFilled("  2 - 模组搜索助手");
  setColor(LIGHTRED);
  writeFilled("  3 - 退出程序");
  setColor(LIGHTCYAN);
  writeRuler();
  resetColor();
}

void showFarewell() {
  setColor(YELLOW);
  std::cout << "\n感谢使用Korvanta，再见！\n";
  endLine();
  resetColor();
}

void showInvalidChoice() {
  setColor(LIGHTRED);
  std::cout << "无效的选择，请重新输入";
  endLine();
  resetColor();
}
