# Packs the ZIP for Windows players: one folder named as the ZIP, holding
# korvanta.exe and the guide README.txt, then checks what it packed, so a
# build never ends with an empty or incomplete ZIP. The files are named one
# by one, never found by a pattern, so no path can change what is packed;
# the staging folder is inside the build tree, and nothing is left outside it.
# Usage: cmake -DEXE=<korvanta.exe> -DGUIDE=<packaging/README.txt> -DZIP=<zip>
#              -DSTAGE=<scratch dir in the build tree> -P make_zip.cmake

cmake_minimum_required(VERSION 3.25)

get_filename_component(folder "${ZIP}" NAME_WLE)
file(REMOVE_RECURSE "${STAGE}")
file(MAKE_DIRECTORY "${STAGE}/${folder}")
file(COPY_FILE "${EXE}" "${STAGE}/${folder}/korvanta.exe")
file(COPY_FILE "${GUIDE}" "${STAGE}/${folder}/README.txt")

# Packed under another name first: the ZIP's own name only ever holds one
# that passed the check.
file(REMOVE "${ZIP}")
set(packed "${STAGE}/${folder}.zip")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E tar cf "${packed}" --format=zip --
          "${folder}/korvanta.exe" "${folder}/README.txt"
  WORKING_DIRECTORY "${STAGE}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "packing ${packed} failed: ${status}")
endif()

set(PACKAGE "${packed}")
set(WORK "${STAGE}/check")
include(${CMAKE_CURRENT_LIST_DIR}/check_zip.cmake)

file(RENAME "${packed}" "${ZIP}")
file(REMOVE_RECURSE "${STAGE}")
