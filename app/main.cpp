// Korvanta: entry point and main menu loop.
#include <iostream>

#include "console.h"
#include "main_menu.h"
#include "modsearch.h"
#include "troubleshoot.h"

int main() {
  int mainChoice = 0;
  for (;;) {
    showMainMenu();
    writePrompt("请选择功能: ");

    ReadResult read = readMenuNumber(std::cin, mainChoice);
    if (read == ReadResult::kEnd) return 0;  // nothing more will come
    if (read == ReadResult::kNumber && mainChoice == 1) {
      runTroubleshooter();
    } else if (read == ReadResult::kNumber && mainChoice == 2) {
      runModSearcher();
    } else if (read == ReadResult::kNumber && mainChoice == 3) {
      showFarewell();
      return 0;
    } else {
      showInvalidChoice();
    }
  }
}
