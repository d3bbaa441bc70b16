# Runs the build-time setting checks on good and bad values; configured as
# the project in settings_check/.
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/SettingsCheck.cmake)

# A refusal ends by saying how to replace the value, which the cache keeps.
function(expect_hint what name error)
  if(NOT error MATCHES "\nThe value is kept in this build tree's cache: set it again with -D${name}=<value>, or configure afresh \\(--fresh\\)[^\n]*$")
    message(SEND_ERROR "${what}: the refusal does not end with how to replace the value: '${error}'")
  endif()
endfunction()

foreach(good "www.lcpdfr.com" "localhost" "a-b.example" "x1.y2.z3" "a")
  korvanta_check_host(HOST "${good}" error)
  if(error)
    message(SEND_ERROR "host '${good}': refused: '${error}'")
  endif()
endforeach()
# The refusal states the rule whole, with the part each value breaks.
#   value                 the message says
set(bad_hosts
    ""                    "letters, digits, dots and hyphens"
    "https://example.com" "no scheme, no slash"
    "example.com/"        "no slash"
    "exa mple.com"        "no blank"
    "example.com "        "no blank"
    "-example.com"        "starting and ending with a letter or digit"
    "example.com."        "starting and ending with a letter or digit"
    "a..b"                "no two dots in a row"
    "example.com:8080"    "letters, digits, dots and hyphens"
    "ex_ample.com"        "letters, digits, dots and hyphens")
while(bad_hosts)
  list(POP_FRONT bad_hosts value says)
  korvanta_check_host(HOST "${value}" error)
  if(NOT error)
    message(SEND_ERROR "host '${value}': accepted")
  elseif(NOT error MATCHES "^HOST must be a bare host name: " OR
         NOT error MATCHES "${says}[^\n]*Got: '${value}'")
    message(SEND_ERROR "host '${value}': the message does not say '${says}' and the value: '${error}'")
  endif()
  expect_hint("host '${value}'" HOST "${error}")
endwhile()

function(expect_attribution value want_ok)
  korvanta_check_attribution("${value}" error)
  if((want_ok AND error) OR (NOT want_ok AND NOT error))
    message(SEND_ERROR "attribution '${value}': expected ok=${want_ok}, got '${error}'")
  endif()
  if(error)
    expect_hint("attribution '${value}'" KORVANTA_ATTRIBUTION "${error}")
  endif()
endfunction()

string(REPEAT "x" 41 ascii41)
string(REPEAT "x" 42 ascii42)
expect_attribution("${ascii41}" TRUE)
expect_attribution("${ascii42}" FALSE)
# 20 Chinese characters are 40 bytes in GBK (60 in UTF-8): they fit; 21 do not.
string(REPEAT "汉" 20 han20)
string(REPEAT "汉" 21 han21)
expect_attribution("${han20}x" TRUE)
expect_attribution("${han21}" FALSE)
expect_attribution("a \"quoted\" name" FALSE)
expect_attribution("back\\slash" FALSE)
# Characters GBK does not have are refused at configure time, by name,
# rather than failing later in the compiler.
foreach(foreign "作者 😀" "한국")
  expect_attribution("${foreign}" FALSE)
  korvanta_check_attribution("${foreign}" error)
  if(NOT error MATCHES "^KORVANTA_ATTRIBUTION holds a character")
    message(SEND_ERROR "attribution '${foreign}': no message naming the setting: '${error}'")
  endif()
endforeach()

