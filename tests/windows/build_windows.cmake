# Brings a MinGW build tree's korvanta.exe up to date with its tree's own
# build tool (make, ninja or any other), while holding a lock on the tree,
# so that wine trees sharing it build it one at a time instead of
# overwriting each other's files. The build runs at the parallel level it
# is given (CMAKE_BUILD_PARALLEL_LEVEL), as any `cmake --build` does.
# Usage: cmake -DTREE=<MinGW build tree> [-DTARGET=<target>] -P build_windows.cmake
#        (no TARGET: the tree's default target: for this project, the .exe and its ZIP)

cmake_minimum_required(VERSION 3.25)

# A build from nothing takes about a minute; another tree's may be running.
file(LOCK "${TREE}/CMakeFiles/korvanta_windows.lock" GUARD PROCESS TIMEOUT 900
     RESULT_VARIABLE locked)
if(locked)
  message(FATAL_ERROR "cannot lock ${TREE} to build it: ${locked}")
endif()
set(target "")
if(TARGET)
  set(target --target "${TARGET}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build "${TREE}" ${target} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "building ${TREE} failed: ${status}")
endif()
