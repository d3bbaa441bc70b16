// Troubleshooter: maps a problem description to a remedy text through an
// ordered keyword rule table, and runs the question-and-answer dialogue.
#pragma once

#include <string>

/// Returns the answer for one line: the remedy text of the first rule one of
/// whose keywords occurs in the lowered line as whole characters, the
/// sentinel "exit" when the whole lowered line is an exit word, or the
/// fallback text.
std::string getSolution(const std::string& input);

/// Writes the troubleshooter's banner.
void showTroubleshootWelcome();

/// Runs one visit of the troubleshooter on standard input; returns on an exit
/// word or at end of input.
void runTroubleshooter();
