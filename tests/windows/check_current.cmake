# Checks that a korvanta.exe is what its MinGW build tree builds now, so that
# a run never tests a program older than its code. The lists come from the
# tree's own records, the ones make compares: the CMake files and templates
# its configure read (CMakeFiles/Makefile.cmake) must be no newer than the
# build system they generated, and the sources and headers its objects were
# compiled from (the compiler's dependency files) no newer than the program.
# Usage: cmake -DTREE=<MinGW build tree (Unix Makefiles)> -DEXE=<korvanta.exe>
#              -DROOT=<its source tree> -P check_current.cmake

cmake_minimum_required(VERSION 3.25)

set(rebuild "build it again with: cmake --build \"${TREE}\" --target package")
if(NOT EXISTS "${EXE}")
  message(FATAL_ERROR "no program at ${EXE}; ${rebuild}")
endif()
if(NOT EXISTS "${TREE}/CMakeFiles/Makefile.cmake")
  message(FATAL_ERROR "${TREE} holds no Makefile build system to read the sources of ${EXE} from")
endif()
include("${TREE}/CMakeFiles/Makefile.cmake")

# The prerequisites of a GCC dependency file ("object: a b\ c ...").
function(read_depfile depfile out)
  file(READ "${depfile}" text)
  string(ASCII 1 blank)
  string(REPLACE "\\\n" " " text "${text}")
  string(REPLACE "\\ " "${blank}" text "${text}")
  string(REGEX MATCHALL "[^ \t\r\n]+" words "${text}")
  list(FILTER words EXCLUDE REGEX ":$")
  list(TRANSFORM words REPLACE "${blank}" " ")
  list(TRANSFORM words REPLACE "\\$\\$" "$")
  set(${out} "${words}" PARENT_SCOPE)
endfunction()

set(compiled "")
foreach(info IN LISTS CMAKE_DEPEND_INFO_FILES)
  set(CMAKE_DEPENDS_DEPENDENCY_FILES "")
  include("${TREE}/${info}")
  # Groups of four: source, object, dependency format, dependency file.
  while(CMAKE_DEPENDS_DEPENDENCY_FILES)
    list(POP_FRONT CMAKE_DEPENDS_DEPENDENCY_FILES source object format depfile)
    list(APPEND compiled "${source}")
    if(EXISTS "${TREE}/${depfile}")
      read_depfile("${TREE}/${depfile}" prerequisites)
      list(APPEND compiled ${prerequisites})
    endif()
  endwhile()
endforeach()
if(NOT compiled)
  message(FATAL_ERROR "${TREE} records no source of ${EXE}")
endif()
list(REMOVE_DUPLICATES compiled)

# As make does: an input is stale when missing or strictly newer than its
# product.
set(stale "")
function(find_stale product)
  foreach(file IN LISTS ARGN)
    cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY "${TREE}")
    if(NOT EXISTS "${file}" OR NOT "${product}" IS_NEWER_THAN "${file}")
      file(RELATIVE_PATH name "${ROOT}" "${file}")
      if(name MATCHES "^\\.\\./")
        set(name "${file}")
      endif()
      list(APPEND stale "${name}")
    endif()
  endforeach()
  set(stale "${stale}" PARENT_SCOPE)
endfunction()
foreach(output IN LISTS CMAKE_MAKEFILE_OUTPUTS)
  find_stale("${TREE}/${output}" ${CMAKE_MAKEFILE_DEPENDS})
endforeach()
find_stale("${EXE}" ${compiled})
if(stale)
  list(REMOVE_DUPLICATES stale)
  string(REPLACE ";" ", " stale "${stale}")
  message(FATAL_ERROR "${EXE} is older than what it is built from (${stale}); ${rebuild}")
endif()
list(LENGTH compiled sources)
list(LENGTH CMAKE_MAKEFILE_DEPENDS inputs)
message(STATUS "${EXE} is current: ${sources} sources and headers, ${inputs} CMake inputs")
