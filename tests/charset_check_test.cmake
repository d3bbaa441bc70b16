# Configures the project with compilers and flags that can and cannot write
# GBK and expects each verdict with its message; then reconfigures one tree
# to see that the verdict is kept in the cache, but only for the same
# compiler, flags and text.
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
# ACCEPTED or a refusal whose message matches `want`.
function(expect_configure row build compiler want)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${ROOT} -B ${build} -DCMAKE_CXX_COMPILER=${compiler}
            -DKORVANTA_BUILD_TESTS=OFF -DKORVANTA_BUILD_BENCH=OFF ${ARGN}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  # CMake wraps long messages; compare with the line breaks taken out.
  string(REGEX REPLACE "[ \n]+" " " err "${err}")
  if(want STREQUAL "ACCEPTED")
    if(NOT status EQUAL 0)
      message(SEND_ERROR "${row}: refused:\n${err}")
    endif()
  elseif(status EQUAL 0)
    message(SEND_ERROR "${row}: configured, expected a refusal matching '${want}'")
  elseif(NOT err MATCHES "${want}")
    message(SEND_ERROR "${row}: refused without '${want}':\n${err}")
  endif()
endfunction()

set(gbk "cannot produce GBK text.*GCC \\(g\\+\\+\\)")
set(lost "the probe text was not found in the object file [^ ]*/probe.lib, which [^ ]*g\\+\\+-tail")
set(twice "the probe text was found 2 times")
#           row         CMAKE_CXX_FLAGS                 expected
set(rows
            lto         "-flto"                         ACCEPTED
            fat-lto     "-flto=auto -ffat-lto-objects"  ACCEPTED
            utf8        "-DTAIL_UTF8"                   "${gbk}"
            late-lto    "-DTAIL_LTO"                    "${lost}"
            late-fat    "-DTAIL_FAT_LTO"                "${twice}")
while(rows)
  list(POP_FRONT rows row flags want)
  expect_configure(${row} ${WORK}/${row} ${WORK}/g++-tail "${want}" "-DCMAKE_CXX_FLAGS=${flags}")
endwhile()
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
# A new attribution or new flags are asked anew.
string(REPEAT "x" 42 wide)
expect_configure(new-attribution ${tree} ${WORK}/g++-tail "is 42 bytes in GBK"
                 -DKORVANTA_ATTRIBUTION=${wide})
expect_configure(new-flags ${tree} ${WORK}/g++-tail "${gbk}"
                 -UKORVANTA_ATTRIBUTION "-DCMAKE_CXX_FLAGS=-flto -DTAIL_UTF8")

file(REMOVE_RECURSE ${WORK})
