#include "troubleshoot.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "settings.h"
#include "support/troubleshoot_screens.h"

namespace {

// The answers as they must read, written out here (and, for the two the
// sessions use, in the screen builders) on their own instead of taken from
// the program, so that a slip in either copy shows up.
const std::string kCrash = screens::crashRemedy();
const std::string kLaunch =
    "启动不了解决方案:\n1. 先确认RagePluginHook是最新版\n2. "
    "在Steam/Epic里验证一下游戏文件完整性\n3. 别把游戏放有中文的文件夹里\n4. "
    "右键RagePluginHook.exe，用管理员身份运行\n5. 检查有没有装Microsoft .NET Framework 4.8";
const std::string kFirstResponsePopUp =
    "First Response弹窗解决:\n1. 看RagePluginHook日志，找哪个插件冲突了\n2. "
    "把最近装的插件先关掉试试\n3. 确认First Response插件和LSPDFR版本对不对得上\n4. "
    "删除Plugins文件夹里的缓存文件";
const std::string kAttentionPopUp =
    "ATTENTION弹窗解决:\n1. 用加速器试试，可能是网络问题\n2. 去官方论坛看看服务器是不是有问题\n3. "
    "换个DNS或者改一下hosts文件\n4. 先关掉需要联网的插件\n5. 手动改一下lspdfr.ini里的服务器地址";
const std::string kGeneralPopUp =
    "弹窗问题通用解决:\n1. 记一下弹窗里写了什么字\n2. 去看RagePluginHook的日志文件\n3. "
    "最近装的插件可能有问题，先禁用试试\n4. 把相关插件更到最新版";
const std::string kStoryMode =
    "故事模式进不去解决:\n1. Steam右键游戏，验证文件完整性\n2. "
    "先把LSPDFR相关的东西移到别的文件夹试试\n3. 删除游戏目录里的update.rpf缓存\n4. "
    "看看是不是装了和故事模式冲突的脚本";
const std::string kPatrolMode =
    "巡逻模式问题解决:\n1. 确认LSPDFR是最新版本\n2. 把lspdfr.ini删了，重启游戏会自动重建\n3. "
    "别用不兼容的角色模组\n4. 按F4看看按键设置，是不是被别的占用了\n5. 重新装一下LSPDFR核心文件";
const std::string kSound =
    "没声音问题解决:\n1. 看看audio文件夹里的文件是不是全的\n2. 重新装一下LSPDFR声音补丁\n3. "
    "检查游戏里的音量设置，别关了\n4. 可能有插件把声音禁了，先关掉试试\n5. 验证一下游戏的音频文件";
const std::string kAiPolice =
    "AI警察不动解决:\n1. 去LSPDFR设置里看看是不是开了AI辅助\n2. 重启游戏试试，有时候能恢复\n3. "
    "关掉影响交通和AI的插件\n4. 重置一下LSPDFR的AI配置文件\n5. 确认游戏版本和LSPDFR能兼容";
const std::string kPlugins =
    "插件用不了解决:\n1. 看插件说明，确认和你的LSPDFR版本匹配\n2. "
    "注意插件加载顺序，重要的放前面\n3. 插件要放在Plugins文件夹里才行\n4. "
    "看RPH日志，里面会写哪个插件加载失败\n5. 单独装这个插件试试，排除冲突";
const std::string kKeys =
    "按键没反应解决:\n1. 按F4打开菜单，检查按键设置对不对\n2. 看看是不是别的程序占了快捷键\n3. "
    "把按键设置重置成默认的\n4. 可能有插件和按键冲突了\n5. 用管理员身份运行游戏试试";
const std::string kVehicles =
    "车辆显示问题解决:\n1. 检查车辆模组文件是不是完整的\n2. 确认车辆模型和游戏版本对不对\n3. "
    "装最新版OpenIV，重建一下档案\n4. 别装太多车辆模组，容易出问题\n5. 清理一下游戏缓存文件";
const std::string kStutter =
    "游戏卡顿解决:\n1. 把游戏画质调低些，特别是纹理和阴影\n2. 少装几个模组，越多越卡\n3. "
    "装个LSPDFR优化补丁\n4. 关掉后台没用的程序\n5. 升级显卡驱动，或者验证游戏文件";
const std::string kMemory =
    "内存不够解决:\n1. 少装些模组和插件，太占内存\n2. 32位系统可以装个4GB补丁\n3. "
    "关掉后台不用的程序，省点内存\n4. 调低画质，能减少内存占用\n5. 检查系统虚拟内存设置对不对";
const std::string kSaves =
    "存档问题解决:\n1. 先备份一下Documents/GTAV里的存档\n2. 把坏的存档删了，重新建一个\n3. "
    "确保游戏文件夹有写入权限\n4. 检查硬盘空间够不够\n5. 有些插件会影响存档，先禁用试试";
const std::string kMissions =
    "任务问题解决:\n1. 重启任务试试，离开当前区域再回来\n2. 检查是否有任务相关插件冲突\n3. "
    "确保LSPDFR是最新版本\n4. 重置LSPDFR任务设置\n5. 尝试重新安装任务相关模组";
const std::string kCharacters =
    "角色问题解决:\n1. 检查角色模组文件是否完整\n2. 确认角色模组与LSPDFR版本兼容\n3. "
    "尝试禁用其他角色相关插件\n4. 重新安装角色模组\n5. 清理游戏缓存文件";
const std::string kFallback = screens::fallbackText();

const std::string kExit = "exit";

struct LineCase {
  std::string line;
  const std::string* answer;
};

void expectAnswers(const std::vector<LineCase>& cases) {
  for (const LineCase& c : cases) {
    EXPECT_EQ(getSolution(c.line), *c.answer) << "line: \"" << c.line << '"';
  }
}

TEST(GetSolution, AnswerTextsAndTheirLengths) {
  const std::size_t forumAddress = std::strlen("https://" KORVANTA_FORUM_HOST);
  const struct {
    const char* name;
    const char* line;
    const std::string* answer;
    std::size_t bytes;
  } cases[] = {
      {"crash", "崩", &kCrash, 193},
      {"launch", "打不开", &kLaunch, 207},
      {"first response pop-up", "弹框fr", &kFirstResponsePopUp, 174},
      {"attention pop-up", "弹框attention", &kAttentionPopUp, 178},
      {"general pop-up", "弹框", &kGeneralPopUp, 137},
      {"story mode", "故事模式黑屏", &kStoryMode, 166},
      {"patrol mode", "不能巡逻", &kPatrolMode, 173},
      {"sound", "没声音", &kSound, 174},
      {"ai police", "警察不来", &kAiPolice, 169},
      {"plugins", "插件冲突", &kPlugins, 193},
      {"keys", "键盘失灵", &kKeys, 163},
      {"vehicles", "车有问题", &kVehicles, 169},
      {"stutter", "掉帧", &kStutter, 155},
      {"memory", "内存错误", &kMemory, 160},
      {"saves", "存档丢失", &kSaves, 163},
      {"missions", "任务没提示", &kMissions, 153},
      {"characters", "换不了角色", &kCharacters, 141},
      {"fallback", "", &kFallback, 194 + forumAddress},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.answer->size(), c.bytes);
    EXPECT_NE(c.answer->back(), '\n');
    EXPECT_EQ(getSolution(c.line), *c.answer);
  }
}

