/*
 * Builds the expected bytes of the mod search assistant's screens from the shared line, sgr, reset
 * and ruler helpers and from the expected catalogue. Entries are given by their 1-based catalogue
 * numbers. Each list opens with a cyan header after a blank line and ends with the short cyan
 * ruler. Each listed entry shows its name and then its details. An empty entry list writes a fixed
 * message in place of the entries.
 */
#include "modsearch_screens.h"

#include "modsearch_catalogue.h"
#include "screens.h"

namespace screens {

namespace {

// Numbers are 1-based, so entry 1 is kMods[0]. There is no range check, so a number outside the
// catalogue indexes past it.
const expected_catalogue::Entry& entry(int number) { return expected_catalogue::kMods[number - 1]; }

// The description keeps the colour already set. Only the url line and the blank line after it are
// blue before the reset.
std::string details(const expected_catalogue::Entry& mod) {
  return line(std::string("   描述: ") + mod.description) + sgr(kBlue) +
         line(std::string("   网址: ") + mod.url) + line("") + reset();
}

std::string closing() { return sgr(kCyan) + line(shortRuler()) + reset(); }

std::string header(const std::string& text) { return "\n" + sgr(kCyan) + line(text) + reset(); }

}  // namespace

std::string modSearchBanner() {
  return "\n" + sgr(kCyan) + line(longRuler()) +                       //
         sgr(kYellow) + line(filled("        LSPDFR 模组搜索助手")) +  //
         sgr(kCyan) + line(longRuler()) + reset() +                    //
         line(filled("  支持搜索LSPDFR插件、模组和整合包")) +          //
         line(filled("  输入【数字】选择操作:")) +                     //
         sgr(kGreen) + line("  1 - 浏览分类  2 - 搜索模组  ") +        //
         sgr(kRed) + line("  3 - 返回主菜单") +                        //
         sgr(kCyan) + line(longRuler()) + reset();
}

std::string operationPrompt() { return sgr(kGreen) + "\n请选择操作: " + reset(); }

std::string categoryPrompt() { return sgr(kGreen) + "请选择分类 (输入编号): " + reset(); }

std::string keywordPrompt() { return sgr(kGreen) + "请输入搜索关键词: " + reset(); }

std::string invalidCategory() { return sgr(kRed) + line("无效的选择") + reset(); }

std::string categoryList() {
  std::string out = header("===== 模组分类 =====");
  const char* names[] = {"核心插件", "车辆模组", "脚本插件", "UI模组", "整合包"};
  int number = 0;
  for (const char* name : names) {
    // The category number is yellow and the name green, with no reset between categories; closing
    // switches to cyan. The second pass writes "2. " and then a line with 车辆模组.
    out += sgr(kYellow) + std::to_string(++number) + ". " + sgr(kGreen) + line(name);
  }
  return out + closing();
}

std::string categoryListing(const std::string& category, const std::vector<int>& entries) {
  std::string out = header("===== " + category + " 模组 =====");
  int count = 0;
  for (int number : entries) {
    // The bracketed count restarts at 1 for each listing, apart from the catalogue number: entries
    // {4, 5, 6} show as [1], [2], [3].
    out += sgr(kYellow) + line("[" + std::to_string(++count) + "] " + entry(number).name) +
           reset() + details(entry(number));
  }
  if (entries.empty()) out += line("该分类下暂无模组");
  return out + closing();
}

std::string searchResult(const std::string& keyword, const std::vector<int>& entries) {
  std::string out = header("===== 搜索结果: \"" + keyword + "\" =====");
  int count = 0;
  for (int number : entries) {
    const expected_catalogue::Entry& mod = entry(number);
    // The category sits in green between yellow parentheses, so ")" ends the line back in yellow.
    out += sgr(kYellow) + "[" + std::to_string(++count) + "] " + mod.name + " (" + sgr(kGreen) +
           mod.category + sgr(kYellow) + line(")") + reset() + details(mod);
  }
  if (entries.empty()) out += line("未找到匹配的模组");
  return out + closing();
}

std::vector<int> entryRange(int first, int last) {
  std::vector<int> numbers;
  // Inclusive at both ends: entryRange(4, 6) gives {4, 5, 6}, and first greater than last gives an
  // empty list.
  for (int n = first; n <= last; ++n) numbers.push_back(n);
  return numbers;
}

}  // namespace screens
