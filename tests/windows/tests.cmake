# The end-to-end cases again, against korvanta.exe of a MinGW build run under
# wine, with Windows text-mode line ends; plus a check of what the .exe imports.
# Included from tests/CMakeLists.txt when KORVANTA_WINDOWS_EXE is set.

find_program(KORVANTA_WINE wine REQUIRED)
find_program(KORVANTA_WINESERVER wineserver REQUIRED)
find_program(KORVANTA_MINGW_OBJDUMP x86_64-w64-mingw32-objdump REQUIRED)

# No Mono or Gecko: the prefix needs neither, and fetching them cannot work here.
set(wine_env "WINEDEBUG=-all;WINEDLLOVERRIDES=mscoree,mshtml=;WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix")

# One fresh prefix per run, made before any test starts wine: tests that race
# to create it fail.
add_test(NAME wine.prefix
  COMMAND ${CMAKE_COMMAND} -DWINE=${KORVANTA_WINE} -DWINESERVER=${KORVANTA_WINESERVER}
          -P ${CMAKE_CURRENT_LIST_DIR}/make_prefix.cmake)
set_tests_properties(wine.prefix PROPERTIES ENVIRONMENT "${wine_env}" FIXTURES_SETUP wine)

# Leave no wineserver behind.
add_test(NAME wine.stop COMMAND ${KORVANTA_WINESERVER} -w)
set_tests_properties(wine.stop PROPERTIES
  ENVIRONMENT "${wine_env}" FIXTURES_CLEANUP wine TIMEOUT 60)

gtest_discover_tests(korvanta_e2e_tests TEST_PREFIX "wine." TEST_LIST korvanta_wine_tests)

# gtest_discover_tests flattens a list given in PROPERTIES, so the environment
# (several variables) is set on the discovered tests by a script CTest reads
# after the discovery results.
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/wine_properties.cmake
  "if(korvanta_wine_tests)\n"
  "  set_tests_properties(\${korvanta_wine_tests} PROPERTIES\n"
  "    FIXTURES_REQUIRED wine\n"
  "    ENVIRONMENT \"KORVANTA_EXE=${KORVANTA_WINDOWS_EXE};"
  "KORVANTA_EMULATOR=${KORVANTA_WINE};KORVANTA_CRLF=1;${wine_env}\")\n"
  "endif()\n")
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES
  ${CMAKE_CURRENT_BINARY_DIR}/wine_properties.cmake)

add_test(NAME wine.imports
  COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${KORVANTA_MINGW_OBJDUMP} -DEXE=${KORVANTA_WINDOWS_EXE}
          -P ${CMAKE_CURRENT_LIST_DIR}/check_imports.cmake)
