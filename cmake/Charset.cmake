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

# Looks for the probe text in `object` (a file's bytes in lower-case hex):
# puts how many times it is there into `count_out` and, when that is once,
# the bytes between its markers (in hex) into `hex_out`. The markers are
# ASCII, the same bytes in every encoding used here.
function(korvanta_probe_payload object hex_out count_out)
  # A blank before each byte, so that a marker only matches on a byte
  # boundary, never across two bytes' hex digits.
  string(REGEX REPLACE "(..)" " \\1" bytes "${object}")
  set(start " 3c 6b 6f 72 76 61 6e 74 61 3e")   # <korvanta>
  set(end " 3c 2f 6b 6f 72 76 61 6e 74 61 3e")  # </korvanta>
  # Counting both markers keeps a marker inside the text, or a second copy
  # of the text (the intermediate code of a fat LTO object holds one),
  # from giving a wrong answer.
  string(REGEX MATCHALL "${start}" starts "${bytes}")
  string(REGEX MATCHALL "${end}" ends "${bytes}")
  list(LENGTH starts count)
  list(LENGTH ends end_count)
  if(end_count GREATER count)
    set(count ${end_count})
  endif()
  set(hex "")
  if(count EQUAL 1)
    string(FIND "${bytes}" "${start}" from)
    string(FIND "${bytes}" "${end}" to)
    if(from LESS 0 OR to LESS from)
      set(count 0)
    else()
      string(LENGTH "${start}" length)
      math(EXPR from "${from} + ${length}")
      math(EXPR length "${to} - ${from}")
      string(SUBSTRING "${bytes}" ${from} ${length} hex)
      string(REPLACE " " "" hex "${hex}")
    endif()
  endif()
  set(${hex_out} "${hex}" PARENT_SCOPE)
  set(${count_out} ${count} PARENT_SCOPE)
endfunction()

