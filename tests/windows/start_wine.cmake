# Makes a fresh wine prefix at $ENV{WINEPREFIX} and leaves one persistent
# wineserver running for it, with wine's service programs started, so that
# every test's wine finds them ready instead of starting its own. Their
# standard streams go to a log file, away from any test's pipes; stop_wine.cmake
# ends them, or they end by themselves a minute after the last program.
# Usage: cmake "-DWINE=<wine command line>" -DWINESERVER=<wineserver> -DLOG=<file>
#              -P start_wine.cmake

cmake_minimum_required(VERSION 3.25)

set(prefix "$ENV{WINEPREFIX}")
if(NOT prefix)
  message(FATAL_ERROR "WINEPREFIX is not set")
endif()

# A server left over from an earlier run would still hold the old prefix.
include(${CMAKE_CURRENT_LIST_DIR}/stop_wine.cmake)
file(REMOVE_RECURSE "${prefix}")
# The server starts in the prefix; wineboot fills it. The server's socket
# folder goes under TMPDIR, which must exist.
file(MAKE_DIRECTORY "${prefix}")
if(DEFINED ENV{TMPDIR})
  file(MAKE_DIRECTORY "$ENV{TMPDIR}")
endif()

# The server outlives its last program by 60 s: long enough to stay up
# through every gap of a run (measured: under a second between wine cases,
# up to 11 s with the native tests shuffled in by `ctest -j1
# --schedule-random`), as a restart mid-run can drop a client; short enough
# that a run killed before its stop step leaves nothing behind (wine's
# services start helpers for about 40 s after the boot: all is gone 60 s
# after the last program, or some 100 s after the boot).
execute_process(COMMAND ${WINESERVER} -p60
  INPUT_FILE /dev/null OUTPUT_FILE ${LOG} ERROR_FILE ${LOG} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(READ ${LOG} log)
  message(FATAL_ERROR "wineserver -p60 failed: ${status}\n${log}")
endif()
# The services wineboot starts outlive it: their streams must not be ours.
separate_arguments(wine UNIX_COMMAND "${WINE}")
execute_process(COMMAND ${wine} wineboot --init
  INPUT_FILE /dev/null OUTPUT_FILE ${LOG}.boot ERROR_FILE ${LOG}.boot RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(READ ${LOG}.boot log)
  message(FATAL_ERROR "wine wineboot --init failed: ${status}\n${log}")
endif()
