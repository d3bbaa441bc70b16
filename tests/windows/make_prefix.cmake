# Makes a fresh wine prefix at $ENV{WINEPREFIX}.
# Usage: cmake -DWINE=<wine> -DWINESERVER=<wineserver> -P make_prefix.cmake

cmake_minimum_required(VERSION 3.25)

set(prefix "$ENV{WINEPREFIX}")
if(NOT prefix)
  message(FATAL_ERROR "WINEPREFIX is not set")
endif()

if(EXISTS "${prefix}")
  # A server left over from an earlier run would still hold the old prefix.
  execute_process(COMMAND ${WINESERVER} -k RESULT_VARIABLE ignored ERROR_QUIET)
  file(REMOVE_RECURSE "${prefix}")
endif()

execute_process(COMMAND ${WINE} wineboot --init RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "wine wineboot --init failed: ${status}")
endif()
# wineboot leaves processes still finishing the prefix; wait until they and
# the server are gone.
execute_process(COMMAND ${WINESERVER} -w RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "wineserver -w failed: ${status}")
endif()
