// Troubleshooter: the ordered keyword rules with their answer texts, and the
// question-and-answer dialogue that prints them.
#include "troubleshoot/troubleshoot.h"

#include <initializer_list>
#include <iostream>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/text.h"
#include "generated/settings.h"

namespace {

// ---- Answer texts: a head line, then numbered steps; no line end after the
// last step (the dialogue closes that line itself).

constexpr char kCrashRemedy[] =
    "游戏崩溃解决方案:\n"
    "1. 查看RagePluginHook日志找错误原因\n"
    "2. 检查插件和LSPDFR版本是否匹配\n"
    "3. 少装几个功能类似的插件（容易冲突）\n"
    "4. 重新装一下RagePluginHook试试\n"
    "5. 确保游戏是最新版本，没改过系统文件";
constexpr char kLaunchRemedy[] =
    "启动不了解决方案:\n"
    "1. 先确认RagePluginHook是最新版\n"
    "2. 在Steam/Epic里验证一下游戏文件完整性\n"
    "3. 别把游戏放有中文的文件夹里\n"
    "4. 右键RagePluginHook.exe，用管理员身份运行\n"
    "5. 检查有没有装Microsoft .NET Framework 4.8";
constexpr char kFirstResponsePopUpText[] =
    "First Response弹窗解决:\n"
    "1. 看RagePluginHook日志，找哪个插件冲突了\n"
    "2. 把最近装的插件先关掉试试\n"
    "3. 确认First Response插件和LSPDFR版本对不对得上\n"
    "4. 删除Plugins文件夹里的缓存文件";
constexpr char kAttentionPopUpText[] =
    "ATTENTION弹窗解决:\n"
    "1. 用加速器试试，可能是网络问题\n"
    "2. 去官方论坛看看服务器是不是有问题\n"
    "3. 换个DNS或者改一下hosts文件\n"
    "4. 先关掉需要联网的插件\n"
    "5. 手动改一下lspdfr.ini里的服务器地址";
constexpr char kGeneralPopUpText[] =
    "弹窗问题通用解决:\n"
    "1. 记一下弹窗里写了什么字\n"
    "2. 去看RagePluginHook的日志文件\n"
    "3. 最近装的插件可能有问题，先禁用试试\n"
    "4. 把相关插件更到最新版";
constexpr char kStoryModeRemedy[] =
    "故事模式进不去解决:\n"
    "1. Steam右键游戏，验证文件完整性\n"
    "2. 先把LSPDFR相关的东西移到别的文件夹试试\n"
    "3. 删除游戏目录里的update.rpf缓存\n"
    "4. 看看是不是装了和故事模式冲突的脚本";
constexpr char kPatrolModeRemedy[] =
    "巡逻模式问题解决:\n"
    "1. 确认LSPDFR是最新版本\n"
    "2. 把lspdfr.ini删了，重启游戏会自动重建\n"
    "3. 别用不兼容的角色模组\n"
    "4. 按F4看看按键设置，是不是被别的占用了\n"
    "5. 重新装一下LSPDFR核心文件";
constexpr char kSoundRemedy[] =
    "没声音问题解决:\n"
    "1. 看看audio文件夹里的文件是不是全的\n"
    "2. 重新装一下LSPDFR声音补丁\n"
    "3. 检查游戏里的音量设置，别关了\n"
    "4. 可能有插件把声音禁了，先关掉试试\n"
    "5. 验证一下游戏的音频文件";
constexpr char kAiPoliceRemedy[] =
    "AI警察不动解决:\n"
    "1. 去LSPDFR设置里看看是不是开了AI辅助\n"
    "2. 重启游戏试试，有时候能恢复\n"
    "3. 关掉影响交通和AI的插件\n"
    "4. 重置一下LSPDFR的AI配置文件\n"
    "5. 确认游戏版本和LSPDFR能兼容";
constexpr char kPluginsRemedy[] =
    "插件用不了解决:\n"
    "1. 看插件说明，确认和你的LSPDFR版本匹配\n"
    "2. 注意插件加载顺序，重要的放前面\n"
    "3. 插件要放在Plugins文件夹里才行\n"
    "4. 看RPH日志，里面会写哪个插件加载失败\n"
    "5. 单独装这个插件试试，排除冲突";
constexpr char kKeysRemedy[] =
    "按键没反应解决:\n"
    "1. 按F4打开菜单，检查按键设置对不对\n"
    "2. 看看是不是别的程序占了快捷键\n"
    "3. 把按键设置重置成默认的\n"
    "4. 可能有插件和按键冲突了\n"
    "5. 用管理员身份运行游戏试试";
constexpr char kVehiclesRemedy[] =
    "车辆显示问题解决:\n"
    "1. 检查车辆模组文件是不是完整的\n"
    "2. 确认车辆模型和游戏版本对不对\n"
    "3. 装最新版OpenIV，重建一下档案\n"
    "4. 别装太多车辆模组，容易出问题\n"
    "5. 清理一下游戏缓存文件";
constexpr char kStutterRemedy[] =
    "游戏卡顿解决:\n"
    "1. 把游戏画质调低些，特别是纹理和阴影\n"
    "2. 少装几个模组，越多越卡\n"
    "3. 装个LSPDFR优化补丁\n"
    "4. 关掉后台没用的程序\n"
    "5. 升级显卡驱动，或者验证游戏文件";
constexpr char kMemoryRemedy[] =
    "内存不够解决:\n"
    "1. 少装些模组和插件，太占内存\n"
    "2. 32位系统可以装个4GB补丁\n"
    "3. 关掉后台不用的程序，省点内存\n"
    "4. 调低画质，能减少内存占用\n"
    "5. 检查系统虚拟内存设置对不对";
constexpr char kSavesRemedy[] =
    "存档问题解决:\n"
    "1. 先备份一下Documents/GTAV里的存档\n"
    "2. 把坏的存档删了，重新建一个\n"
    "3. 确保游戏文件夹有写入权限\n"
    "4. 检查硬盘空间够不够\n"
    "5. 有些插件会影响存档，先禁用试试";
constexpr char kMissionsRemedy[] =
    "任务问题解决:\n"
    "1. 重启任务试试，离开当前区域再回来\n"
    "2. 检查是否有任务相关插件冲突\n"
    "3. 确保LSPDFR是最新版本\n"
    "4. 重置LSPDFR任务设置\n"
    "5. 尝试重新安装任务相关模组";
constexpr char kCharactersRemedy[] =
    "角色问题解决:\n"
    "1. 检查角色模组文件是否完整\n"
    "2. 确认角色模组与LSPDFR版本兼容\n"
    "3. 尝试禁用其他角色相关插件\n"
    "4. 重新安装角色模组\n"
    "5. 清理游戏缓存文件";
constexpr char kFallbackText[] =
    "没找到对应的解决方案，可以试试这些方法:\n"
    "1. 看看RagePluginHook日志（在RPH安装目录里）\n"
    "2. 去LSPDFR官方论坛问问（"
    "https://" KORVANTA_FORUM_HOST
    "）\n"
    "3. 把所有模组都更到最新版\n"
    "4. 看看官方常见问题解答\n"
    "5. 重新装一遍LSPDFR和需要的组件";

using Words = std::initializer_list<const char*>;

// A further choice of answer inside a rule that has fired: the first choice
// one of whose words occurs anywhere in the line answers.
struct Choice {
  Words words;
  const char* answer;
};

struct Rule {
  Words keywords;      // tried in order; the first one found fires the rule
  const char* answer;  // with choices: the answer when no choice's word is found
  std::initializer_list<Choice> choices = {};
};

// The first rule with a keyword in the line answers, so the order matters:
// e.g. "卡死" must reach the crash rule before "卡" reaches the stutter rule.
// Keywords are held lowered, as toLower leaves them, so a line is lowered
// once and then searched for whole characters.
constexpr Rule kRules[] = {
    // crash
    {{"崩", "闪退", "突然关闭", "无响应", "卡死", "停止工作", "玩着玩着就没了", "游戏没了",
      "自动关闭", "运行中崩溃", "加载到一半崩了", "切出去再切回来就崩了"},
     kCrashRemedy},
    // launch
    {{"打不开", "启动不了", "点了没反应", "进不去", "双击没动静", "无法运行", "点击没反应",
      "启动后没画面", "程序没反应", "启动到一半卡住", "能进游戏但lspdfr没加载",
      "启动程序闪一下就没了"},
     kLaunchRemedy},
    // pop-up
    {{"弹框", "跳出窗口", "弹出提示", "突然出现一个框", "跳出错误框", "弹错误提示",
      "突然弹个窗口出来", "弹出一个警告", "跳出一个错误信息", "有个窗口弹出来就卡死"},
     kGeneralPopUpText,
     {{{"first response", "fr", "第一响应"}, kFirstResponsePopUpText},
      {{"attention", "注意力"}, kAttentionPopUpText}}},
    // story mode
    {{"故事模式进不去", "剧情模式打不开", "进不了故事模式", "故事模式加载失败",
      "故事模式卡在加载界面", "点故事模式没反应", "故事模式黑屏", "进故事模式就崩溃",
      "故事模式加载到一半不动了"},
     kStoryModeRemedy},
    // patrol mode
    {{"巡逻模式进不去", "按f5没反应", "不能巡逻", "执法模式打不开", "f5没反应", "巡逻模式是灰色的",
      "点巡逻模式没反应", "进巡逻模式就卡主", "巡逻模式加载失败", "切换到巡逻模式就崩溃"},
     kPatrolModeRemedy},
    // sound
    {{"没声音", "没有音效", "听不到", "声音出问题", "警笛没声", "语音没声音", "声音断断续续",
      "只有部分声音", "警笛声时有时无", "对话没声音", "背景音乐有但音效没有", "声音卡顿"},
     kSoundRemedy},
    // AI police
    {{"电脑警察不动", "ai没反应", "警察不帮忙", "npc不动", "电脑警察不干活", "ai警察站着不动",
      "呼叫支援没反应", "警察不来", "ai不执行命令", "电脑警察卡住了"},
     kAiPoliceRemedy},
    // plugins
    {{"插件用不了", "模组没效果", "插件没反应", "mod不工作", "插件加载失败", "模组没加载",
      "装了插件没效果", "插件功能用不了", "模组导致游戏出错", "插件冲突"},
     kPluginsRemedy},
    // keys
    {{"按键没反应", "快捷键没用", "按了没效果", "键盘失灵", "快捷键没反应", "按f4没反应",
      "按键失灵", "键盘用不了", "快捷键失效"},
     kKeysRemedy},
    // vehicles
    {{"车显示不正常", "警车模型有问题", "车是花的", "车辆加载不出来", "车是透明的", "车模型缺失",
      "车有问题", "警车显示不全", "车是白色的方块", "车辆纹理错误"},
     kVehiclesRemedy},
    // stutter
    {{"卡", "帧率低", "掉帧", "不流畅", "一顿一顿", "卡成ppt", "帧率不稳定", "游戏很卡",
      "画面一顿一顿的", "帧率忽高忽低"},
     kStutterRemedy},
    // memory
    {{"内存不足", "out of memory", "内存溢出", "提示内存不够", "内存错误", "游戏提示内存不足",
      "内存不够用", "提示out of memory"},
     kMemoryRemedy},
    // saves
    {{"存档坏了", "存不了档", "存档丢失", "保存失败", "存档损坏", "不能存档", "存档失败",
      "保存不了进度", "存档后读不了"},
     kSavesRemedy},
    // missions
    {{"任务做不了", "任务卡住", "任务没反应", "接不了任务", "任务完成不了", "任务没提示"},
     kMissionsRemedy},
    // characters
    {{"角色模型有问题", "换不了角色", "角色显示错误", "角色是透明的", "角色加载不出来"},
     kCharactersRemedy},
};

// Compared with the whole lowered line, and only when no rule fired.
constexpr Words kExitWords = {"退出", "exit", "quit", "返回", "返回主菜单"};

constexpr char kExitSentinel[] = "exit";

constexpr bool heldLowered(Words words) {
  for (const char* word : words) {
    for (const char* p = word; *p != '\0'; ++p) {
      if (*p >= 'A' && *p <= 'Z') return false;
    }
  }
  return true;
}

constexpr bool allHeldLowered() {
  for (const Rule& rule : kRules) {
    if (!heldLowered(rule.keywords)) return false;
    for (const Choice& choice : rule.choices) {
      if (!heldLowered(choice.words)) return false;
    }
  }
  return heldLowered(kExitWords);
}

// An upper-case keyword could never match a lowered line.
static_assert(allHeldLowered(), "keywords, choice words and exit words must be lower case");

// A word counts only as whole characters of the line: "时来" holds the
// bytes of "崩" across its two characters, and that is no crash.
bool containsAny(const std::string& lowerInput, const std::vector<bool>& starts, Words words) {
  for (const char* word : words) {
    if (findWhole(lowerInput, starts, word) != std::string::npos) return true;
  }
  return false;
}

const char* answerOf(const Rule& rule, const std::string& lowerInput,
                     const std::vector<bool>& starts) {
  for (const Choice& choice : rule.choices) {
    if (containsAny(lowerInput, starts, choice.words)) return choice.answer;
  }
  return rule.answer;
}

}  // namespace