# Compiles `text` (UTF-8, usable inside a C string literal as it stands)
# with the charset flags and puts the bytes it became, in lower-case hex,
# into `hex_out`. When it does not compile, `hex_out` is empty and
# `error_out` holds the compiler's first error line. An optional fourth
# argument gets every flag the probe is compiled with. The bytes are kept in
# the cache for this compiler, its flags and the text, so a reconfigure
# does not compile the probe again.
# REQUIRES: project mode with CXX enabled.
function(korvanta_execution_bytes text hex_out error_out)
  set(flags_out "${ARGV3}")
  set(flags ${KORVANTA_CHARSET_FLAGS})
  # try_compile builds this configuration (a multi-config generator's
  # default is Debug) and adds its flags to CMAKE_CXX_FLAGS.
  set(config "${CMAKE_TRY_COMPILE_CONFIGURATION}")
  get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
  if(NOT config AND multi_config)
    set(config Debug)
  endif()
  string(TOUPPER "${config}" config)
  set(flag_vars CMAKE_CXX_FLAGS)
  if(config)
    list(APPEND flag_vars CMAKE_CXX_FLAGS_${config})
  endif()
  # The probe asks about the compiler's conversion, not its optimiser: an
  # LTO object holds the compiler's intermediate code instead of the bytes.
  if(MSVC)
    foreach(var IN LISTS flag_vars)
      string(REGEX REPLACE "(^| )[-/]GL( [-/]GL)*( |$)" " " ${var} "${${var}}")
    endforeach()
  elseif(CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang|AppleClang|IntelLLVM)$")
    list(APPEND flags -fno-lto)
  endif()

  # The probe's flags as the compiler gets them, for the key and messages.
  set(all_flags "")
  foreach(var IN LISTS flag_vars)
    string(APPEND all_flags " ${${var}}")
  endforeach()
  string(REPLACE ";" " " all_flags "${all_flags} ${flags}")
  string(REGEX REPLACE "  +" " " all_flags "${all_flags}")
  string(STRIP "${all_flags}" all_flags)
  if(flags_out)
    set(${flags_out} "${all_flags}" PARENT_SCOPE)
  endif()

  # The answer is kept under whatever it depends on, and the probe's own
  # code; the compiler's time stamp catches an upgrade in place.
  file(SHA256 "${CMAKE_CURRENT_FUNCTION_LIST_FILE}" probe_code)
  file(TIMESTAMP "${CMAKE_CXX_COMPILER}" compiler_time "%s")
  string(SHA256 key "${probe_code}\n${CMAKE_CXX_COMPILER}\n${compiler_time}\n\
${CMAKE_CXX_COMPILER_ID}\n${CMAKE_CXX_COMPILER_VERSION}\n${CMAKE_CXX_COMPILER_TARGET}\n\
${CMAKE_SYSROOT}\n${CMAKE_CXX_STANDARD}\n${CMAKE_CXX_EXTENSIONS}\n${config}\n\
${all_flags}\n${text}")
  string(SUBSTRING "${key}" 0 16 key)
  set(slot KORVANTA_CHARSET_PROBE_${key})

  if(DEFINED CACHE{${slot}})
    set(${hex_out} "${${slot}}" PARENT_SCOPE)
    set(${error_out} "" PARENT_SCOPE)
    return()
  endif()

  set(dir ${CMAKE_BINARY_DIR}/CMakeFiles/korvanta_charset)
  file(WRITE ${dir}/probe.cpp
    "extern const char korvantaProbe[] = \"<korvanta>\" \"${text}\" \"</korvanta>\";\n")
  # A library: nothing needs to link, and a cross build works the same.
  set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
  try_compile(compiled ${dir}/build SOURCES ${dir}/probe.cpp
    COMPILE_DEFINITIONS ${flags}
    OUTPUT_VARIABLE log
    COPY_FILE ${dir}/probe.lib
    NO_CACHE)
  set(hex "")
  set(error "")
  if(compiled)
    file(READ ${dir}/probe.lib object HEX)
    korvanta_probe_payload("${object}" hex count)
    if(NOT count EQUAL 1)
      # Neither the text's fault nor the compiler's answer: the check itself
      # cannot read this object.
      if(count EQUAL 0)
        set(found "was not found")
      else()
        set(found "was found ${count} times (once expected)")
      endif()
      message(FATAL_ERROR
        "Cannot check the bytes of the program's texts: the probe text ${found} "
        "in the object file ${dir}/probe.lib, which ${CMAKE_CXX_COMPILER} "
        "(${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}) compiled with "
        "'${all_flags}'.")
    endif()
    # A failure is not kept: it may not last (a full disk), and it stops
    # the configure step anyway.
    set(${slot} "${hex}" CACHE INTERNAL "Bytes (hex) the compiler made of a probe text")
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
  korvanta_execution_bytes("${text}" got error all_flags)
  if(got STREQUAL want)
    return()
  endif()
  if(error)
    set(got "an error: ${error}")
  endif()
  # Every flag the probe got, not only the charset ones: flags the build
  # adds (CMAKE_CXX_FLAGS) can undo those.
  string(REPLACE ";" " " flags "${KORVANTA_CHARSET_FLAGS}")
  message(FATAL_ERROR
    "The C++ compiler ${CMAKE_CXX_COMPILER} (${CMAKE_CXX_COMPILER_ID} "
    "${CMAKE_CXX_COMPILER_VERSION}) cannot produce GBK text. Korvanta's texts "
    "are UTF-8 in its sources and must be GBK in the program; the project "
    "compiles them with '${flags}'. With all the flags of this build, "
    "'${all_flags}', this compiler turns '${text}' into ${got} (GBK: ${want}).\n"
    "Use a compiler that can: GCC (g++), MinGW-w64 GCC "
    "(x86_64-w64-mingw32-g++-posix) or MSVC; clang cannot.")
endfunction()
