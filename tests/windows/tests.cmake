# The end-to-end cases again, against korvanta.exe of a MinGW build run under
# wine, with Windows text-mode line ends; plus checks of the .exe itself.
# Included from tests/CMakeLists.txt when KORVANTA_WINDOWS_EXE is set.

find_program(KORVANTA_WINE wine REQUIRED)
find_program(KORVANTA_WINESERVER wineserver REQUIRED)
find_program(KORVANTA_MINGW_OBJDUMP x86_64-w64-mingw32-objdump REQUIRED)

# Where the .exe comes from decides what the run can vouch for. An .exe of
# a MinGW build tree is first brought up to date by that tree's own build
# tool, whichever generator it uses, so the run tests what the sources make
# now: for a tree of these sources, the .exe and its ZIP (which is then
# checked too); for a tree of other sources, the .exe alone. A bare .exe is
# tested as it is.
get_filename_component(windows_build "${KORVANTA_WINDOWS_EXE}" DIRECTORY)
set(windows_home "")
if(EXISTS "${windows_build}/CMakeCache.txt")
  load_cache("${windows_build}" READ_WITH_PREFIX windows_ CMAKE_HOME_DIRECTORY)
  file(REAL_PATH "${windows_CMAKE_HOME_DIRECTORY}" windows_home)
endif()
file(REAL_PATH "${PROJECT_SOURCE_DIR}" source_home)
if(windows_home STREQUAL source_home)
  set(windows_target "")
  set(windows_package "${windows_build}/korvanta-${PROJECT_VERSION}-windows-x64.zip")
elseif(windows_home)
  set(windows_target korvanta)
  message(WARNING "${KORVANTA_WINDOWS_EXE} comes from a build of other sources "
                  "(${windows_home}): wine.build brings it up to date with those sources, "
                  "its ZIP is not checked (no wine.package), and the cases run under wine "
                  "are this tree's.")
elseif(NOT EXISTS "${KORVANTA_WINDOWS_EXE}")
  message(FATAL_ERROR "no korvanta.exe at ${KORVANTA_WINDOWS_EXE}; "
                      "build it first with: cmake --workflow --preset mingw")
else()
  message(WARNING "${KORVANTA_WINDOWS_EXE} is in no build tree: it is tested as it is; "
                  "nothing brings it up to date (no wine.build) or checks its ZIP (no wine.package).")
endif()

# A program older than its sources would pass or fail for the wrong code:
# every test of the .exe waits for its tree's build, a no-op when nothing
# changed.
if(windows_home)
  add_test(NAME wine.build
    COMMAND ${CMAKE_COMMAND} -DTREE=${windows_build} -DTARGET=${windows_target}
            -P ${CMAKE_CURRENT_LIST_DIR}/build_windows.cmake)
  set_tests_properties(wine.build PROPERTIES FIXTURES_SETUP windows_exe TIMEOUT 900)
endif()

# Debian's wine has no preloader to reserve Windows' fixed addresses before
# anything else is mapped: with address space layout randomisation a start
# now and then finds one taken ("failed to map the shared user data:
# c0000018"), exits 1 and writes nothing. Started without randomisation,
# wine finds the same layout every time.
set(wine_command "${KORVANTA_WINE}")
find_program(KORVANTA_SETARCH setarch)
if(KORVANTA_SETARCH)
  execute_process(COMMAND ${KORVANTA_SETARCH} ${CMAKE_HOST_SYSTEM_PROCESSOR} -R true
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(status EQUAL 0)
    set(wine_command "${KORVANTA_SETARCH} ${CMAKE_HOST_SYSTEM_PROCESSOR} -R ${KORVANTA_WINE}")
  endif()
endif()

# No Mono or Gecko: the prefix needs neither, and fetching them cannot work
# here. wineserver keeps its socket folder under TMPDIR and leaves it there:
# in the build tree, it goes with it.
set(wine_env "WINEDEBUG=-all;WINEDLLOVERRIDES=mscoree,mshtml=;\
WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix;TMPDIR=${CMAKE_BINARY_DIR}/wine-tmp")

# One fresh prefix and one persistent server per run, ready before any test
# starts wine: tests that race to create them fail or wait on wine.
add_test(NAME wine.prefix
  COMMAND ${CMAKE_COMMAND} "-DWINE=${wine_command}" -DWINESERVER=${KORVANTA_WINESERVER}
          -DLOG=${CMAKE_BINARY_DIR}/wineserver.log
          -P ${CMAKE_CURRENT_LIST_DIR}/start_wine.cmake)
set_tests_properties(wine.prefix PROPERTIES ENVIRONMENT "${wine_env}" FIXTURES_SETUP wine)

# Leave no wineserver behind, also after a failed run.
add_test(NAME wine.stop
  COMMAND ${CMAKE_COMMAND} -DWINESERVER=${KORVANTA_WINESERVER}
          -P ${CMAKE_CURRENT_LIST_DIR}/stop_wine.cmake)
set_tests_properties(wine.stop PROPERTIES
  ENVIRONMENT "${wine_env}" FIXTURES_CLEANUP wine TIMEOUT 60)

gtest_discover_tests(korvanta_e2e_tests TEST_PREFIX "wine." TEST_LIST korvanta_wine_tests
                     NO_PRETTY_VALUES)

# gtest_discover_tests flattens a list given in PROPERTIES, so the environment
# (several variables) is set on the discovered tests by a script CTest reads
# after the discovery results.
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/wine_properties.cmake
  "if(korvanta_wine_tests)\n"
  "  set_tests_properties(\${korvanta_wine_tests} PROPERTIES\n"
  "    FIXTURES_REQUIRED \"wine;windows_exe\"\n"
  "    ENVIRONMENT \"KORVANTA_EXE=${KORVANTA_WINDOWS_EXE};"
  "KORVANTA_EMULATOR=${wine_command};KORVANTA_CRLF=1;${wine_env}\")\n"
  "endif()\n")
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES
  ${CMAKE_CURRENT_BINARY_DIR}/wine_properties.cmake)

# The program runs alone on Windows, and ships stripped.
add_test(NAME wine.imports
  COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${KORVANTA_MINGW_OBJDUMP} -DEXE=${KORVANTA_WINDOWS_EXE}
          -P ${CMAKE_CURRENT_LIST_DIR}/check_imports.cmake)
add_test(NAME wine.stripped
  COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${KORVANTA_MINGW_OBJDUMP} -DEXE=${KORVANTA_WINDOWS_EXE}
          -P ${CMAKE_CURRENT_LIST_DIR}/check_stripped.cmake)
set(windows_checks wine.imports wine.stripped)
if(DEFINED windows_package)
  add_test(NAME wine.package
    COMMAND ${CMAKE_COMMAND} -DEXE=${KORVANTA_WINDOWS_EXE} -DPACKAGE=${windows_package}
            -DGUIDE=${PROJECT_SOURCE_DIR}/packaging/README.txt
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/package_check
            -P ${PROJECT_SOURCE_DIR}/packaging/check_zip.cmake)
  list(APPEND windows_checks wine.package)
endif()
set_tests_properties(${windows_checks} PROPERTIES FIXTURES_REQUIRED windows_exe)