TEST(GetSolution, EveryKeywordAloneAnswersItsRule) {
  const struct {
    const char* name;
    std::size_t count;
    const std::string* answer;
    std::vector<std::string> keywords;
  } rules[] = {
      {"crash",
       12,
       &kCrash,
       {"崩", "闪退", "突然关闭", "无响应", "卡死", "停止工作", "玩着玩着就没了", "游戏没了",
        "自动关闭", "运行中崩溃", "加载到一半崩了", "切出去再切回来就崩了"}},
      {"launch",
       12,
       &kLaunch,
       {"打不开", "启动不了", "点了没反应", "进不去", "双击没动静", "无法运行", "点击没反应",
        "启动后没画面", "程序没反应", "启动到一半卡住", "能进游戏但LSPDFR没加载",
        "启动程序闪一下就没了"}},
      {"pop-up",
       10,
       &kGeneralPopUp,
       {"弹框", "跳出窗口", "弹出提示", "突然出现一个框", "跳出错误框", "弹错误提示",
        "突然弹个窗口出来", "弹出一个警告", "跳出一个错误信息", "有个窗口弹出来就卡死"}},
      {"story mode",
       9,
       &kStoryMode,
       {"故事模式进不去", "剧情模式打不开", "进不了故事模式", "故事模式加载失败",
        "故事模式卡在加载界面", "点故事模式没反应", "故事模式黑屏", "进故事模式就崩溃",
        "故事模式加载到一半不动了"}},
      {"patrol mode",
       10,
       &kPatrolMode,
       {"巡逻模式进不去", "按f5没反应", "不能巡逻", "执法模式打不开", "f5没反应",
        "巡逻模式是灰色的", "点巡逻模式没反应", "进巡逻模式就卡主", "巡逻模式加载失败",
        "切换到巡逻模式就崩溃"}},
      {"sound",
       12,
       &kSound,
       {"没声音", "没有音效", "听不到", "声音出问题", "警笛没声", "语音没声音", "声音断断续续",
        "只有部分声音", "警笛声时有时无", "对话没声音", "背景音乐有但音效没有", "声音卡顿"}},
      {"ai police",
       10,
       &kAiPolice,
       {"电脑警察不动", "ai没反应", "警察不帮忙", "npc不动", "电脑警察不干活", "AI警察站着不动",
        "呼叫支援没反应", "警察不来", "AI不执行命令", "电脑警察卡住了"}},
      {"plugins",
       10,
       &kPlugins,
       {"插件用不了", "模组没效果", "插件没反应", "mod不工作", "插件加载失败", "模组没加载",
        "装了插件没效果", "插件功能用不了", "模组导致游戏出错", "插件冲突"}},
      {"keys",
       9,
       &kKeys,
       {"按键没反应", "快捷键没用", "按了没效果", "键盘失灵", "快捷键没反应", "按f4没反应",
        "按键失灵", "键盘用不了", "快捷键失效"}},
      {"vehicles",
       10,
       &kVehicles,
       {"车显示不正常", "警车模型有问题", "车是花的", "车辆加载不出来", "车是透明的", "车模型缺失",
        "车有问题", "警车显示不全", "车是白色的方块", "车辆纹理错误"}},
      {"stutter",
       10,
       &kStutter,
       {"卡", "帧率低", "掉帧", "不流畅", "一顿一顿", "卡成ppt", "帧率不稳定", "游戏很卡",
        "画面一顿一顿的", "帧率忽高忽低"}},
      {"memory",
       8,
       &kMemory,
       {"内存不足", "out of memory", "内存溢出", "提示内存不够", "内存错误", "游戏提示内存不足",
        "内存不够用", "提示out of memory"}},
      {"saves",
       9,
       &kSaves,
       {"存档坏了", "存不了档", "存档丢失", "保存失败", "存档损坏", "不能存档", "存档失败",
        "保存不了进度", "存档后读不了"}},
      {"missions",
       6,
       &kMissions,
       {"任务做不了", "任务卡住", "任务没反应", "接不了任务", "任务完成不了", "任务没提示"}},
      {"characters",
       5,
       &kCharacters,
       {"角色模型有问题", "换不了角色", "角色显示错误", "角色是透明的", "角色加载不出来"}},
  };
  // These hold a keyword of an earlier rule, which answers first.
  const std::map<std::string, const std::string*> answeredEarlier = {
      {"有个窗口弹出来就卡死", &kCrash}, {"故事模式进不去", &kLaunch},
      {"巡逻模式进不去", &kLaunch},      {"剧情模式打不开", &kLaunch},
      {"执法模式打不开", &kLaunch},      {"进故事模式就崩溃", &kCrash},
      {"切换到巡逻模式就崩溃", &kCrash}, {"任务卡住", &kStutter},
  };

  std::size_t total = 0;
  std::size_t earlier = 0;
  for (const auto& rule : rules) {
    SCOPED_TRACE(rule.name);
    EXPECT_EQ(rule.keywords.size(), rule.count);
    total += rule.keywords.size();
    for (const std::string& keyword : rule.keywords) {
      const auto it = answeredEarlier.find(keyword);
      const std::string* expected = rule.answer;
      if (it != answeredEarlier.end()) {
        expected = it->second;
        ++earlier;
      }
      EXPECT_EQ(getSolution(keyword), *expected) << "keyword: \"" << keyword << '"';
    }
  }
  EXPECT_EQ(total, 142u);
  EXPECT_EQ(earlier, answeredEarlier.size());
}

