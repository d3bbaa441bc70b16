// Builders for the exact bytes of the program's screens, assembled from the
// fixed texts so that each end-to-end case stays one short table row.
//
// Sources are compiled with the GBK execution character set, so the Chinese
// literals here are the GBK bytes the program must write.
#pragma once

#include <string>

namespace screens {

/// ESC "[" code "m".
std::string sgr(int code);

const int kCyan = 96;    // LIGHTCYAN
const int kYellow = 33;  // YELLOW
const int kGray = 37;    // LIGHTGRAY
const int kGreen = 92;   // LIGHTGREEN
const int kRed = 91;     // LIGHTRED
const int kBlue = 94;    // LIGHTBLUE

/// ESC "[0m".
std::string reset();

/// 41 and 20 equals signs.
std::string longRuler();
std::string shortRuler();

/// text followed by blanks up to 41 bytes.
std::string filled(const std::string& text);

/// text and a line end.
std::string line(const std::string& text);

/// The whole main menu screen, attribution as configured.
std::string mainMenu();

/// The main prompt in green and its reset.
std::string mainPrompt();

/// Main menu followed by its prompt: one pass before the read.
std::string mainPass();

/// The farewell of choice 3.
std::string farewell();

/// The red invalid-choice message (shared by the main menu and the mod
/// search operation prompt).
std::string invalidChoice();

/// "\n返回主菜单..." and its line end, in the default colour.
std::string backToMainMenu();

}  // namespace screens
