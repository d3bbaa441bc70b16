# Configures the project with compilers that cannot write GBK and expects
# the configure step to refuse each with its message.
# Usage: cmake -DROOT=<project root> -DCXX=<GNU compiler> -DWORK=<scratch dir>
#              [-DCLANG=<clang++>] -P charset_check_test.cmake

cmake_minimum_required(VERSION 3.25)

# A GNU compiler told to write UTF-8 after the project's flags: the check
# must look at the bytes, not at the compiler's name.
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/utf8-g++ "#!/bin/sh\nexec '${CXX}' \"$@\" -fexec-charset=UTF-8\n")
file(CHMOD ${WORK}/utf8-g++ PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(compilers ${WORK}/utf8-g++)
if(CLANG)
  list(APPEND compilers ${CLANG})
endif()

foreach(compiler IN LISTS compilers)
  file(REMOVE_RECURSE ${WORK}/build)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${ROOT} -B ${WORK}/build -DCMAKE_CXX_COMPILER=${compiler}
            -DKORVANTA_BUILD_TESTS=OFF -DKORVANTA_BUILD_BENCH=OFF
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  # CMake wraps long messages; compare with the line breaks taken out.
  string(REGEX REPLACE "[ \n]+" " " err "${err}")
  if(status EQUAL 0)
    message(SEND_ERROR "${compiler}: configured, though it cannot write GBK")
  elseif(NOT err MATCHES "cannot produce GBK text" OR NOT err MATCHES "GCC \\(g\\+\\+\\)")
    message(SEND_ERROR "${compiler}: refused without the GBK message:\n${err}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