TEST(GetSolution, FirstRuleInTableOrderWins) {
  expectAnswers({
      {"游戏玩着玩着就崩了", &kCrash},
      {"卡死", &kCrash},  // not the stutter rule's "卡"
      {"没声音，然后就崩了", &kCrash},
      {"游戏很卡，还没声音", &kSound},
      {"卡", &kStutter},
      {"存档坏了，任务也卡住", &kStutter},
  });
}

TEST(GetSolution, LatinLettersMatchInEitherCase) {
  expectAnswers({
      {"按F5没反应", &kPatrolMode},
      {"F5没反应", &kPatrolMode},
      {"OUT OF MEMORY", &kMemory},
      {"提示Out Of Memory", &kMemory},
      {"NPC不动", &kAiPolice},
      {"MOD不工作", &kPlugins},
      {"卡成PPT", &kStutter},
      {"AI警察站着不动", &kAiPolice},
      {"Ai不执行命令", &kAiPolice},
      {"ai警察站着不动", &kAiPolice},
      {"能进游戏但LSPDFR没加载", &kLaunch},
      {"能进游戏但lspdfr没加载", &kLaunch},
  });
}

TEST(GetSolution, PopUpTextChosenByWordsAnywhereInTheLine) {
  expectAnswers({
      {"弹框", &kGeneralPopUp},
      {"LSPDFR弹框", &kFirstResponsePopUp},  // lowered "lspdfr" holds "fr"
      {"弹框 first response", &kFirstResponsePopUp},
      {"First Response 跳出窗口", &kFirstResponsePopUp},
      {"第一响应弹出提示", &kFirstResponsePopUp},
      {"弹框 free", &kFirstResponsePopUp},
      {"FRAME 弹框", &kFirstResponsePopUp},
      {"弹框attention", &kAttentionPopUp},
      {"ATTENTION 弹错误提示", &kAttentionPopUp},
      {"注意力弹框", &kAttentionPopUp},
      {"弹框 attention fr", &kFirstResponsePopUp},  // both kinds: First Response wins
      {"注意力 第一响应 弹框", &kFirstResponsePopUp},
      // 旻 (0x95 0x46) then "R": lowered, the bytes hold "fr".
      {"弹框\x95\x46R", &kFirstResponsePopUp},
      // Parts of the choice words choose nothing.
      {"弹框 注意", &kGeneralPopUp},
      {"弹框 attent", &kGeneralPopUp},
      {"弹框 response", &kGeneralPopUp},
  });
}

