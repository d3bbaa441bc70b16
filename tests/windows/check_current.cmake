# Checks that a korvanta.exe is newer than every source it is built from,
# so that a run never tests a program older than the code beside it.
# Usage: cmake -DROOT=<project root> "-DFLOORS=<floor folders, blank-separated>"
#              -DEXE=<korvanta.exe> -P check_current.cmake

cmake_minimum_required(VERSION 3.25)

if(NOT EXISTS ${EXE})
  message(FATAL_ERROR "no program at ${EXE}; build it with: cmake --workflow --preset mingw")
endif()
set(stale "")
separate_arguments(floors UNIX_COMMAND "${FLOORS}")
foreach(floor IN LISTS floors)
  file(GLOB sources ${ROOT}/${floor}/*.h ${ROOT}/${floor}/*.cpp)
  foreach(source IN LISTS sources)
    # IS_NEWER_THAN is also true for equal times: only a strictly newer
    # program counts as built from this source.
    if(${source} IS_NEWER_THAN ${EXE})
      file(RELATIVE_PATH name ${ROOT} ${source})
      list(APPEND stale ${name})
    endif()
  endforeach()
endforeach()
if(stale)
  string(REPLACE ";" ", " stale "${stale}")
  message(FATAL_ERROR "${EXE} is older than its sources (${stale}); "
                      "build it again with: cmake --workflow --preset mingw")
endif()
