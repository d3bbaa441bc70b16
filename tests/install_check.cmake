# Checks what `cmake --install` of a native build installs: the program
# alone, as bin/korvanta under the prefix, byte for byte the one built.
# Usage: cmake -DBUILD=<build tree> -DEXE=<built korvanta> -DWORK=<scratch dir>
#              -P install_check.cmake

cmake_minimum_required(VERSION 3.25)

set(prefix /opt/korvanta)
file(REMOVE_RECURSE "${WORK}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${WORK}/root
          ${CMAKE_COMMAND} --install "${BUILD}" --prefix ${prefix}
  OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install ${BUILD} failed: ${status}\n${log}")
endif()

# What was installed, as the install step itself records it.
file(STRINGS "${BUILD}/install_manifest.txt" installed)
if(NOT installed STREQUAL "${prefix}/bin/korvanta")
  message(FATAL_ERROR "installed '${installed}', not just ${prefix}/bin/korvanta")
endif()
set(program "${WORK}/root${prefix}/bin/korvanta")
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${program}" "${EXE}"
  RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "${program} is not the built ${EXE}")
endif()
file(REMOVE_RECURSE "${WORK}")
