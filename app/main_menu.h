// The main menu screen of the console shell.
#pragma once

/// Writes the whole main menu: banner, attribution, the three choices.
void showMainMenu();

/// Writes the farewell shown on choice 3, ending in the default colour.
void showFarewell();

/// Writes the red message for a main-menu entry that is no valid choice.
void showInvalidChoice();
