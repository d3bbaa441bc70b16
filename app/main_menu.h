// The main menu screens of the console shell.
#pragma once

/// Writes the whole main menu: banner, attribution, the three choices.
void showMainMenu();

/// Writes the farewell shown on choice 3, ending in the default colour.
void showFarewell();
