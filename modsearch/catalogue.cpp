/*
 * Builds the fixed catalogue the mod search assistant browses and searches, as a fresh vector of
 * sixteen entries on each call. Each web address is joined by adjacent string-literal
 * concatenation, so every host setting must expand to a string literal, or this file will not
 * compile.
 */
#include "generated/settings.h"
#include "modsearch/modsearch.h"

// Each web address is glued at compile time from the scheme, a host setting
// and the entry's path.
#define KORVANTA_COMMUNITY "https://" KORVANTA_COMMUNITY_SITE_HOST
#define KORVANTA_PLUGIN_LOADER "https://" KORVANTA_PLUGIN_LOADER_SITE_HOST
#define KORVANTA_PUBLISHER "https://" KORVANTA_PUBLISHER_SITE_HOST

// Entry order is visible: categories are numbered by first appearance, so 核心插件 is 1 and 整合包 is 5,
// and search results are numbered in this order too; moving an entry can renumber the browse menu.
std::vector<ModInfo> initMods() {
  // Kept exactly as listed: equal names and equal links are separate
  // downloads, and entry 8 has no web address at all.
  return {
      {"LSPDFR 最新版", "核心插件", "LSPDFR执法模组主程序，必备组件",
       KORVANTA_COMMUNITY "/resources/1/"},
      {"Rage Plugin Hook", "核心插件", "GTA5插件加载器，运行LSPDFR必须",
       KORVANTA_PLUGIN_LOADER "/"},
      {"LSPDFR Configuration Editor", "核心插件", "修改器", KORVANTA_COMMUNITY "/resources/224/"},
      {"Los Santos Police Department Pack", "车辆模组", "洛杉矶警察局车辆包，包含多种警车",
       KORVANTA_COMMUNITY "/resources/278/"},
      {"California Highway Patrol Pack", "车辆模组", "加州公路巡逻队车辆包",
       KORVANTA_COMMUNITY "/resources/622/"},
      {"Emergency Vehicle Lighting", "车辆模组", "增强型应急车辆灯光系统",
       KORVANTA_COMMUNITY "/resources/8/"},
      {"Traffic Policer", "脚本插件", "交通执法插件，支持交通拦截、开罚单等功能",
       KORVANTA_COMMUNITY "/resources/151/"},
      {"Police Radio", "脚本插件", "增强型警察无线电系统，支持更多通讯功能", "找不找"},
      {"Arrest Manager", "脚本插件", "逮捕系统增强，提供更多逮捕相关功能",
       KORVANTA_COMMUNITY "/resources/151/"},
      {"BetterEMS", "UI模组", "增强型EMS界面，提供更好的医疗救援体验",
       KORVANTA_COMMUNITY "/resources/563/"},
      {"Police Computer Plus", "UI模组", "增强型警察电脑系统，功能更丰富",
       KORVANTA_COMMUNITY "/resources/925/"},
      {"LSPDFR Complete Pack", "整合包", "pellow整合包，包含基础插件和常用模组",
       KORVANTA_COMMUNITY "/resources/160/"},
      {"LSPDFR Complete Pack", "整合包", "dax整合包，包含基础插件和常用模组",
       KORVANTA_PUBLISHER "/116.html"},
      {"LSPDFR Complete Pack", "整合包", "QRNVT整合包，包含基础插件和常用模组",
       KORVANTA_PUBLISHER "/343.html"},
      {"Realistic Police Experience", "整合包", "墨桐真实lapd体验整合包，注重真实感和细节",
       KORVANTA_COMMUNITY "/resources/202/updates#resource-update-1974"},
      {"LSPDFR Ultimate", "整合包", "vemi终极版整合包，包含大量精选模组和插件[收费]",
       KORVANTA_COMMUNITY "/resources/158/"},
  };
}
