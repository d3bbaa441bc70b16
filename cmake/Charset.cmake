# The texts are UTF-8 in the sources and GBK in the program: the compiler's
# execution character set converts them. Rather than trust a compiler's
# name, these helpers ask the compiler what bytes a text becomes, so a
# compiler that cannot write GBK stops the configure step instead of
# building a program that writes the wrong bytes.
#
# KORVANTA_TEXT_ENCODING is GBK, or UTF-8 for a build that keeps the texts
# as they stand in the sources (the fuzz build: clang has no GBK).

if(NOT DEFINED KORVANTA_TEXT_ENCODING)
  set(KORVANTA_TEXT_ENCODING GBK)
endif()

# The flags that make the compiler read UTF-8 and write the program's texts.
if(KORVANTA_TEXT_ENCODING STREQUAL "UTF-8")
  set(KORVANTA_CHARSET_FLAGS "")
elseif(MSVC)
  set(KORVANTA_CHARSET_FLAGS /source-charset:utf-8 /execution-charset:.936)
else()
  set(KORVANTA_CHARSET_FLAGS -finput-charset=UTF-8 -fexec-charset=GBK)
endif()

# Compiles `text` (UTF-8, usable inside a C string literal as it stands)
# with the charset flags and puts the bytes it became, in lower-case hex,
# into `hex_out`. When it does not compile, `hex_out` is empty and
# `error_out` holds the compiler's first error line.
# REQUIRES: project mode with CXX enabled.
function(korvanta_execution_bytes text hex_out error_out)
  set(dir ${CMAKE_BINARY_DIR}/CMakeFiles/korvanta_charset)
  # The markers are ASCII, the same bytes in every encoding used here.
  file(WRITE ${dir}/probe.cpp
    "extern const char korvantaProbe[] = \"<korvanta>\" \"${text}\" \"</korvanta>\";\n")
  # A library: nothing needs to link, and a cross build works the same.
  set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
  try_compile(compiled ${dir}/build SOURCES ${dir}/probe.cpp
    COMPILE_DEFINITIONS ${KORVANTA_CHARSET_FLAGS}
    OUTPUT_VARIABLE log
    COPY_FILE ${dir}/probe.lib)
  set(hex "")
  set(error "")
  if(compiled)
    file(READ ${dir}/probe.lib object HEX)
    string(REGEX MATCH "3c6b6f7276616e74613e(([0-9a-f][0-9a-f])*)3c2f6b6f7276616e74613e" ignored
           "${object}")
    set(hex "${CMAKE_MATCH_1}")
  else()
    string(REGEX MATCH "[^\n]*[Ee]rror[^\n]*" error "${log}")
    if(NOT error)
      set(error "the compiler failed on the probe")
    endif()
  endif()
  set(${hex_out} "${hex}" PARENT_SCOPE)
  set(${error_out} "${error}" PARENT_SCOPE)
endfunction()

# Stops the configure step unless the compiler turns UTF-8 text into GBK.
function(korvanta_require_gbk)
  set(text "感谢使用Korvanta，再见！")
  set(want "b8d0d0bbcab9d3c34b6f7276616e7461a3acd4d9bcfba3a1")
  korvanta_execution_bytes("${text}" got error)
  if(got STREQUAL want)
    return()
  endif()
  if(error)
    set(got "an error: ${error}")
  endif()
  string(REPLACE ";" " " flags "${KORVANTA_CHARSET_FLAGS}")
  message(FATAL_ERROR
    "The C++ compiler ${CMAKE_CXX_COMPILER} (${CMAKE_CXX_COMPILER_ID} "
    "${CMAKE_CXX_COMPILER_VERSION}) cannot produce GBK text. Korvanta's texts "
    "are UTF-8 in its sources and must be GBK in the program, but with "
    "'${flags}' this compiler turns '${text}' into ${got} (GBK: ${want}).\n"
    "Use a compiler that can: GCC (g++), MinGW-w64 GCC "
    "(x86_64-w64-mingw32-g++-posix) or MSVC; clang cannot.")
endfunction()
