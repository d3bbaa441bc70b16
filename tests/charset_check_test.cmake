# Configures the project with compilers and flags that can and cannot write
# GBK and expects each verdict with its message; then reconfigures one tree
# to see that the verdict is kept in the cache, but only for the same
# compiler, flags and text, and that a bad setting kept there is refused
# each time with how to replace it. With MinGW-w64 at hand, a Windows
# configure warns of the placeholder hosts.
# Usage: cmake -DROOT=<project root> -DCXX=<GNU compiler> -DWORK=<scratch dir>
#              [-DCLANG=<clang++>] -P charset_check_test.cmake

cmake_minimum_required(VERSION 3.25)
include(${ROOT}/cmake/Charset.cmake)

# Finding the probe text in an object's hex: once, on a byte boundary.
set(s 3c6b6f7276616e74613e)    # <korvanta>
set(e 3c2f6b6f7276616e74613e)  # </korvanta>
#                  object                          times  bytes
set(objects
  "00${s}b8d0${e}00"                               1      b8d0
  "${s}${e}"                                       1      ""
  # A marker's digits across bytes (a3 c6 b6 ...) is no marker.
  "a${s}0${s}b8d0${e}"                             1      b8d0
  "a${s}b8d0${e}0"                                 0      ""
  # Twice, as in a fat LTO object: never the span from first to last.
  "${s}b8d0${e}00${s}b8d0${e}"                     2      ""
  # A marker inside the text.
  "${s}41${e}42${e}"                               2      ""
  "${e}b8d0${s}"                                   0      ""
  "${s}b8d0"                                       0      ""
  "00112233"                                       0      "")
while(objects)
  list(POP_FRONT objects object want_count want_hex)
  korvanta_probe_payload("${object}" hex count)
  if(NOT count EQUAL want_count OR NOT hex STREQUAL want_hex)
    message(SEND_ERROR "object ${object}: expected ${want_count} time(s) and '${want_hex}', "
                       "got ${count} and '${hex}'")
  endif()
endwhile()

