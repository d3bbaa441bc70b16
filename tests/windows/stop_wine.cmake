# Ends the wineserver of $ENV{WINEPREFIX} and every wine process of it, and
# waits until they are gone; fine when none is running.
# Usage: cmake -DWINESERVER=<wineserver> -P stop_wine.cmake

cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${WINESERVER} -k RESULT_VARIABLE ignored OUTPUT_QUIET ERROR_QUIET)
execute_process(COMMAND ${WINESERVER} -w RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "wineserver -w failed: ${status}")
endif()
