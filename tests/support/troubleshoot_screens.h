// Expected bytes of the troubleshooter's screens, and the answer texts that
// the end-to-end cases type their way to.
#pragma once

#include <string>

namespace screens {

/// The troubleshooter's banner, written once on entering it.
std::string troubleshootBanner();

/// "\n请描述你的问题: " in green and its reset.
std::string troubleshootPrompt();

/// The hint after each answer, with its line end, in the default colour.
std::string troubleshootHint();

/// An answer in yellow between the two cyan rulers, then the hint.
std::string framedAnswer(const std::string& answer);

/// The answer texts the end-to-end cases use.
std::string crashRemedy();
std::string fallbackText();

}  // namespace screens
