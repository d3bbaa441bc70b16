#include "screens.h"

#include "settings.h"

namespace screens {

std::string sgr(int code) { return "\x1b[" + std::to_string(code) + "m"; }

std::string reset() { return "\x1b[0m"; }

std::string longRuler() { return std::string(41, '='); }

std::string shortRuler() { return std::string(20, '='); }

std::string filled(const std::string& text) {
  return text + std::string(text.size() < 41 ? 41 - text.size() : 0, ' ');
}

std::string line(const std::string& text) { return text + "\n"; }

std::string mainMenu() {
  return "\n" + sgr(kCyan) + line(longRuler()) +                 //
         sgr(kYellow) + line(filled("        Korvanta v2.0")) +  //
         sgr(kGray) + line(filled(KORVANTA_ATTRIBUTION)) +       //
         sgr(kCyan) + line(longRuler()) + reset() +              //
         line(filled("  请选择功能:")) +                         //
         sgr(kGreen) + line(filled("  1 - 问题排查助手")) +      //
         line(filled("  2 - 模组搜索助手")) +                    //
         sgr(kRed) + line(filled("  3 - 退出程序")) +            //
         sgr(kCyan) + line(longRuler()) + reset();
}

std::string mainPrompt() { return sgr(kGreen) + "请选择功能: " + reset(); }

std::string mainPass() { return mainMenu() + mainPrompt(); }

std::string farewell() { return sgr(kYellow) + "\n感谢使用Korvanta，再见！\n\n" + reset(); }

std::string invalidChoice() { return sgr(kRed) + line("无效的选择，请重新输入") + reset(); }

std::string backToMainMenu() { return line("\n返回主菜单..."); }

}  // namespace screens
