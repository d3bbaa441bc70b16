# Checks the floors of the source tree: each folder includes project headers
# only from itself and the floors below it (and the generated settings), and
# always by their path from the project root.
# Usage: cmake -DROOT=<project root> -P layering_check.cmake

cmake_minimum_required(VERSION 3.25)

set(allowed_console console generated)
set(allowed_troubleshoot troubleshoot console generated)
set(allowed_modsearch modsearch console generated)
set(allowed_app app troubleshoot modsearch console generated)

# Beside the floors, the tests and benchmarks may include any of them.
set(floors console troubleshoot modsearch app tests tests/support bench)
set(allowed_tests app troubleshoot modsearch console generated tests)
set(allowed_tests/support ${allowed_tests})
set(allowed_bench ${allowed_tests})

set(faults "")
foreach(floor IN LISTS floors)
  file(GLOB sources ${ROOT}/${floor}/*.h ${ROOT}/${floor}/*.cpp)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} includes REGEX "^#include \"")
    foreach(include IN LISTS includes)
      string(REGEX REPLACE "^#include \"([^\"]*)\".*" "\\1" path "${include}")
      string(REGEX MATCH "^[^/]+/" folder "${path}")
      string(REGEX REPLACE "/$" "" folder "${folder}")
      if(NOT folder)
        list(APPEND faults "${source}: \"${path}\" is not written from the project root")
      elseif(NOT folder IN_LIST allowed_${floor})
        list(APPEND faults "${source}: ${floor}/ must not include ${path}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  string(REPLACE ";" "\n" faults "${faults}")
  message(FATAL_ERROR "${faults}")
endif()
