# Build-time settings: texts and host names baked into the program.
# Each is a cache variable, so `-DNAME=value` at configure time changes it.

set(KORVANTA_ATTRIBUTION "  作者: 开发组 2025-2026 korvanta.example"
    CACHE STRING "Attribution line of the main menu (UTF-8; at most 41 bytes in GBK)")
set(KORVANTA_FORUM_HOST "www.lcpdfr.com"
    CACHE STRING "Host of the LSPDFR forum named in the troubleshooter's fallback answer")
set(KORVANTA_COMMUNITY_SITE_HOST "www.lcpdfr.com"
    CACHE STRING "Host of the community download site that most catalogue entries link to")
set(KORVANTA_PLUGIN_LOADER_SITE_HOST "ragepluginhook.net"
    CACHE STRING "Host of Rage Plugin Hook's own site, the plugin loader's catalogue entry")
set(KORVANTA_PUBLISHER_SITE_HOST "mods.korvanta.example"
    CACHE STRING "Host of the publisher's site that two modpack entries link to")

include(${CMAKE_CURRENT_LIST_DIR}/SettingsCheck.cmake)

foreach(host KORVANTA_FORUM_HOST KORVANTA_COMMUNITY_SITE_HOST
             KORVANTA_PLUGIN_LOADER_SITE_HOST KORVANTA_PUBLISHER_SITE_HOST)
  korvanta_check_host(${host} "${${host}}" error)
  if(error)
    message(FATAL_ERROR "${error}")
  endif()
endforeach()
korvanta_check_attribution("${KORVANTA_ATTRIBUTION}" error)
if(error)
  message(FATAL_ERROR "${error}")
endif()

# A Windows build is the ZIP for players, so it warns of placeholder hosts;
# only warns, as CI builds the ZIP with the defaults. A native build is a
# developer's and stays quiet.
if(WIN32)
  korvanta_placeholder_warning(warning)
  if(warning)
    message(WARNING "${warning}")
  endif()
endif()

# Included as "generated/settings.h", like the headers of the source tree.
configure_file(${CMAKE_CURRENT_LIST_DIR}/settings.h.in
               ${CMAKE_BINARY_DIR}/include/generated/settings.h @ONLY)
add_library(korvanta_settings INTERFACE)
target_include_directories(korvanta_settings INTERFACE ${CMAKE_BINARY_DIR}/include)
