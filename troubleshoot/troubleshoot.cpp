#include "troubleshoot.h"

std::string getSolution(const std::string& input) { return input; }
void showTroubleshootWelcome() {}
void runTroubleshooter() {}