# Which settings hold a placeholder host under .example (its last label),
# with the other settings at their defaults.
set(attribution "  作者: 开发组 2025-2026 korvanta.example")
set(both "KORVANTA_ATTRIBUTION,KORVANTA_PUBLISHER_SITE_HOST")
#   settings other than the defaults ("|" between)              flagged
set(placeholders
    ""                                                          "${both}"
    "KORVANTA_ATTRIBUTION=  作者: 开发组 2025-2026 example.org|KORVANTA_PUBLISHER_SITE_HOST=mods.example.org"  ""
    "KORVANTA_PUBLISHER_SITE_HOST=MODS.KORVANTA.EXAMPLE"        "${both}"
    "KORVANTA_PUBLISHER_SITE_HOST=mods.korvanta.example.org"    KORVANTA_ATTRIBUTION
    "KORVANTA_PUBLISHER_SITE_HOST=mods.korvanta.examples"       KORVANTA_ATTRIBUTION
    "KORVANTA_PUBLISHER_SITE_HOST=example.com|KORVANTA_ATTRIBUTION=作者 korvanta.example/mods"  KORVANTA_ATTRIBUTION
    "KORVANTA_PUBLISHER_SITE_HOST=example.com|KORVANTA_ATTRIBUTION=作者 korvanta.example。"     KORVANTA_ATTRIBUTION
    "KORVANTA_PUBLISHER_SITE_HOST=example.com|KORVANTA_ATTRIBUTION=作者 korvanta.example. 2025" KORVANTA_ATTRIBUTION
    "KORVANTA_PUBLISHER_SITE_HOST=example.com|KORVANTA_ATTRIBUTION=作者 x.example.net"         ""
    "KORVANTA_PUBLISHER_SITE_HOST=example.com|KORVANTA_ATTRIBUTION=作者 example"               ""
    "KORVANTA_ATTRIBUTION=作者|KORVANTA_PUBLISHER_SITE_HOST=x.org|KORVANTA_FORUM_HOST=forum.example|KORVANTA_COMMUNITY_SITE_HOST=lcpdfr.example|KORVANTA_PLUGIN_LOADER_SITE_HOST=rph.example"
        "KORVANTA_FORUM_HOST,KORVANTA_COMMUNITY_SITE_HOST,KORVANTA_PLUGIN_LOADER_SITE_HOST")
set(all_settings KORVANTA_ATTRIBUTION KORVANTA_FORUM_HOST KORVANTA_COMMUNITY_SITE_HOST
                 KORVANTA_PLUGIN_LOADER_SITE_HOST KORVANTA_PUBLISHER_SITE_HOST)
function(expect_placeholders settings want)
  set(KORVANTA_ATTRIBUTION "${attribution}")
  set(KORVANTA_FORUM_HOST www.lcpdfr.com)
  set(KORVANTA_COMMUNITY_SITE_HOST www.lcpdfr.com)
  set(KORVANTA_PLUGIN_LOADER_SITE_HOST ragepluginhook.net)
  set(KORVANTA_PUBLISHER_SITE_HOST mods.korvanta.example)
  string(REPLACE "|" ";" settings "${settings}")
  foreach(setting IN LISTS settings)
    string(REGEX MATCH "^([A-Z_]+)=(.*)$" _ "${setting}")
    set(${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
  endforeach()
  korvanta_placeholder_settings(got)
  string(REPLACE "," ";" want "${want}")
  if(NOT got STREQUAL want)
    message(SEND_ERROR "placeholders of '${settings}': expected '${want}', got '${got}'")
  endif()
  # The warning has a line for each flagged setting that says what the
  # players would find, and names no other setting.
  korvanta_placeholder_warning(warning)
  if(NOT want AND warning)
    message(SEND_ERROR "placeholders of '${settings}': a warning with none: '${warning}'")
  endif()
  foreach(name IN LISTS all_settings)
    if(name IN_LIST want)
      if(NOT warning MATCHES "\n  ${name} = '[^\n]*': [^\n]+\n")
        message(SEND_ERROR "placeholders of '${settings}': no line for ${name}: '${warning}'")
      endif()
    elseif(warning MATCHES "${name}")
      message(SEND_ERROR "placeholders of '${settings}': the warning names ${name}: '${warning}'")
    endif()
  endforeach()
endfunction()
while(placeholders)
  list(POP_FRONT placeholders settings want)
  expect_placeholders("${settings}" "${want}")
endwhile()
