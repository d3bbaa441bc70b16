# Checks for the build-time settings; each function puts an error message
# (empty when the value is fine) into `out`, so tests can call them too.

include(${CMAKE_CURRENT_LIST_DIR}/Charset.cmake)

# A host is a bare name: letters, digits, dots and hyphens, starting and
# ending with a letter or digit.
function(korvanta_check_host name value out)
  set(error "")
  if(NOT value MATCHES "^[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?$" OR value MATCHES "\\.\\.")
    set(error "${name} must be a bare host name (letters, digits, dots and hyphens, with no scheme, slash or blank), got: '${value}'")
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
  set(${out} "${error}" PARENT_SCOPE)
endfunction()
