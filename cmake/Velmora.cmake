# Shared build rules: compiler flags, and one static library / one test binary per folder.

# Flags every target of the game gets. Seeded picks depend on single precision arithmetic with
# no fused multiply-add, so contraction is off and fast-math is never used.
add_library(velmora_flags INTERFACE)
target_compile_options(velmora_flags INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wcast-align -Woverloaded-virtual
  -ffp-contract=off -fno-fast-math)
# GCC 12 reports overlapping copies inside std::string concatenation at -O2 and above that cannot
# happen (a known false positive of that release); the warning is kept for the other compilers.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(velmora_flags INTERFACE -Wno-restrict)
endif()
if(VELMORA_WERROR)
  target_compile_options(velmora_flags INTERFACE -Werror)
endif()
if(VELMORA_SANITIZE)
  target_compile_options(velmora_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  # Linked as fixed-position executables: the sanitizers' per-check records would otherwise each
  # need a load-time relocation, which more than doubles the size of every test binary.
  target_link_options(velmora_flags INTERFACE -fsanitize=address,undefined -no-pie)
  # Every checked pointer use carries a record of its own, doubled by the address sanitizer's red
  # zone: the null and alignment checks alone made each test binary hundreds of megabytes and the
  # sanitizer build outgrew a small disk. A null dereference still stops the test with its stack
  # (the address sanitizer reports the fault), and the target has no alignment traps.
  target_compile_options(velmora_flags INTERFACE -fno-sanitize=null,alignment)
endif()

# Debug information is written compressed, and static libraries are thin archives that point at
# their objects instead of holding a second copy: a debug build and a sanitizer build of every test
# then fit side by side on a small disk.
target_compile_options(velmora_flags INTERFACE $<$<CONFIG:Debug>:-gz>)
target_link_options(velmora_flags INTERFACE $<$<CONFIG:Debug>:-gz>)
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")

# Faster builds for continuous integration, off for developers' everyday builds (a file then
# compiles on its own, as it always must). VELMORA_PCH precompiles, once per target, the standard
# and library headers nearly every file includes; VELMORA_UNITY builds the test binaries as unity
# batches. Neither may hide an include a file needs: the release build in scripts/test compiles
# every file of src/ on its own, without either. The libraries share the engine library's
# precompiled headers, and the test binaries those of velmora_test_pch (all of them compile with
# the same flags), so the headers are compiled twice in all, not once per target.
option(VELMORA_PCH "Precompile the headers nearly every file includes" OFF)
option(VELMORA_UNITY "Build the test binaries as unity batches" OFF)
set(VELMORA_PCH_HEADERS
  <algorithm> <array> <cmath> <cstddef> <cstdint> <functional> <limits> <map> <memory> <optional>
  <span> <string> <string_view> <unordered_map> <utility> <vector>
  <nlohmann/json.hpp>
  "${PROJECT_SOURCE_DIR}/src/1_foundation/engine/PlatformLog.h"
  "${PROJECT_SOURCE_DIR}/src/1_foundation/engine/GameObject.h"
  "${PROJECT_SOURCE_DIR}/src/1_foundation/engine/Component.h")
set(VELMORA_TEST_PCH_HEADERS ${VELMORA_PCH_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)
# Files of a test binary per unity batch: large enough that the batches share their headers'
# templates, small enough that a binary's batches still build side by side.
set(VELMORA_UNITY_BATCH_SIZE 8 CACHE STRING "Test files per unity batch")

set(VELMORA_CONTENT_DIR "${PROJECT_SOURCE_DIR}/content" CACHE PATH "The game's data assets")

# The CMake name of a folder of the layer table: the floor dropped and '/' turned into '_'
# ("6_screens/fight/hud" is fight_hud): velmora_<name> is its library, <name>_tests its tests.
function(velmora_unit_name folder out)
  string(REGEX REPLACE "^[0-9]+_[a-z]+/" "" name "${folder}")
  string(REPLACE "/" "_" name "${name}")
  set(${out} "${name}" PARENT_SCOPE)
endfunction()

# The layer table, src/Layers.txt: one line per folder, "<folder> <kind> <folders it builds on...>".
# Sets VELMORA_LAYERS (the folders, bottom up) and VELMORA_LAYER_USES_<name> for each, where <name>
# is the folder's CMake name (velmora_unit_name).
function(velmora_read_layers)
  file(STRINGS "${PROJECT_SOURCE_DIR}/src/Layers.txt" lines)
  set(folders "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "#.*" "" line "${line}")
    string(STRIP "${line}" line)
    if(line STREQUAL "")
      continue()
    endif()
    string(REGEX REPLACE "[ \t]+" ";" fields "${line}")
    list(POP_FRONT fields folder kind)
    list(REMOVE_ITEM fields "-")
    velmora_unit_name("${folder}" name)
    list(APPEND folders "${folder}")
    set(VELMORA_LAYER_USES_${name} "${fields}" PARENT_SCOPE)
    set(VELMORA_LAYER_KIND_${name} "${kind}" PARENT_SCOPE)
  endforeach()
  set(VELMORA_LAYERS "${folders}" PARENT_SCOPE)
  set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    "${PROJECT_SOURCE_DIR}/src/Layers.txt")
endfunction()

# The libraries a folder links: those of the folders it builds on; a folder that has no library
# yet stands for the folders it builds on in turn.
function(velmora_layer_links folder out)
  velmora_unit_name("${folder}" name)
  set(links "")
  foreach(use IN LISTS VELMORA_LAYER_USES_${name})
    velmora_unit_name("${use}" use_name)
    if(TARGET velmora_${use_name})
      list(APPEND links velmora_${use_name})
    else()
      velmora_layer_links("${use}" nested)
      list(APPEND links ${nested})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES links)
  set(${out} "${links}" PARENT_SCOPE)
endfunction()

# velmora_library(<area>)
# Builds every .cpp of src/<area>, and of its subfolders that have no line of their own in the
# layer table, into the static library velmora_<name> (<name>: its CMake name),
# linked to the libraries of the folders the table says it builds on. Headers are included by
# their path from src/. Called for the table's folders bottom up, so that the libraries a
# folder links are known.
function(velmora_library area)
  velmora_unit_name("${area}" name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${area}/*.cpp")
  foreach(other IN LISTS VELMORA_LAYERS)
    if(other MATCHES "^${area}/")
      list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/src/${other}/")
    endif()
  endforeach()
  velmora_layer_links("${area}" deps)
  if(sources)
    add_library(velmora_${name} STATIC ${sources})
    target_include_directories(velmora_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(velmora_${name} PUBLIC velmora_flags ${deps})
    if(VELMORA_PCH)
      if(name STREQUAL "engine")
        target_precompile_headers(velmora_engine PRIVATE ${VELMORA_PCH_HEADERS})
      else()
        target_precompile_headers(velmora_${name} REUSE_FROM velmora_engine)
      endif()
    endif()
  else()
    # A folder whose first code has not arrived yet: headers only.
    add_library(velmora_${name} INTERFACE)
    target_include_directories(velmora_${name} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(velmora_${name} INTERFACE velmora_flags ${deps})
  endif()
endfunction()

# The precompiled headers every test binary reuses: made once, by an object library of one empty
# file compiled with the test binaries' flags.
function(velmora_test_pch)
  if(TARGET velmora_test_pch)
    return()
  endif()
  set(source "${PROJECT_BINARY_DIR}/velmora_test_pch.cpp")
  if(NOT EXISTS "${source}")
    file(WRITE "${source}" "// The test binaries' precompiled headers are made with this file.\n")
  endif()
  add_library(velmora_test_pch OBJECT "${source}")
  target_include_directories(velmora_test_pch PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(velmora_test_pch PRIVATE velmora_engine GTest::gtest GTest::gmock)
  target_precompile_headers(velmora_test_pch PRIVATE ${VELMORA_TEST_PCH_HEADERS})
endfunction()

# velmora_tests(<area> [DEPS <targets...>] [LEGS <gtest filter>])
# Builds every .cpp of tests/<area> into one GoogleTest binary <name>_tests. Each of its tests is a
# ctest entry labelled <name>_tests; the tests LEGS matches (a --gtest_filter pattern: the scripted
# legs that play a whole stretch of a run, minutes each) carry the label "legs" as well, so an
# everyday run can leave them out (ctest -LE legs).
function(velmora_tests area)
  cmake_parse_arguments(ARG "" "LEGS" "DEPS" ${ARGN})
  velmora_unit_name("${area}" name)
  file(GLOB sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${area}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name}_tests ${sources})
  target_include_directories(${name}_tests PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(${name}_tests PRIVATE velmora_${name} ${ARG_DEPS} GTest::gtest GTest::gmock
    GTest::gtest_main)
  target_compile_definitions(${name}_tests PRIVATE VELMORA_CONTENT_DIR="${VELMORA_CONTENT_DIR}"
    VELMORA_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/${area}/data")
  if(VELMORA_PCH)
    velmora_test_pch()
    target_precompile_headers(${name}_tests REUSE_FROM velmora_test_pch)
  endif()
  if(VELMORA_UNITY)
    set_target_properties(${name}_tests PROPERTIES UNITY_BUILD ON
      UNITY_BUILD_BATCH_SIZE ${VELMORA_UNITY_BATCH_SIZE})
  endif()
  if(ARG_LEGS)
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST TEST_FILTER "-${ARG_LEGS}"
      WORKING_DIRECTORY "${PROJECT_BINARY_DIR}" PROPERTIES LABELS ${name}_tests)
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST TEST_FILTER "${ARG_LEGS}" TEST_LIST ${name}_legs
      WORKING_DIRECTORY "${PROJECT_BINARY_DIR}" PROPERTIES LABELS ${name}_tests)
    # A list does not pass through the discovery's PROPERTIES, so the second label is set once the
    # legs are listed, by a file ctest reads after the discovered tests.
    set(legs_labels "${CMAKE_CURRENT_BINARY_DIR}/${name}_legs_labels.cmake")
    file(WRITE "${legs_labels}" "if(${name}_legs)\n"
      "  set_tests_properties(\${${name}_legs} PROPERTIES LABELS \"${name}_tests;legs\")\nendif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${legs_labels}")
  else()
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY "${PROJECT_BINARY_DIR}" PROPERTIES LABELS ${name}_tests)
  endif()
  # Listed in <build>/test-targets.txt, so scripts/test can build and run one binary at a time.
  set_property(GLOBAL APPEND PROPERTY VELMORA_TEST_TARGETS ${name}_tests)
endfunction()
