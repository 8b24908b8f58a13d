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
endif()

# Debug information is written compressed, and static libraries are thin archives that point at
# their objects instead of holding a second copy: a debug build and a sanitizer build of every test
# then fit side by side on a small disk.
target_compile_options(velmora_flags INTERFACE $<$<CONFIG:Debug>:-gz>)
target_link_options(velmora_flags INTERFACE $<$<CONFIG:Debug>:-gz>)
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")

set(VELMORA_CONTENT_DIR "${PROJECT_SOURCE_DIR}/content" CACHE PATH "The game's data assets")

# velmora_library(<area> [DEPS <targets...>])
# Builds every .cpp of src/<area> into the static library velmora_<name>, where <name> is the
# area with '/' turned into '_'. Headers are included as "<area>/File.h" from src/.
function(velmora_library area)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  string(REPLACE "/" "_" name "${area}")
  file(GLOB sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${area}/*.cpp")
  if(sources)
    add_library(velmora_${name} STATIC ${sources})
    target_include_directories(velmora_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(velmora_${name} PUBLIC velmora_flags ${ARG_DEPS})
    # Subsystems that refer to each other form cycles of static libraries; the linker walks such a
    # cycle a few times so that every symbol one of them needs from another is found.
    set_target_properties(velmora_${name} PROPERTIES LINK_INTERFACE_MULTIPLICITY 4)
  else()
    # A folder whose first code has not arrived yet: headers only, or nothing.
    add_library(velmora_${name} INTERFACE)
    target_include_directories(velmora_${name} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(velmora_${name} INTERFACE velmora_flags ${ARG_DEPS})
  endif()
endfunction()

# velmora_tests(<area> [DEPS <targets...>])
# Builds every .cpp of tests/<area> into one GoogleTest binary <name>_tests.
function(velmora_tests area)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  string(REPLACE "/" "_" name "${area}")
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
  gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY "${PROJECT_BINARY_DIR}" PROPERTIES LABELS ${name}_tests)
  # Listed in <build>/test-targets.txt, so scripts/test can build and run one binary at a time.
  set_property(GLOBAL APPEND PROPERTY VELMORA_TEST_TARGETS ${name}_tests)
endfunction()