# A GNU compiler that adds flags after the project's own when a macro in
# CMAKE_CXX_FLAGS says so: it can write UTF-8 instead of GBK, or hide the
# bytes in LTO objects where the project's flags cannot undo it.
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/g++-tail [=[#!/bin/sh
tail=
case " $* " in *" -DTAIL_UTF8 "*) tail="$tail -fexec-charset=UTF-8" ;; esac
case " $* " in *" -DTAIL_LTO "*) tail="$tail -flto" ;; esac
case " $* " in *" -DTAIL_FAT_LTO "*) tail="$tail -flto -ffat-lto-objects" ;; esac
]=] "exec '${CXX}' \"$@\" $tail\n")
file(CHMOD ${WORK}/g++-tail PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# Configures `build` with `compiler` and the further arguments; expects
# ACCEPTED (with no warning), WARNS <regex> (accepted with a warning that
# matches) or a refusal whose message matches `want`.
function(expect_configure row build compiler want)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${ROOT} -B ${build} -DCMAKE_CXX_COMPILER=${compiler}
            -DKORVANTA_BUILD_TESTS=OFF -DKORVANTA_BUILD_BENCH=OFF ${ARGN}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  # CMake wraps long messages; compare with the line breaks taken out.
  string(REGEX REPLACE "[ \n]+" " " err "${err}")
  if(want STREQUAL "ACCEPTED" OR want MATCHES "^WARNS ")
    if(NOT status EQUAL 0)
      message(SEND_ERROR "${row}: refused:\n${err}")
    elseif(want MATCHES "^WARNS (.*)")
      set(warning "${CMAKE_MATCH_1}")
      if(NOT err MATCHES "CMake Warning.*${warning}")
        message(SEND_ERROR "${row}: no warning matching '${warning}':\n${err}")
      endif()
    elseif(err MATCHES "CMake Warning")
      message(SEND_ERROR "${row}: a warning:\n${err}")
    endif()
  elseif(status EQUAL 0)
    message(SEND_ERROR "${row}: configured, expected a refusal matching '${want}'")
  elseif(NOT err MATCHES "${want}")
    message(SEND_ERROR "${row}: refused without '${want}':\n${err}")
  endif()
endfunction()

set(gbk "cannot produce GBK text.*GCC \\(g\\+\\+\\)")
# The refusal shows the project's charset flags and every flag the probe got.
set(charset "-finput-charset=UTF-8 -fexec-charset=GBK")
function(gbk_with flags out)
  set(${out} "cannot produce GBK text.* the project compiles them with '${charset}'\\. \
With all the flags of this build, '${flags}', this compiler turns.*GCC \\(g\\+\\+\\)" PARENT_SCOPE)
endfunction()
gbk_with("-DTAIL_UTF8 ${charset} -fno-lto" utf8)
set(lost "the probe text was not found in the object file [^ ]*/probe.lib, which [^ ]*g\\+\\+-tail")
set(twice "the probe text was found 2 times")
#           row         CMAKE_CXX_FLAGS                 expected
set(rows
            lto         "-flto"                         ACCEPTED
            fat-lto     "-flto=auto -ffat-lto-objects"  ACCEPTED
            utf8        "-DTAIL_UTF8"                   "${utf8}"
            late-lto    "-DTAIL_LTO"                    "${lost}"
            late-fat    "-DTAIL_FAT_LTO"                "${twice}")
while(rows)
  list(POP_FRONT rows row flags want)
  expect_configure(${row} ${WORK}/${row} ${WORK}/g++-tail "${want}" "-DCMAKE_CXX_FLAGS=${flags}")
endwhile()
# The flags of the configuration that try_compile builds count too.
gbk_with("-DLEAD -DTAIL_UTF8 ${charset} -fno-lto" config_utf8)
expect_configure(config-utf8 ${WORK}/config-utf8 ${WORK}/g++-tail "${config_utf8}"
                 -DCMAKE_CXX_FLAGS=-DLEAD -DCMAKE_TRY_COMPILE_CONFIGURATION=Release
                 -DCMAKE_CXX_FLAGS_RELEASE=-DTAIL_UTF8)
if(CLANG)
  expect_configure(clang ${WORK}/clang ${CLANG} "${gbk}")
endif()

# The accepted tree again: the probe leaves no try_compile result in the
# cache, and an unchanged reconfigure does not compile it again.
set(tree ${WORK}/lto)
file(STRINGS ${tree}/CMakeCache.txt entries REGEX "^compiled[:=]")
if(entries)
  message(SEND_ERROR "the configure left in the cache: ${entries}")
endif()
file(REMOVE_RECURSE ${tree}/CMakeFiles/korvanta_charset)
expect_configure(reconfigure ${tree} ${WORK}/g++-tail ACCEPTED)
if(EXISTS ${tree}/CMakeFiles/korvanta_charset)
  message(SEND_ERROR "reconfigure: the probe was compiled again")
endif()
# A bad setting stays in the cache and is refused again on every configure,
# each time saying how to replace it; set again, it is accepted.
set(hint "The value is kept in this build tree's cache: set it again with \
-DKORVANTA_FORUM_HOST=<value>, or configure afresh \\(--fresh\\)")
expect_configure(bad-host ${tree} ${WORK}/g++-tail "KORVANTA_FORUM_HOST must be.*${hint}"
                 "-DKORVANTA_FORUM_HOST=a b")
expect_configure(cached-bad-host ${tree} ${WORK}/g++-tail "Got: 'a b'\\. ${hint}")
expect_configure(host-set-again ${tree} ${WORK}/g++-tail ACCEPTED
                 -DKORVANTA_FORUM_HOST=www.lcpdfr.com)
# A new attribution or new flags are asked anew.
string(REPEAT "x" 42 wide)
expect_configure(new-attribution ${tree} ${WORK}/g++-tail "is 42 bytes in GBK"
                 -DKORVANTA_ATTRIBUTION=${wide})
gbk_with("-flto -DTAIL_UTF8 ${charset} -fno-lto" new_flags)
expect_configure(new-flags ${tree} ${WORK}/g++-tail "${new_flags}"
                 -UKORVANTA_ATTRIBUTION "-DCMAKE_CXX_FLAGS=-flto -DTAIL_UTF8")

# A Windows build warns of the placeholder hosts of the defaults (the native
# builds above do not), and is quiet once they are real.
find_program(MINGW x86_64-w64-mingw32-g++-posix NO_CACHE)
if(MINGW)
  set(mingw ${WORK}/mingw)
  expect_configure(windows-defaults ${mingw} ${MINGW}
                   "WARNS This Windows build names placeholder hosts.* KORVANTA_ATTRIBUTION = .* KORVANTA_PUBLISHER_SITE_HOST = 'mods.korvanta.example'"
                   --toolchain ${ROOT}/cmake/mingw-w64.cmake)
  expect_configure(windows-real-hosts ${mingw} ${MINGW} ACCEPTED
                   -DKORVANTA_PUBLISHER_SITE_HOST=mods.example.org
                   "-DKORVANTA_ATTRIBUTION=作者: 开发组 example.org")
endif()

file(REMOVE_RECURSE ${WORK})
