# Checks that the ZIP for Windows users holds, in one folder named as the
# ZIP, exactly the korvanta.exe that the tests run and the player's guide
# README.txt, as Notepad shows it right on any locale: UTF-8 with a BOM and
# CR LF line ends. With GUIDE, the guide must be that file of the sources.
# The build runs it on every ZIP it makes, and the wine tests on the one
# they find.
# Usage: cmake -DEXE=<korvanta.exe> -DPACKAGE=<zip> -DWORK=<scratch dir>
#              [-DGUIDE=<packaging/README.txt>] -P check_zip.cmake

cmake_minimum_required(VERSION 3.25)

if(NOT EXISTS "${PACKAGE}")
  message(FATAL_ERROR "no package at ${PACKAGE}")
endif()
# The names as the ZIP holds them: no glob or regex sees the paths here.
execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf "${PACKAGE}"
  OUTPUT_VARIABLE shipped RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cannot list ${PACKAGE}: ${status}")
endif()
string(STRIP "${shipped}" shipped)
string(REPLACE "\n" ";" shipped "${shipped}")
get_filename_component(folder "${PACKAGE}" NAME_WLE)
# Some tools store the folder itself too: that adds nothing.
list(REMOVE_ITEM shipped "${folder}/")
list(SORT shipped)
if(NOT shipped STREQUAL "${folder}/README.txt;${folder}/korvanta.exe")
  message(FATAL_ERROR "${PACKAGE} holds '${shipped}', not just ${folder}/README.txt and ${folder}/korvanta.exe")
endif()

file(REMOVE_RECURSE "${WORK}")
file(ARCHIVE_EXTRACT INPUT "${PACKAGE}" DESTINATION "${WORK}")
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${WORK}/${folder}/korvanta.exe" "${EXE}"
  RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "korvanta.exe in ${PACKAGE} is not the tested ${EXE}")
endif()

# Read as hex, since file(READ) as text drops the CRs; a blank after each
# byte ("ef bb bf ") makes every match start on a byte.
set(guide "${WORK}/${folder}/README.txt")
file(READ "${guide}" hex HEX)
string(REGEX REPLACE "(..)" "\\1 " bytes "${hex}")
if(NOT bytes MATCHES "^ef bb bf ")
  message(FATAL_ERROR "README.txt in ${PACKAGE} does not start with the UTF-8 BOM (EF BB BF)")
endif()
string(REPLACE "0d 0a " "" bare "${bytes}")
string(FIND "${bare}" "0a " at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "README.txt in ${PACKAGE} has a line end without CR")
endif()
if(GUIDE)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${guide}" "${GUIDE}"
    RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "README.txt in ${PACKAGE} is not ${GUIDE}")
  endif()
endif()
file(REMOVE_RECURSE "${WORK}")
