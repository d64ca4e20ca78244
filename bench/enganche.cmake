# Given to the game's configure step as CMAKE_PROJECT_garrofo3_INCLUDE, so the measuring
# programs build beside the game from its own targets (named before they are made: CMake
# resolves them once the whole tree is read).
add_subdirectory(${CMAKE_CURRENT_LIST_DIR} ${CMAKE_BINARY_DIR}/bench)
