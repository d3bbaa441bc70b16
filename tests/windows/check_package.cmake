# Checks that the ZIP for Windows users holds the very korvanta.exe that the
# tests run, and the README beside it.
# Usage: cmake -DEXE=<korvanta.exe> -DPACKAGE=<zip> -DWORK=<scratch dir> -P check_package.cmake

cmake_minimum_required(VERSION 3.25)

if(NOT EXISTS ${PACKAGE})
  message(FATAL_ERROR "no package at ${PACKAGE}")
endif()
# Everything stands in one folder named as the ZIP.
get_filename_component(folder ${PACKAGE} NAME)
string(REGEX REPLACE "\\.zip$" "" folder "${folder}")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(ARCHIVE_EXTRACT INPUT ${PACKAGE} DESTINATION ${WORK})
file(GLOB_RECURSE shipped ${WORK}/*)
list(TRANSFORM shipped REPLACE "^${WORK}/" "")
list(SORT shipped)
if(NOT shipped STREQUAL "${folder}/README.md;${folder}/korvanta.exe")
  message(FATAL_ERROR "${PACKAGE} holds '${shipped}', not ${folder}/ with README.md and korvanta.exe")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/${folder}/korvanta.exe ${EXE}
  RESULT_VARIABLE differs)
file(REMOVE_RECURSE ${WORK})
if(differs)
  message(FATAL_ERROR "korvanta.exe in ${PACKAGE} is not the tested ${EXE}")
endif()
