# Runs the build-time setting checks on good and bad values; configured as
# the project in settings_check/.
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/SettingsCheck.cmake)

set(failures 0)
function(expect_host value want_ok)
  korvanta_check_host(HOST "${value}" error)
  if((want_ok AND error) OR (NOT want_ok AND NOT error))
    message(SEND_ERROR "host '${value}': expected ok=${want_ok}, got '${error}'")
  endif()
endfunction()

foreach(good "www.lcpdfr.com" "localhost" "a-b.example" "x1.y2.z3" "a")
  expect_host("${good}" TRUE)
endforeach()
foreach(bad "" "https://example.com" "example.com/" "exa mple.com" "example.com "
            "-example.com" "example.com." "a..b" "example.com:8080" "ex_ample.com")
  expect_host("${bad}" FALSE)
endforeach()

function(expect_attribution value want_ok)
  korvanta_check_attribution("${value}" error)
  if((want_ok AND error) OR (NOT want_ok AND NOT error))
    message(SEND_ERROR "attribution '${value}': expected ok=${want_ok}, got '${error}'")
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
