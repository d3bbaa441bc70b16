/*
 * Checks getSolution, which maps one input line to an answer text or to the exit marker, against
 * the separate answer copies. A line is answered by the first rule in table order that has a
 * keyword in it. Matching works on whole GBK characters and folds Latin letters to lower case. The
 * pop-up rule picks its text by choice words, and exit words count only as exact whole lines. An
 * empty or unmatched line gets the fallback text.
 */
#include "troubleshoot/troubleshoot.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "generated/settings.h"
#include "tests/support/screens.h"

namespace {

using namespace screens::answers;

// This is what getSolution is expected to give for any exit word, whatever its language or letter
// case.
const char kExit[] = "exit";

struct LineCase {
  std::string line;
  const char* answer;
};

// Each line is checked separately and each failure quotes its line, so one wrong answer does not
// stop the rest.
void expectAnswers(const std::vector<LineCase>& cases) {
  for (const LineCase& c : cases) {
    EXPECT_EQ(getSolution(c.line), c.answer) << "line: \"" << c.line << '"';
  }
}

TEST(GetSolution, AnswerTextsAndTheirLengths) {
  const std::size_t forumAddress = std::strlen("https://" KORVANTA_FORUM_HOST);
  const struct {
    const char* name;
    const char* line;
    const char* answer;
    // These are byte counts of the GBK literals as the program must write them.
    std::size_t bytes;
  } cases[] = {
      {"crash", "崩", kCrash, 193},
      {"launch", "打不开", kLaunch, 207},
      {"first response pop-up", "弹框fr", kFirstResponsePopUp, 174},
      {"attention pop-up", "弹框attention", kAttentionPopUp, 178},
      {"general pop-up", "弹框", kGeneralPopUp, 137},
      {"story mode", "故事模式黑屏", kStoryMode, 166},
      {"patrol mode", "不能巡逻", kPatrolMode, 173},
      {"sound", "没声音", kSound, 174},
      {"ai police", "警察不来", kAiPolice, 169},
      {"plugins", "插件冲突", kPlugins, 193},
      {"keys", "键盘失灵", kKeys, 163},
      {"vehicles", "车有问题", kVehicles, 169},
      {"stutter", "掉帧", kStutter, 155},
      {"memory", "内存错误", kMemory, 160},
      {"saves", "存档丢失", kSaves, 163},
      {"missions", "任务没提示", kMissions, 153},
      {"characters", "换不了角色", kCharacters, 141},
      {"fallback", "", kFallback, 194 + forumAddress},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string answer = c.answer;
    EXPECT_EQ(answer.size(), c.bytes);
    // No answer carries its own final line end, because framedAnswer's line() supplies it.
    EXPECT_NE(answer.back(), '\n');
    EXPECT_EQ(getSolution(c.line), answer);
  }
}

TEST(GetSolution, EveryKeywordAloneAnswersItsRule) {
  // The rules are listed in the order getSolution tries them. The pop-up keywords hold no choice
  // word, so each one gives the general pop-up text.
  const struct {
    const char* name;
    std::size_t count;
    const char* answer;
    std::vector<std::string> keywords;
  } rules[] = {
      {"crash",
       12,
       kCrash,
       {"崩", "闪退", "突然关闭", "无响应", "卡死", "停止工作", "玩着玩着就没了", "游戏没了",
        "自动关闭", "运行中崩溃", "加载到一半崩了", "切出去再切回来就崩了"}},
      {"launch",
       12,
       kLaunch,
       {"打不开", "启动不了", "点了没反应", "进不去", "双击没动静", "无法运行", "点击没反应",
        "启动后没画面", "程序没反应", "启动到一半卡住", "能进游戏但LSPDFR没加载",
        "启动程序闪一下就没了"}},
      {"pop-up",
       10,
       kGeneralPopUp,
       {"弹框", "跳出窗口", "弹出提示", "突然出现一个框", "跳出错误框", "弹错误提示",
        "突然弹个窗口出来", "弹出一个警告", "跳出一个错误信息", "有个窗口弹出来就卡死"}},
      {"story mode",
       9,
       kStoryMode,
       {"故事模式进不去", "剧情模式打不开", "进不了故事模式", "故事模式加载失败",
        "故事模式卡在加载界面", "点故事模式没反应", "故事模式黑屏", "进故事模式就崩溃",
        "故事模式加载到一半不动了"}},
      {"patrol mode",
       10,
       kPatrolMode,
       {"巡逻模式进不去", "按f5没反应", "不能巡逻", "执法模式打不开", "f5没反应",
        "巡逻模式是灰色的", "点巡逻模式没反应", "进巡逻模式就卡主", "巡逻模式加载失败",
        "切换到巡逻模式就崩溃"}},
      {"sound",
       12,
       kSound,
       {"没声音", "没有音效", "听不到", "声音出问题", "警笛没声", "语音没声音", "声音断断续续",
        "只有部分声音", "警笛声时有时无", "对话没声音", "背景音乐有但音效没有", "声音卡顿"}},
      {"ai police",
       10,
       kAiPolice,
       {"电脑警察不动", "ai没反应", "警察不帮忙", "npc不动", "电脑警察不干活", "AI警察站着不动",
        "呼叫支援没反应", "警察不来", "AI不执行命令", "电脑警察卡住了"}},
      {"plugins",
       10,
       kPlugins,
       {"插件用不了", "模组没效果", "插件没反应", "mod不工作", "插件加载失败", "模组没加载",
        "装了插件没效果", "插件功能用不了", "模组导致游戏出错", "插件冲突"}},
      {"keys",
       9,
       kKeys,
       {"按键没反应", "快捷键没用", "按了没效果", "键盘失灵", "快捷键没反应", "按f4没反应",
        "按键失灵", "键盘用不了", "快捷键失效"}},
      {"vehicles",
       10,
       kVehicles,
       {"车显示不正常", "警车模型有问题", "车是花的", "车辆加载不出来", "车是透明的", "车模型缺失",
        "车有问题", "警车显示不全", "车是白色的方块", "车辆纹理错误"}},
      {"stutter",
       10,
       kStutter,
       {"卡", "帧率低", "掉帧", "不流畅", "一顿一顿", "卡成ppt", "帧率不稳定", "游戏很卡",
        "画面一顿一顿的", "帧率忽高忽低"}},
      {"memory",
       8,
       kMemory,
       {"内存不足", "out of memory", "内存溢出", "提示内存不够", "内存错误", "游戏提示内存不足",
        "内存不够用", "提示out of memory"}},
      {"saves",
       9,
       kSaves,
       {"存档坏了", "存不了档", "存档丢失", "保存失败", "存档损坏", "不能存档", "存档失败",
        "保存不了进度", "存档后读不了"}},
      {"missions",
       6,
       kMissions,
       {"任务做不了", "任务卡住", "任务没反应", "接不了任务", "任务完成不了", "任务没提示"}},
      {"characters",
       5,
       kCharacters,
       {"角色模型有问题", "换不了角色", "角色显示错误", "角色是透明的", "角色加载不出来"}},
  };
  // These hold a keyword of an earlier rule, which answers first.
  const std::map<std::string, const char*> answeredEarlier = {
      {"有个窗口弹出来就卡死", kCrash}, {"故事模式进不去", kLaunch}, {"巡逻模式进不去", kLaunch},
      {"剧情模式打不开", kLaunch},      {"执法模式打不开", kLaunch}, {"进故事模式就崩溃", kCrash},
      {"切换到巡逻模式就崩溃", kCrash}, {"任务卡住", kStutter},
  };

  std::size_t total = 0;
  std::size_t earlier = 0;
  for (const auto& rule : rules) {
    SCOPED_TRACE(rule.name);
    // The written count makes a keyword that was dropped or added by mistake fail here.
    EXPECT_EQ(rule.keywords.size(), rule.count);
    total += rule.keywords.size();
    for (const std::string& keyword : rule.keywords) {
      const auto it = answeredEarlier.find(keyword);
      const char* expected = rule.answer;
      // A keyword that holds an earlier rule's keyword takes that rule's answer: "任务卡住" contains
      // the stutter rule's "卡", and stutter is tried before missions.
      if (it != answeredEarlier.end()) {
        expected = it->second;
        ++earlier;
      }
      EXPECT_EQ(getSolution(keyword), expected) << "keyword: \"" << keyword << '"';
    }
  }
  // 12 + 12 + 10 + 9 + 10 + 12 + 10 + 10 + 9 + 10 + 10 + 8 + 9 + 6 + 5 = 142 keywords over the 15
  // rules.
  EXPECT_EQ(total, 142u);
  // Every map entry must have been met, so a misspelt or stale entry fails instead of lying
  // unused.
  EXPECT_EQ(earlier, answeredEarlier.size());
}

// Sound is tried before stutter, so "游戏很卡，还没声音" answers with sound even though "卡" comes first in
// the line.
TEST(GetSolution, FirstRuleInTableOrderWins) {
  expectAnswers({
      {"游戏玩着玩着就崩了", kCrash},
      {"卡死", kCrash},  // not the stutter rule's "卡"
      {"没声音，然后就崩了", kCrash},
      {"游戏很卡，还没声音", kSound},
      {"卡", kStutter},
      {"存档坏了，任务也卡住", kStutter},
  });
}

// Fourteen pairs cover every pair of neighbouring rules among the fifteen.
TEST(GetSolution, EachRuleBeforeTheNextOne) {
  // A keyword of each rule and one of the rule after it, the later rule's
  // first in the line: the table order answers, not the place in the line.
  expectAnswers({
      {"游戏打不开，一打开就闪退", kCrash},
      {"弹框后打不开", kLaunch},
      {"故事模式黑屏，还弹框", kGeneralPopUp},
      {"不能巡逻，故事模式黑屏", kStoryMode},
      {"没声音，也不能巡逻", kPatrolMode},
      {"警察不来，也没声音", kSound},
      {"插件冲突，警察不来", kAiPolice},
      {"键盘失灵，插件冲突", kPlugins},
      {"车有问题，键盘失灵", kKeys},
      {"掉帧，车有问题", kVehicles},
      {"内存错误，掉帧", kStutter},
      {"存档失败，提示内存不足", kMemory},
      {"任务没提示，存档丢失", kSaves},
      {"换不了角色，任务没提示", kMissions},
  });
}

// A two-byte character is stepped over as a unit, so keyword bytes count only where they start at
// a character boundary. A lone lead byte at the end of a line does not undo an earlier match.
TEST(GetSolution, KeywordsMatchWholeCharacters) {
  expectAnswers({
      // 时 CA B1 来 C0 B4, and 时 老 C0 CF: B1 C0 across them is 崩.
      {"时来", kFallback},
      {"\xCA\xB1\xC0\xB4", kFallback},
      {"有时老是掉线", kFallback},
      {"游戏崩了", kCrash},
      {"时来崩", kCrash},
      // 旻 is 95 46; lowered, its trail byte "f" and the "R" after it are
      // no "fr".
      {"弹框\x95\x46R", kGeneralPopUp},
      {"LSPDFR弹框", kFirstResponsePopUp},
      // 95 takes the first byte of 卡 as its second byte.
      {"\x95卡", kFallback},
      {"x卡\xB1", kStutter},
  });
}

// Lines are lowered before matching and keywords are held in lower case, so "F5", "NPC" and
// "LSPDFR" match as "f5", "npc" and "lspdfr".
TEST(GetSolution, LatinLettersMatchInEitherCase) {
  expectAnswers({
      {"按F5没反应", kPatrolMode},
      {"F5没反应", kPatrolMode},
      {"OUT OF MEMORY", kMemory},
      {"提示Out Of Memory", kMemory},
      {"NPC不动", kAiPolice},
      {"MOD不工作", kPlugins},
      {"卡成PPT", kStutter},
      {"AI警察站着不动", kAiPolice},
      {"Ai不执行命令", kAiPolice},
      {"ai警察站着不动", kAiPolice},
      {"能进游戏但LSPDFR没加载", kLaunch},
      {"能进游戏但lspdfr没加载", kLaunch},
  });
}

// Once the pop-up rule fires, First Response words ("fr", "first response", "第一响应") win over
// attention words ("attention", "注意力"). Only whole choice words count.
TEST(GetSolution, PopUpTextChosenByWordsAnywhereInTheLine) {
  expectAnswers({
      {"弹框", kGeneralPopUp},
      {"LSPDFR弹框", kFirstResponsePopUp},  // lowered "lspdfr" holds "fr"
      {"弹框 first response", kFirstResponsePopUp},
      {"First Response 跳出窗口", kFirstResponsePopUp},
      {"第一响应弹出提示", kFirstResponsePopUp},
      {"弹框 free", kFirstResponsePopUp},
      {"FRAME 弹框", kFirstResponsePopUp},
      {"弹框\x95\x46"
       "FR",
       kFirstResponsePopUp},  // a whole "fr" after the letter trail of 旻
      {"弹框attention", kAttentionPopUp},
      {"ATTENTION 弹错误提示", kAttentionPopUp},
      {"注意力弹框", kAttentionPopUp},
      {"弹框 attention fr", kFirstResponsePopUp},  // both kinds: First Response wins
      {"注意力 第一响应 弹框", kFirstResponsePopUp},
      // Parts of the choice words choose nothing.
      {"弹框 注意", kGeneralPopUp},
      {"弹框 attent", kGeneralPopUp},
      {"弹框 response", kGeneralPopUp},
  });
}

// Choice words only choose among pop-up texts; without a pop-up keyword the line gets the
// fallback.
TEST(GetSolution, ChoiceWordsAloneFireNoRule) {
  expectAnswers({
      {"first response", kFallback},
      {"fr", kFallback},
      {"FR", kFallback},
      {"第一响应", kFallback},
      {"attention", kFallback},
      {"注意力", kFallback},
      {"LSPDFR", kFallback},
      {"lspdfr", kFallback},
  });
}

// An exit word must be the whole line. Nothing is trimmed, so a blank or tab next to one makes it
// an ordinary line.
TEST(GetSolution, ExitWordsAreWholeLinesInAnyCase) {
  expectAnswers({
      {"退出", kExit},
      {"exit", kExit},
      {"quit", kExit},
      {"返回", kExit},
      {"返回主菜单", kExit},
      {"EXIT", kExit},
      {"Exit", kExit},
      {"eXiT", kExit},
      {"QUIT", kExit},
      {"Quit", kExit},
      // Near misses are ordinary lines.
      {" exit", kFallback},
      {"exit ", kFallback},
      {"exit now", kFallback},
      {"quit\t", kFallback},
      {"退出 ", kFallback},
      {" 退出", kFallback},
      {"我要退出", kFallback},
      {"返回 主菜单", kFallback},
      {"返回主菜单 ", kFallback},
      {"exitexit", kFallback},
      {"exi", kFallback},
      // A rule that fires answers before the exit words are looked at.
      {"退出就崩", kCrash},
  });
}

// The line is taken by its length, not as a C string: std::string("\0崩", 3) holds a zero byte and
// the two bytes of 崩, and still finds the crash keyword.
TEST(GetSolution, AnyBytesGetAnAnswer) {
  expectAnswers({
      {"", kFallback},
      {" ", kFallback},
      {"     ", kFallback},
      {"\xFF\xFE\x80", kFallback},
      {std::string("\0崩", 3), kCrash},
  });
}

}  // namespace
