# Brings a MinGW build tree's korvanta.exe and ZIP up to date while holding
# a lock on the tree, so that wine trees sharing it build it one at a time
# instead of overwriting each other's files.
# Usage: cmake -DTREE=<MinGW build tree> -P build_windows.cmake

cmake_minimum_required(VERSION 3.25)

# A build from nothing takes about a minute; another tree's may be running.
file(LOCK "${TREE}/CMakeFiles/korvanta_windows.lock" GUARD PROCESS TIMEOUT 900
     RESULT_VARIABLE locked)
if(locked)
  message(FATAL_ERROR "cannot lock ${TREE} to build it: ${locked}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build "${TREE}" --target package
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "building ${TREE} failed: ${status}")
endif()
