#include "app/main_menu.h"

#include "console/console.h"
#include "generated/settings.h"

// Only a GBK build has the menu's widths (a Chinese character is two bytes).
constexpr bool kGbkBuild = sizeof("退") == 3;
static_assert(!kGbkBuild || sizeof(KORVANTA_ATTRIBUTION) - 1 <= kScreenWidth,
              "the attribution line must fit the 41 columns of the menu");

void showMainMenu() {
  writeBannerHead("        Korvanta v2.0", KORVANTA_ATTRIBUTION);
  writeLine(fillLine("  请选择功能:"));
  setColor(LIGHTGREEN);
  writeLine(fillLine("  1 - 问题排查助手"));
  writeLine(fillLine("  2 - 模组搜索助手"));
  setColor(LIGHTRED);
  writeLine(fillLine("  3 - 退出程序"));
  writeFrameLine(kLongRuler);
}

void showFarewell() {
  setColor(YELLOW);
  writeLine("\n感谢使用Korvanta，再见！\n");
  resetColor();
}
