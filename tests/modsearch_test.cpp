/*
 * Unit tests of the mod catalogue and its screens, with the functions called directly and standard
 * output captured. initMods supplies the sixteen-entry catalogue, which is checked against
 * screens::kCatalogue. The outputs of searchMods, showCategories and showModsInCategory are
 * compared byte for byte, colour sequences included, either with literal strings or with the
 * screens builders, and some tests count flushes as well.
 */
#include "modsearch/modsearch.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "generated/settings.h"
#include "tests/support/capture.h"
#include "tests/support/screens.h"

namespace {

using screens::kCatalogue;

// Builds a fresh catalogue for each call and returns the captured bytes with flushes marked, the
// form the screens builders produce and screens::withoutFlushes strips.
std::string search(const std::string& keyword) {
  const std::vector<ModInfo> mods = initMods();
  CaptureOut out;
  searchMods(mods, keyword);
  return out.marked();
}

std::string listCategory(const std::string& category) {
  const std::vector<ModInfo> mods = initMods();
  CaptureOut out;
  showModsInCategory(mods, category);
  return out.marked();
}

TEST(Catalogue, EqualsTheTableFieldByField) {
  const std::vector<ModInfo> mods = initMods();
  ASSERT_EQ(mods.size(), 16u);
  for (std::size_t i = 0; i < mods.size(); ++i) {
    // Names the failing entry by the 1-based number the tables in this file use.
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(mods[i].name, kCatalogue[i].name);
    EXPECT_EQ(mods[i].category, kCatalogue[i].category);
    EXPECT_EQ(mods[i].description, kCatalogue[i].description);
    EXPECT_EQ(mods[i].url, kCatalogue[i].url);
  }
}

TEST(Catalogue, EachCallBuildsAnIndependentArray) {
  std::vector<ModInfo> first = initMods();
  // Changing and shrinking one result must not reach a later call, so each call returns a vector
  // of its own.
  first[7].url = "changed";
  first.pop_back();
  const std::vector<ModInfo> second = initMods();
  ASSERT_EQ(second.size(), 16u);
  EXPECT_EQ(second[7].url, "找不找");
  EXPECT_EQ(second[15].name, "LSPDFR Ultimate");
}

TEST(SearchMods, KeywordTable) {
  const std::vector<int> police = {4, 7, 8, 11, 15};
  const std::vector<int> lspdfr = {1, 2, 3, 12, 13, 14, 16};
  std::vector<int> allButBetterEms;
  std::vector<int> all;
  for (int n = 1; n <= 16; ++n) {
    all.push_back(n);
    if (n != 10) allButBetterEms.push_back(n);
  }
  // Entries are 1-based catalogue positions. Matching ignores ASCII case and finds name, category
  // and description text, and an empty keyword matches every entry.
  const struct {
    std::string keyword;
    std::vector<int> entries;
  } cases[] = {
      {"police", police},
      {"Police", police},
      {"POLICE", police},
      {"police ", {4, 8, 11, 15}},  // "Policer" has no blank behind it
      {" ", allButBetterEms},
      {"  ", {}},
      {"UI", {10, 11}},  // by category alone
      {"ui", {10, 11}},
      {"lspdfr", lspdfr},  // entry 2 by its description
      {"LsPdFr", lspdfr},
      // Whole characters only: 习 is the tail of 合 and the head of 包, and
      // 寮 (C1 C5) stands byte-wise across characters in ten entries.
      {"习", {}},
      {"寮", {}},
      {"合包", {12, 13, 14, 15, 16}},
      {"整合包", {12, 13, 14, 15, 16}},
      {"PACK", {4, 5, 12, 13, 14}},
      {"resources", {}},  // links are never searched
      {"html", {}},
      {"找不找", {}},
      {"", all},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("keyword \"" + c.keyword + "\"");
    EXPECT_EQ(search(c.keyword), screens::searchResult(c.keyword, c.entries));
  }
}

// Police Radio is catalogue entry 8 but is shown as [1], so results are numbered by their place in
// the list. Each coloured line writes its line end before the reset, and the category sits in
// green inside the yellow title.
TEST(SearchMods, RadioExampleBytesAndFlushes) {
  const std::vector<ModInfo> mods = initMods();
  CaptureOut out;
  searchMods(mods, "Radio");
  EXPECT_EQ(out.str(),
            "\n\x1b[96m===== 搜索结果: \"Radio\" =====\n\x1b[0m"
            "\x1b[33m[1] Police Radio (\x1b[92m脚本插件\x1b[33m)\n\x1b[0m"
            "   描述: 增强型警察无线电系统，支持更多通讯功能\n"
            "\x1b[94m   网址: 找不找\n\n\x1b[0m"
            "\x1b[96m====================\n\x1b[0m");
  EXPECT_EQ(out.flushes(), 7);  // every line end flushes
}

TEST(SearchMods, NoHitBytes) {
  EXPECT_EQ(screens::withoutFlushes(search("html")),
            "\n\x1b[96m===== 搜索结果: \"html\" =====\n\x1b[0m"
            "未找到匹配的模组\n"
            "\x1b[96m====================\n\x1b[0m");
}

// Items change colour without a reset between them; only the header and the footer end with one.
// Eight flushes: the leading blank line, the header, five items and the footer.
TEST(ShowCategories, NumberedWithoutResetBetweenLines) {
  CaptureOut out;
  showCategories({"核心插件", "车辆模组", "脚本插件", "UI模组", "整合包"});
  EXPECT_EQ(out.str(),
            "\n\x1b[96m===== 模组分类 =====\n\x1b[0m"
            "\x1b[33m1. \x1b[92m核心插件\n"
            "\x1b[33m2. \x1b[92m车辆模组\n"
            "\x1b[33m3. \x1b[92m脚本插件\n"
            "\x1b[33m4. \x1b[92mUI模组\n"
            "\x1b[33m5. \x1b[92m整合包\n"
            "\x1b[96m====================\n\x1b[0m");
  EXPECT_EQ(out.flushes(), 8);
}

TEST(ShowCategories, EmptyList) {
  CaptureOut out;
  showCategories({});
  EXPECT_EQ(out.str(),
            "\n\x1b[96m===== 模组分类 =====\n\x1b[0m\x1b[96m====================\n\x1b[0m");
}

TEST(ShowModsInCategory, NumbersCountListedEntries) {
  // Catalogue entries 10 and 11 are listed as [1] and [2]. The host comes from
  // generated/settings.h and joins the literal by string concatenation.
  EXPECT_EQ(screens::withoutFlushes(listCategory("UI模组")),
            "\n\x1b[96m===== UI模组 模组 =====\n\x1b[0m"
            "\x1b[33m[1] BetterEMS\n\x1b[0m"
            "   描述: 增强型EMS界面，提供更好的医疗救援体验\n"
            "\x1b[94m   网址: https://" KORVANTA_COMMUNITY_SITE_HOST
            "/resources/563/\n\n\x1b[0m"
            "\x1b[33m[2] Police Computer Plus\n\x1b[0m"
            "   描述: 增强型警察电脑系统，功能更丰富\n"
            "\x1b[94m   网址: https://" KORVANTA_COMMUNITY_SITE_HOST
            "/resources/925/\n\n\x1b[0m"
            "\x1b[96m====================\n\x1b[0m");
}

TEST(ShowModsInCategory, CatalogueOfOneAndOfNone) {
  const ModInfo only = {"Solo", "独有", "唯一的条目", "https://example.org/1/"};
  const screens::Entry expected = {"Solo", "独有", "唯一的条目", "https://example.org/1/"};
  // A catalogue built in the test itself, so the rows do not rest on initMods: one match, a
  // category no entry has, and no entries at all.
  const struct {
    const char* name;
    std::vector<ModInfo> mods;
    std::string category;
    std::vector<screens::Entry> listed;
  } cases[] = {
      {"the one entry", {only}, "独有", {expected}},
      {"another category", {only}, "其他", {}},
      {"no entries at all", {}, "独有", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CaptureOut out;
    showModsInCategory(c.mods, c.category);
    EXPECT_EQ(out.marked(), screens::categoryListing(c.category, c.listed));
  }
}

TEST(ShowModsInCategory, EqualNamesStaySeparate) {
  // Each of the five entries 12 to 16 appears once, in catalogue order.
  EXPECT_EQ(listCategory("整合包"), screens::categoryListing("整合包", {12, 13, 14, 15, 16}));
}

TEST(ShowModsInCategory, ExactMatchOnly) {
  // A change of case, a trailing blank, part of the name and the empty string all match nothing,
  // and the header still repeats the category exactly as given.
  for (const std::string category : {"ui模组", "UI模组 ", "模组", ""}) {
    SCOPED_TRACE("category \"" + category + "\"");
    EXPECT_EQ(screens::withoutFlushes(listCategory(category)),
              "\n\x1b[96m===== " + category +
                  " 模组 =====\n\x1b[0m"
                  "该分类下暂无模组\n"
                  "\x1b[96m====================\n\x1b[0m");
  }
}

}  // namespace
