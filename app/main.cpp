// Korvanta: entry point and main menu loop.
#include <iostream>

#include "app/main_menu.h"
#include "console/console.h"
#include "modsearch/modsearch.h"
#include "troubleshoot/troubleshoot.h"

int main() {
  int mainChoice;
  for (;;) {
    showMainMenu();
    writePrompt("请选择功能: ");
    if (!readMenuNumber(std::cin, mainChoice)) return 0;  // nothing more will come

    switch (mainChoice) {
      case 1:
        runTroubleshooter();
        break;
      case 2:
        runModSearcher();
        break;
      case 3:
        showFarewell();
        return 0;
      default:
        writeInvalidChoice();
    }
  }
}
