# The program's libraries, floor by floor, for the main build and the fuzz
# build alike. Each floor links only the floors below it, and every include
# is written from the project root ("console/console.h").
#   console/       colours, lowercasing, search, shared screen pieces, reading
#   troubleshoot/  on console/: the rules and the question dialogue
#   modsearch/     on console/: the catalogue, the listings and the dialogue
#   app/           on all three: the main menu and main() (korvanta_main)
# REQUIRES: korvanta_options and korvanta_settings exist.

get_filename_component(KORVANTA_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
target_include_directories(korvanta_options INTERFACE ${KORVANTA_ROOT})

set(KORVANTA_FLOORS console troubleshoot modsearch app)
foreach(floor IN LISTS KORVANTA_FLOORS)
  add_subdirectory(${KORVANTA_ROOT}/${floor} ${CMAKE_BINARY_DIR}/${floor})
endforeach()
