# Checks for the build-time settings; each function puts an error message
# (empty when the value is fine) into `out`, so tests can call them too.

include(${CMAKE_CURRENT_LIST_DIR}/Charset.cmake)

# A bad value is kept in the cache and fails every later configure of the
# tree, so each refusal ends by saying how to get rid of it.
function(korvanta_setting_hint name out)
  set(${out} "The value is kept in this build tree's cache: set it again with -D${name}=<value>, or configure afresh (--fresh), which forgets every value given before." PARENT_SCOPE)
endfunction()

# A host is a bare name: letters, digits, dots and hyphens, starting and
# ending with a letter or digit, with no two dots in a row.
function(korvanta_check_host name value out)
  set(error "")
  if(NOT value MATCHES "^[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?$" OR value MATCHES "\\.\\.")
    korvanta_setting_hint(${name} hint)
    set(error "${name} must be a bare host name: letters, digits, dots and hyphens, starting and ending with a letter or digit, no two dots in a row; no scheme, no slash, no blank. Got: '${value}'.\n${hint}")
  endif()
  set(${out} "${error}" PARENT_SCOPE)
endfunction()

# The attribution line must be usable inside a C string literal as it
# stands, hold only characters GBK has, and fit the 41 columns of the main
# menu once in GBK. The compiler itself converts it, so the width is exact.
# REQUIRES: project mode (the conversion compiles a probe); see Charset.cmake.
function(korvanta_check_attribution value out)
  set(error "")
  if(value MATCHES "[\"\\\\]" OR value MATCHES "[\n\r\t]")
    set(error "KORVANTA_ATTRIBUTION must not hold quotes, backslashes or control characters")
  else()
    korvanta_execution_bytes("${value}" hex compile_error)
    string(LENGTH "${hex}" digits)
    math(EXPR width "${digits} / 2")  # two hex digits a byte
    if(compile_error)
      set(error "KORVANTA_ATTRIBUTION holds a character that the program's text encoding (${KORVANTA_TEXT_ENCODING}) cannot hold: '${value}' (${compile_error})")
    elseif(KORVANTA_TEXT_ENCODING STREQUAL "GBK" AND width GREATER 41)
      set(error "KORVANTA_ATTRIBUTION is ${width} bytes in GBK; at most 41 fit the main menu: '${value}'")
    endif()
  endif()
  if(error)
    korvanta_setting_hint(KORVANTA_ATTRIBUTION hint)
    string(APPEND error "\n${hint}")
  endif()
  set(${out} "${error}" PARENT_SCOPE)
endfunction()

# Names under .example are kept for examples and never registered: a build
# for players that holds one sends them nowhere. Puts the settings whose
# value names such a host (as its last label) into `out`; reads the
# settings from the caller's scope.
function(korvanta_placeholder_settings out)
  set(found "")
  foreach(name KORVANTA_ATTRIBUTION KORVANTA_FORUM_HOST KORVANTA_COMMUNITY_SITE_HOST
               KORVANTA_PLUGIN_LOADER_SITE_HOST KORVANTA_PUBLISHER_SITE_HOST)
    string(TOLOWER "${${name}}" value)
    if(value MATCHES "[a-z0-9]\\.example\\.?([^a-z0-9.-]|$)")
      list(APPEND found ${name})
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# The warning for a build that holds placeholders, saying what its players
# would see; empty when there are none.
function(korvanta_placeholder_warning out)
  korvanta_placeholder_settings(names)
  set(warning "")
  if(names)
    set(KORVANTA_ATTRIBUTION_SEES "the main menu's attribution line names a web site that does not exist")
    set(KORVANTA_FORUM_HOST_SEES "the troubleshooter's fallback answer sends them to a forum that does not exist")
    set(KORVANTA_COMMUNITY_SITE_HOST_SEES "the links of most mod search entries lead nowhere")
    set(KORVANTA_PLUGIN_LOADER_SITE_HOST_SEES "the link of the Rage Plugin Hook entry leads nowhere")
    set(KORVANTA_PUBLISHER_SITE_HOST_SEES "the links of the 整合包 entries dax整合包 and QRNVT整合包 (https://${KORVANTA_PUBLISHER_SITE_HOST}/116.html and /343.html) lead nowhere")
    set(warning "This Windows build names placeholder hosts under .example, which are never registered. Its players would find:\n")
    foreach(name IN LISTS names)
      string(APPEND warning "  ${name} = '${${name}}': ${${name}_SEES}\n")
    endforeach()
    list(POP_BACK names last)
    if(names)
      list(JOIN names ", " names)
      set(last "${names} and ${last}")
    endif()
    string(APPEND warning "Set ${last} with -D<NAME>=<value> before the ZIP goes to players.")
  endif()
  set(${out} "${warning}" PARENT_SCOPE)
endfunction()