std::string getSolution(const std::string& input) {
  const std::string lowerInput = toLower(input);
  const std::vector<bool> starts = characterStarts(lowerInput);
  for (const Rule& rule : kRules) {
    if (containsAny(lowerInput, starts, rule.keywords)) return answerOf(rule, lowerInput, starts);
  }
  for (const char* exitWord : kExitWords) {
    if (lowerInput == exitWord) return kExitSentinel;
  }
  return kFallbackText;
}

void showTroubleshootWelcome() {
  writeBannerHead("        LSPDFR 问题排查助手");
  writeLine("  请描述您遇到的问题（输入'退出'返回主菜单）");
  writeLine("  比如: 游戏玩着玩着就崩了、打不开游戏等");
  writeFrameLine(kLongRuler);
}

void runTroubleshooter() {
  std::string input;
  showTroubleshootWelcome();
  for (;;) {
    writePrompt("\n请描述你的问题: ");
    // At the end of input, leave as on an exit word, so the main menu's own
    // read meets the end too and ends the program.
    if (!readTextLine(std::cin, input)) break;

    const std::string solution = getSolution(input);
    if (solution == kExitSentinel) break;

    // Not "\n" + std::string(...): GCC 12 with LTO and _GLIBCXX_ASSERTIONS
    // warns of an overflow on a branch of operator+ that cannot run.
    writeFrameLine(std::string("\n").append(kLongRuler));
    setColor(YELLOW);
    writeLine(solution);
    writeFrameLine(kLongRuler);  // straight after the yellow answer: no reset between
    writeLine("还有其他问题的话可以继续问，或者输入'退出'返回主菜单");
  }
  writeBackToMainMenu();
}
