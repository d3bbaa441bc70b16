#include "main_menu.h"

#include "console.h"
#include "settings.h"

// Only a GBK build has the menu's widths (a Chinese character is two bytes).
constexpr bool kGbkBuild = sizeof("退") == 3;
static_assert(!kGbkBuild || sizeof(KORVANTA_ATTRIBUTION) - 1 <= kScreenWidth,
              "the attribution line must fit the 41 columns of the menu");

void showMainMenu() {
  endLine();
  setColor(LIGHTCYAN);
  writeLine(kLongRuler);
  setColor(YELLOW);
  writeLine(fillLine("        Korvanta v2.0"));
  setColor(LIGHTGRAY);
  writeLine(fillLine(KORVANTA_ATTRIBUTION));
  setColor(LIGHTCYAN);
  writeLine(kLongRuler);
  resetColor();
  writeLine(fillLine("  请选择功能:"));
  setColor(LIGHTGREEN);
  writeLine(fillLine("  1 - 问题排查助手"));
  writeLine(fillLine("  2 - 模组搜索助手"));
  setColor(LIGHTRED);
  writeLine(fillLine("  3 - 退出程序"));
  setColor(LIGHTCYAN);
  writeLine(kLongRuler);
  resetColor();
}

void showFarewell() {
  setColor(YELLOW);
  writeLine("\n感谢使用Korvanta，再见！\n");
  resetColor();
}

void showInvalidChoice() { writeError("无效的选择，请重新输入"); }
