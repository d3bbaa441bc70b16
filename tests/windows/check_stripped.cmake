# Checks that a Windows program carries no symbol table and no debug
# sections: what ships is the stripped program.
# Usage: cmake -DOBJDUMP=<x86_64-w64-mingw32-objdump> -DEXE=<program.exe> -P check_stripped.cmake

cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${OBJDUMP} -f ${EXE} OUTPUT_VARIABLE header RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -f ${EXE} failed: ${status}")
endif()
if(NOT header MATCHES "EXEC_P")
  message(FATAL_ERROR "${EXE} is no executable:\n${header}")
endif()
if(header MATCHES "HAS_SYMS|HAS_DEBUG|HAS_LOCALS")
  message(FATAL_ERROR "${EXE} is not stripped:\n${header}")
endif()
