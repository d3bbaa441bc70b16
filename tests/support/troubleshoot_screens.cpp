/*
 * Builds the troubleshooter's expected screens and two answer texts from the colour, ruler and
 * line pieces. framedAnswer wraps an answer in cyan rulers and appends troubleshootHint. A
 * session's expected output is therefore the banner and prompt, then one framed answer and prompt
 * per question.
 */
#include "troubleshoot_screens.h"

#include "screens.h"
#include "settings.h"

namespace screens {

std::string troubleshootBanner() {
  // The opening "\n" has no flush mark, unlike the blank line that line("") would give.
  return "\n" + sgr(kCyan) + line(longRuler()) +                       //
         sgr(kYellow) + line(filled("        LSPDFR 问题排查助手")) +  //
         sgr(kCyan) + line(longRuler()) + reset() +                    //
         line("  请描述您遇到的问题（输入'退出'返回主菜单）") +        //
         line("  比如: 游戏玩着玩着就崩了、打不开游戏等") +            //
         sgr(kCyan) + line(longRuler()) + reset();
}

std::string troubleshootPrompt() { return sgr(kGreen) + "\n请描述你的问题: " + reset(); }

std::string troubleshootHint() {
  return line("还有其他问题的话可以继续问，或者输入'退出'返回主菜单");
}

std::string framedAnswer(const std::string& answer) {
  return sgr(kCyan) + line("\n" + longRuler()) + reset() +  //
         sgr(kYellow) + line(answer) +                      //
         sgr(kCyan) + line(longRuler()) + reset() +         //
         troubleshootHint();
}

std::string crashRemedy() {
  return "游戏崩溃解决方案:\n"
         "1. 查看RagePluginHook日志找错误原因\n"
         "2. 检查插件和LSPDFR版本是否匹配\n"
         "3. 少装几个功能类似的插件（容易冲突）\n"
         "4. 重新装一下RagePluginHook试试\n"
         "5. 确保游戏是最新版本，没改过系统文件";
}

std::string fallbackText() {
  return "没找到对应的解决方案，可以试试这些方法:\n"
         "1. 看看RagePluginHook日志（在RPH安装目录里）\n"
         "2. 去LSPDFR官方论坛问问（https://" KORVANTA_FORUM_HOST
         "）\n"
         "3. 把所有模组都更到最新版\n"
         "4. 看看官方常见问题解答\n"
         "5. 重新装一遍LSPDFR和需要的组件";
}

}  // namespace screens
