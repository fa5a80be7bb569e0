# Unity build: each target's sources are compiled a few at a time as one translation unit, which
# compiles the shared templates (JSON, functions, the toolkit's) once per group instead of once per
# file: about a third of the compile time. scripts/unity-groups keeps files that declare the same
# file-level name apart. Sanitizer reports and debuggers still name the original files and lines.
option(PL_UNITY "Compile each library's and test program's sources in groups" ON)
set(PL_UNITY_SIZE 20 CACHE STRING "Most sources in one unity group")
find_package(Python3 REQUIRED COMPONENTS Interpreter)
if(PL_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # g++ takes a .cpp included by a group for a header and warns when one of its classes holds a
  # file-local type; in a file compiled on its own that is no warning.
  add_compile_options(-Wno-subobject-linkage)
endif()

function(pl_unity target)
  if(NOT PL_UNITY)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  set(list ${CMAKE_BINARY_DIR}/unity/${target}.txt)
  string(JOIN "\n" content ${sources})
  file(WRITE ${list} "${content}\n")
  execute_process(
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/unity-groups ${PL_UNITY_SIZE}
            ${CMAKE_SOURCE_DIR} ${list}
    OUTPUT_VARIABLE groups RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "scripts/unity-groups failed for ${target}")
  endif()
  string(REPLACE "\n" ";" lines "${groups}")
  foreach(line IN LISTS lines)
    string(FIND "${line}" "|" bar)
    if(bar LESS 1)
      continue()
    endif()
    string(SUBSTRING "${line}" 0 ${bar} group)
    math(EXPR start "${bar} + 1")
    string(SUBSTRING "${line}" ${start} -1 source)
    if(group STREQUAL "-")
      set_source_files_properties(${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    else()
      set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

# A layer is one static library made of every source below its folders. New files are picked
# up on the next build (CONFIGURE_DEPENDS), so adding a class never touches the build files.
function(pl_layer name)
  set(sources)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
    list(APPEND sources ${found})
  endforeach()
  # An empty layer still needs one translation unit to be a library.
  set(stub ${CMAKE_BINARY_DIR}/layers/${name}_layer.cpp)
  if(NOT EXISTS ${stub})
    file(WRITE ${stub} "// ${name}: sources come from its folders.\n")
  endif()
  add_library(${name} STATIC ${sources} ${stub})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  pl_unity(${name})
  # Headers are included by their path from the root: "foundation/net/PLRequest.h".
endfunction()

# A test program per layer, made of every test source below its folders, linked to its layer's
# test support (which brings the layer and everything below it, nothing above). PCH names the
# support library whose precompiled header it reuses (the platform support's by default). ALONE
# names a suite that runs as a test case of its own (a long one, which the shards would wait on),
# "<program>.<suite>", and not in the shards.
function(pl_test_program name)
  cmake_parse_arguments(ARG "" "SUPPORT;PCH;ALONE" "DIRS" ${ARGN})
  if(NOT ARG_PCH)
    set(ARG_PCH pl_test_support_platform)
  endif()
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  pl_unity(${name})
  target_link_libraries(${name} PRIVATE ${ARG_SUPPORT} GTest::gtest GTest::gmock GTest::gtest_main)
  # Position-dependent: the tests run in a few dozen processes, and in a position-independent
  # program the sanitizers' metadata needs millions of relocations at every start (half its cost).
  target_link_options(${name} PRIVATE -no-pie)
  # One include root, the repository's: "tests/support/ui/Harness.h", "storage/db/PLDatabase.h".
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_precompile_headers(${name} REUSE_FROM ${ARG_PCH})
  add_dependencies(${name} pl_test_resources)
  set(suites ${CMAKE_CURRENT_BINARY_DIR}/${name}_shards.cmake)
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -D EXE=$<TARGET_FILE:${name}> -D OUT=${suites} -D CASES=40
            -D TIMEOUT=900 -D ALONE=${ARG_ALONE} -P ${CMAKE_SOURCE_DIR}/cmake/DiscoverShards.cmake
    BYPRODUCTS ${suites})
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${suites})
  if(ARG_ALONE)
    add_test(NAME ${name}.${ARG_ALONE} COMMAND ${name} --gtest_filter=*${ARG_ALONE}.*)
    set_tests_properties(${name}.${ARG_ALONE} PROPERTIES TIMEOUT 900)
  endif()
endfunction()
