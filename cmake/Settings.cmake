# Build-time settings: texts and host names baked into the program.
# Each is a cache variable, so `-DNAME=value` at configure time changes it.

set(KORVANTA_ATTRIBUTION "  作者: 开发组 2025-2026 korvanta.example"
    CACHE STRING "Attribution line of the main menu (UTF-8; at most 41 bytes in GBK)")
set(KORVANTA_FORUM_HOST "www.lcpdfr.com"
    CACHE STRING "Host of the LSPDFR forum named in the troubleshooter's fallback answer")
set(KORVANTA_COMMUNITY_SITE_HOST "www.lcpdfr.com"
    CACHE STRING "Host of the community download site (communitySiteHost)")
set(KORVANTA_PLUGIN_LOADER_SITE_HOST "ragepluginhook.net"
    CACHE STRING "Host of the plugin loader's site (pluginLoaderSiteHost)")
set(KORVANTA_PUBLISHER_SITE_HOST "mods.korvanta.example"
    CACHE STRING "Host of the modpack publisher's site (publisherSiteHost)")

# A host is a bare name: letters, digits, dots and hyphens only.
function(korvanta_check_host var)
  set(value "${${var}}")
  if(NOT value MATCHES "^[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?$"
     OR value MATCHES "\\.\\.")
    message(FATAL_ERROR
      "${var} must be a bare host name (letters, digits, dots, hyphens; "
      "no scheme, no slash, no blank), got: '${value}'")
  endif()
endfunction()

foreach(host KORVANTA_FORUM_HOST KORVANTA_COMMUNITY_SITE_HOST
             KORVANTA_PLUGIN_LOADER_SITE_HOST KORVANTA_PUBLISHER_SITE_HOST)
  korvanta_check_host(${host})
endforeach()

# Width of a UTF-8 text once it is GBK: one byte per ASCII character, two per
# other character (every non-ASCII character GBK holds is two bytes wide).
function(korvanta_gbk_width text out)
  string(HEX "${text}" hex)
  string(REGEX MATCHALL ".." bytes "${hex}")
  set(width 0)
  foreach(byte IN LISTS bytes)
    if(byte MATCHES "^[0-7]")
      math(EXPR width "${width} + 1")
    elseif(byte MATCHES "^[c-f]")
      math(EXPR width "${width} + 2")
    endif()
  endforeach()
  set(${out} ${width} PARENT_SCOPE)
endfunction()

korvanta_gbk_width("${KORVANTA_ATTRIBUTION}" attribution_width)
if(attribution_width GREATER 41)
  message(FATAL_ERROR
    "KORVANTA_ATTRIBUTION is ${attribution_width} bytes in GBK; at most 41 fit "
    "the main menu: '${KORVANTA_ATTRIBUTION}'")
endif()
if(KORVANTA_ATTRIBUTION MATCHES "[\"\\\\]" OR KORVANTA_ATTRIBUTION MATCHES "[\n\r\t]")
  message(FATAL_ERROR
    "KORVANTA_ATTRIBUTION must not hold quotes, backslashes or control characters")
endif()

configure_file(${CMAKE_CURRENT_LIST_DIR}/settings.h.in
               ${CMAKE_BINARY_DIR}/generated/settings.h @ONLY)
add_library(korvanta_settings INTERFACE)
target_include_directories(korvanta_settings INTERFACE ${CMAKE_BINARY_DIR}/generated)
