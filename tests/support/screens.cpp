/*
 * Builds expected output from a few primitives: SGR colour codes, 41- and 20-byte rulers, 41-byte
 * padding and line ends followed by the flush mark. Each screen function is a plain concatenation
 * in the order the program writes its bytes. Colours persist until the next code or reset, so each
 * screen's bytes depend on which pieces do and do not reset. Catalogue listings take entries by
 * 1-based number, and withoutFlushes turns any assembled screen into what end-to-end runs compare.
 */
#include "tests/support/screens.h"

#include "generated/settings.h"

namespace screens {

// One byte long: withoutFlushes looks only at kFlush[0], so the mark must stay a single byte.
const char kFlush[] = "\x01";

// Copies every byte except the mark, so text without marks comes back unchanged and empty text
// gives an empty string.
std::string withoutFlushes(const std::string& text) {
  std::string plain;
  for (char c : text) {
    if (c != kFlush[0]) plain += c;
  }
  return plain;
}

std::string sgr(int code) { return "\x1b[" + std::to_string(code) + "m"; }

std::string reset() { return "\x1b[0m"; }

std::string longRuler() { return std::string(41, '='); }

std::string shortRuler() { return std::string(20, '='); }

std::string filled(const std::string& text) {
  // Pads by byte count, so a GBK Chinese character counts as two bytes; "        Korvanta v2.0" is
  // 21 bytes and gets 20 blanks. The guard makes text of 41 bytes or more get no blanks instead of
  // a wrapped unsigned subtraction.
  return text + std::string(text.size() < 41 ? 41 - text.size() : 0, ' ');
}

// The mark follows the line end because the flush comes after it is written; line("") is a blank
// line that still flushes.
std::string line(const std::string& text) { return text + "\n" + kFlush; }

namespace {

// There is no line end: the read that follows flushes the prompt, and the mark after the reset
// stands for that flush.
std::string prompt(const std::string& text) { return sgr(kGreen) + text + reset() + kFlush; }

std::string bannerHead(const std::string& title) {
  return line("") + sgr(kCyan) + line(longRuler()) + sgr(kYellow) + line(filled(title));
}

// The reset comes after the flush mark, so its bytes travel in the next flush, ahead of whatever
// text follows.
std::string frameLine(const std::string& text) { return sgr(kCyan) + line(text) + reset(); }

}  // namespace

// ---- Main menu

std::string mainMenu() {
  // A colour changes only where a code is written. The second numbered choice has no code and
  // stays green from the first, and the "请选择功能" line is in the default colour after frameLine's
  // reset.
  return bannerHead("        Korvanta v2.0") +               //
         sgr(kGray) + line(filled(KORVANTA_ATTRIBUTION)) +   //
         frameLine(longRuler()) +                            //
         line(filled("  请选择功能:")) +                     //
         sgr(kGreen) + line(filled("  1 - 问题排查助手")) +  //
         line(filled("  2 - 模组搜索助手")) +                //
         sgr(kRed) + line(filled("  3 - 退出程序")) +        //
         frameLine(longRuler());
}

std::string mainPrompt() { return prompt("请选择功能: "); }

std::string mainPass() { return mainMenu() + mainPrompt(); }

// The "\n" inside the text carry no marks; only the line end that line() adds is marked, so the
// farewell ends in two line ends before its flush.
std::string farewell() { return sgr(kYellow) + line("\n感谢使用Korvanta，再见！\n") + reset(); }

std::string invalidChoice() { return sgr(kRed) + line("无效的选择，请重新输入") + reset(); }

std::string backToMainMenu() { return line("\n返回主菜单..."); }

// ---- Troubleshooter

std::string troubleshootBanner() {
  return bannerHead("        LSPDFR 问题排查助手") + frameLine(longRuler()) +  //
         line("  请描述您遇到的问题（输入'退出'返回主菜单）") +                //
         line("  比如: 游戏玩着玩着就崩了、打不开游戏等") +                    //
         frameLine(longRuler());
}

std::string troubleshootPrompt() { return prompt("\n请描述你的问题: "); }

std::string framedAnswer(const std::string& answer) {
  // The leading "\n" sits inside the cyan frame line and gives a blank line before the ruler. An
  // answer's own line ends carry no marks, so a whole answer arrives in one flush.
  return frameLine("\n" + longRuler()) + sgr(kYellow) + line(answer) + frameLine(longRuler()) +
         line("还有其他问题的话可以继续问，或者输入'退出'返回主菜单");
}

namespace answers {

// Each text ends without a line end, because framedAnswer's line() adds it; the unit tests also
// pin each one's byte count.
const char kCrash[] =
    "游戏崩溃解决方案:\n"
    "1. 查看RagePluginHook日志找错误原因\n"
    "2. 检查插件和LSPDFR版本是否匹配\n"
    "3. 少装几个功能类似的插件（容易冲突）\n"
    "4. 重新装一下RagePluginHook试试\n"
    "5. 确保游戏是最新版本，没改过系统文件";
const char kLaunch[] =
    "启动不了解决方案:\n"
    "1. 先确认RagePluginHook是最新版\n"
    "2. 在Steam/Epic里验证一下游戏文件完整性\n"
    "3. 别把游戏放有中文的文件夹里\n"
    "4. 右键RagePluginHook.exe，用管理员身份运行\n"
    "5. 检查有没有装Microsoft .NET Framework 4.8";
const char kFirstResponsePopUp[] =
    "First Response弹窗解决:\n"
    "1. 看RagePluginHook日志，找哪个插件冲突了\n"
    "2. 把最近装的插件先关掉试试\n"
    "3. 确认First Response插件和LSPDFR版本对不对得上\n"
    "4. 删除Plugins文件夹里的缓存文件";
const char kAttentionPopUp[] =
    "ATTENTION弹窗解决:\n"
    "1. 用加速器试试，可能是网络问题\n"
    "2. 去官方论坛看看服务器是不是有问题\n"
    "3. 换个DNS或者改一下hosts文件\n"
    "4. 先关掉需要联网的插件\n"
    "5. 手动改一下lspdfr.ini里的服务器地址";
const char kGeneralPopUp[] =
    "弹窗问题通用解决:\n"
    "1. 记一下弹窗里写了什么字\n"
    "2. 去看RagePluginHook的日志文件\n"
    "3. 最近装的插件可能有问题，先禁用试试\n"
    "4. 把相关插件更到最新版";
const char kStoryMode[] =
    "故事模式进不去解决:\n"
    "1. Steam右键游戏，验证文件完整性\n"
    "2. 先把LSPDFR相关的东西移到别的文件夹试试\n"
    "3. 删除游戏目录里的update.rpf缓存\n"
    "4. 看看是不是装了和故事模式冲突的脚本";
const char kPatrolMode[] =
    "巡逻模式问题解决:\n"
    "1. 确认LSPDFR是最新版本\n"
    "2. 把lspdfr.ini删了，重启游戏会自动重建\n"
    "3. 别用不兼容的角色模组\n"
    "4. 按F4看看按键设置，是不是被别的占用了\n"
    "5. 重新装一下LSPDFR核心文件";
const char kSound[] =
    "没声音问题解决:\n"
    "1. 看看audio文件夹里的文件是不是全的\n"
    "2. 重新装一下LSPDFR声音补丁\n"
    "3. 检查游戏里的音量设置，别关了\n"
    "4. 可能有插件把声音禁了，先关掉试试\n"
    "5. 验证一下游戏的音频文件";
const char kAiPolice[] =
    "AI警察不动解决:\n"
    "1. 去LSPDFR设置里看看是不是开了AI辅助\n"
    "2. 重启游戏试试，有时候能恢复\n"
    "3. 关掉影响交通和AI的插件\n"
    "4. 重置一下LSPDFR的AI配置文件\n"
    "5. 确认游戏版本和LSPDFR能兼容";
const char kPlugins[] =
    "插件用不了解决:\n"
    "1. 看插件说明，确认和你的LSPDFR版本匹配\n"
    "2. 注意插件加载顺序，重要的放前面\n"
    "3. 插件要放在Plugins文件夹里才行\n"
    "4. 看RPH日志，里面会写哪个插件加载失败\n"
    "5. 单独装这个插件试试，排除冲突";
const char kKeys[] =
    "按键没反应解决:\n"
    "1. 按F4打开菜单，检查按键设置对不对\n"
    "2. 看看是不是别的程序占了快捷键\n"
    "3. 把按键设置重置成默认的\n"
    "4. 可能有插件和按键冲突了\n"
    "5. 用管理员身份运行游戏试试";
const char kVehicles[] =
    "车辆显示问题解决:\n"
    "1. 检查车辆模组文件是不是完整的\n"
    "2. 确认车辆模型和游戏版本对不对\n"
    "3. 装最新版OpenIV，重建一下档案\n"
    "4. 别装太多车辆模组，容易出问题\n"
    "5. 清理一下游戏缓存文件";
const char kStutter[] =
    "游戏卡顿解决:\n"
    "1. 把游戏画质调低些，特别是纹理和阴影\n"
    "2. 少装几个模组，越多越卡\n"
    "3. 装个LSPDFR优化补丁\n"
    "4. 关掉后台没用的程序\n"
    "5. 升级显卡驱动，或者验证游戏文件";
const char kMemory[] =
    "内存不够解决:\n"
    "1. 少装些模组和插件，太占内存\n"
    "2. 32位系统可以装个4GB补丁\n"
    "3. 关掉后台不用的程序，省点内存\n"
    "4. 调低画质，能减少内存占用\n"
    "5. 检查系统虚拟内存设置对不对";
const char kSaves[] =
    "存档问题解决:\n"
    "1. 先备份一下Documents/GTAV里的存档\n"
    "2. 把坏的存档删了，重新建一个\n"
    "3. 确保游戏文件夹有写入权限\n"
    "4. 检查硬盘空间够不够\n"
    "5. 有些插件会影响存档，先禁用试试";
const char kMissions[] =
    "任务问题解决:\n"
    "1. 重启任务试试，离开当前区域再回来\n"
    "2. 检查是否有任务相关插件冲突\n"
    "3. 确保LSPDFR是最新版本\n"
    "4. 重置LSPDFR任务设置\n"
    "5. 尝试重新安装任务相关模组";
const char kCharacters[] =
    "角色问题解决:\n"
    "1. 检查角色模组文件是否完整\n"
    "2. 确认角色模组与LSPDFR版本兼容\n"
    "3. 尝试禁用其他角色相关插件\n"
    "4. 重新安装角色模组\n"
    "5. 清理游戏缓存文件";
// The forum host is joined in by literal concatenation from the generated settings, so the length
// of this text depends on the configured host.
const char kFallback[] =
    "没找到对应的解决方案，可以试试这些方法:\n"
    "1. 看看RagePluginHook日志（在RPH安装目录里）\n"
    "2. 去LSPDFR官方论坛问问（https://" KORVANTA_FORUM_HOST
    "）\n"
    "3. 把所有模组都更到最新版\n"
    "4. 看看官方常见问题解答\n"
    "5. 重新装一遍LSPDFR和需要的组件";
}  // namespace answers

// ---- Mod search

#define COMMUNITY "https://" KORVANTA_COMMUNITY_SITE_HOST "/resources/"
#define PUBLISHER "https://" KORVANTA_PUBLISHER_SITE_HOST

// The order fixes the numbers the tests use: 1–3 core plugins, 4–6 vehicles, 7–9 scripts, 10–11
// UI, 12–16 packs. Entries 12 to 14 share one name and differ only in description, so listings
// pick entries by number.
const Entry kCatalogue[16] = {
    {"LSPDFR 最新版", "核心插件", "LSPDFR执法模组主程序，必备组件", COMMUNITY "1/"},
    {"Rage Plugin Hook", "核心插件", "GTA5插件加载器，运行LSPDFR必须",
     "https://" KORVANTA_PLUGIN_LOADER_SITE_HOST "/"},
    {"LSPDFR Configuration Editor", "核心插件", "修改器", COMMUNITY "224/"},
    {"Los Santos Police Department Pack", "车辆模组", "洛杉矶警察局车辆包，包含多种警车",
     COMMUNITY "278/"},
    {"California Highway Patrol Pack", "车辆模组", "加州公路巡逻队车辆包", COMMUNITY "622/"},
    {"Emergency Vehicle Lighting", "车辆模组", "增强型应急车辆灯光系统", COMMUNITY "8/"},
    {"Traffic Policer", "脚本插件", "交通执法插件，支持交通拦截、开罚单等功能", COMMUNITY "151/"},
    {"Police Radio", "脚本插件", "增强型警察无线电系统，支持更多通讯功能", "找不找"},
    {"Arrest Manager", "脚本插件", "逮捕系统增强，提供更多逮捕相关功能", COMMUNITY "151/"},
    {"BetterEMS", "UI模组", "增强型EMS界面，提供更好的医疗救援体验", COMMUNITY "563/"},
    {"Police Computer Plus", "UI模组", "增强型警察电脑系统，功能更丰富", COMMUNITY "925/"},
    {"LSPDFR Complete Pack", "整合包", "pellow整合包，包含基础插件和常用模组", COMMUNITY "160/"},
    {"LSPDFR Complete Pack", "整合包", "dax整合包，包含基础插件和常用模组", PUBLISHER "/116.html"},
    {"LSPDFR Complete Pack", "整合包", "QRNVT整合包，包含基础插件和常用模组",
     PUBLISHER "/343.html"},
    {"Realistic Police Experience", "整合包", "墨桐真实lapd体验整合包，注重真实感和细节",
     COMMUNITY "202/updates#resource-update-1974"},
    {"LSPDFR Ultimate", "整合包", "vemi终极版整合包，包含大量精选模组和插件[收费]",
     COMMUNITY "158/"},
};

#undef COMMUNITY
#undef PUBLISHER

namespace {

std::string listHeader(const std::string& text) { return line("") + frameLine(text); }

std::string details(const Entry& mod) {
  // The description takes no colour of its own after the reset that follows the name line. The
  // address is blue, and its reset lands after the trailing blank line's flush.
  return line(std::string("   描述: ") + mod.description) + sgr(kBlue) +
         line(std::string("   网址: ") + mod.url) + line("") + reset();
}

// Numbers are 1-based and must lie in 1..16. Each is copied from kCatalogue[number - 1] in the
// given order, duplicates included.
std::vector<Entry> catalogueEntries(const std::vector<int>& numbers) {
  std::vector<Entry> entries;
  for (int number : numbers) entries.push_back(kCatalogue[number - 1]);
  return entries;
}

}  // namespace

std::string modSearchBanner() {
  return bannerHead("        LSPDFR 模组搜索助手") + frameLine(longRuler()) +  //
         line(filled("  支持搜索LSPDFR插件、模组和整合包")) +                  //
         line(filled("  输入【数字】选择操作:")) +                             //
         sgr(kGreen) + line("  1 - 浏览分类  2 - 搜索模组  ") +                //
         sgr(kRed) + line("  3 - 返回主菜单") +                                //
         frameLine(longRuler());
}

std::string operationPrompt() { return prompt("\n请选择操作: "); }

std::string categoryPrompt() { return prompt("请选择分类 (输入编号): "); }

std::string keywordPrompt() { return prompt("请输入搜索关键词: "); }

std::string invalidCategory() { return sgr(kRed) + line("无效的选择") + reset(); }

std::string categoryList() {
  std::string out = listHeader("===== 模组分类 =====");
  const char* names[] = {"核心插件", "车辆模组", "脚本插件", "UI模组", "整合包"};
  int number = 0;
  for (const char* name : names) {
    out += sgr(kYellow) + std::to_string(++number) + ". " + sgr(kGreen) + line(name);
  }
  return out + frameLine(shortRuler());
}

std::string categoryListing(const std::string& category, const std::vector<Entry>& entries) {
  std::string out = listHeader("===== " + category + " 模组 =====");
  int count = 0;
  for (const Entry& mod : entries) {
    // The bracketed count restarts at 1 in every listing, whatever the catalogue numbers: entries
    // {4, 5, 6} show as [1], [2] and [3].
    out += sgr(kYellow) + line("[" + std::to_string(++count) + "] " + mod.name) + reset() +
           details(mod);
  }
  if (entries.empty()) out += line("该分类下暂无模组");
  return out + frameLine(shortRuler());
}

std::string categoryListing(const std::string& category, const std::vector<int>& entries) {
  return categoryListing(category, catalogueEntries(entries));
}

std::string searchResult(const std::string& keyword, const std::vector<int>& entries) {
  std::string out = listHeader("===== 搜索结果: \"" + keyword + "\" =====");
  int count = 0;
  for (const Entry& mod : catalogueEntries(entries)) {
    // Name and category share one line, with the category in green inside yellow parentheses; only
    // the closing parenthesis ends the flushed line.
    out += sgr(kYellow) + "[" + std::to_string(++count) + "] " + mod.name + " (" + sgr(kGreen) +
           mod.category + sgr(kYellow) + line(")") + reset() + details(mod);
  }
  if (entries.empty()) out += line("未找到匹配的模组");
  return out + frameLine(shortRuler());
}

std::vector<int> entryRange(int first, int last) {
  std::vector<int> numbers;
  // Both ends are included: entryRange(12, 16) gives the five packs 12 to 16, and a first greater
  // than last gives an empty list.
  for (int n = first; n <= last; ++n) numbers.push_back(n);
  return numbers;
}

}  // namespace screens