TEST(GetSolution, ChoiceWordsAloneFireNoRule) {
  expectAnswers({
      {"first response", &kFallback},
      {"fr", &kFallback},
      {"FR", &kFallback},
      {"第一响应", &kFallback},
      {"attention", &kFallback},
      {"注意力", &kFallback},
      {"LSPDFR", &kFallback},
      {"lspdfr", &kFallback},
  });
}

TEST(GetSolution, ExitWordsAreWholeLinesInAnyCase) {
  expectAnswers({
      {"退出", &kExit},
      {"exit", &kExit},
      {"quit", &kExit},
      {"返回", &kExit},
      {"返回主菜单", &kExit},
      {"EXIT", &kExit},
      {"Exit", &kExit},
      {"eXiT", &kExit},
      {"QUIT", &kExit},
      {"Quit", &kExit},
      // Near misses are ordinary lines.
      {" exit", &kFallback},
      {"exit ", &kFallback},
      {"exit now", &kFallback},
      {"quit\t", &kFallback},
      {"退出 ", &kFallback},
      {" 退出", &kFallback},
      {"我要退出", &kFallback},
      {"返回 主菜单", &kFallback},
      {"返回主菜单 ", &kFallback},
      {"exitexit", &kFallback},
      {"exi", &kFallback},
      // A rule that fires answers before the exit words are looked at.
      {"退出就崩", &kCrash},
  });
}

TEST(GetSolution, AnyBytesGetAnAnswer) {
  expectAnswers({
      {"", &kFallback},
      {" ", &kFallback},
      {"     ", &kFallback},
      {"\xFF\xFE\x80", &kFallback},
      {std::string("\0崩", 3), &kCrash},
      // 时 (0xCA 0xB1) 来 (0xC0 0xB4): 0xB1 0xC0 across the two is 崩.
      {"时来", &kCrash},
      {"\xCA\xB1\xC0\xB4", &kCrash},
  });
}

}  // namespace
