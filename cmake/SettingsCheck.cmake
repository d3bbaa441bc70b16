# Checks for the build-time settings; each function puts an error message
# (empty when the value is fine) into `out`, so tests can call them too.

# A host is a bare name: letters, digits, dots and hyphens, starting and
# ending with a letter or digit.
function(korvanta_check_host name value out)
  set(error "")
  if(NOT value MATCHES "^[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?$" OR value MATCHES "\\.\\.")
    set(error "${name} must be a bare host name (letters, digits, dots and hyphens, with no scheme, slash or blank), got: '${value}'")
  endif()
  set(${out} "${error}" PARENT_SCOPE)
endfunction()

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

# The attribution line must fit the 41 columns of the main menu and be
# usable inside a C string literal as it stands.
function(korvanta_check_attribution value out)
  set(error "")
  korvanta_gbk_width("${value}" width)
  if(width GREATER 41)
    set(error "KORVANTA_ATTRIBUTION is ${width} bytes in GBK; at most 41 fit the main menu: '${value}'")
  elseif(value MATCHES "[\"\\\\]" OR value MATCHES "[\n\r\t]")
    set(error "KORVANTA_ATTRIBUTION must not hold quotes, backslashes or control characters")
  endif()
  set(${out} "${error}" PARENT_SCOPE)
endfunction()
