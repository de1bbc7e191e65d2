# Shared build rules for the project's own targets.

if(LUMAKIN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

if(LUMAKIN_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "LUMAKIN_FUZZ needs clang (scripts/fuzz.sh configures it)")
  endif()
  # Coverage for libFuzzer in every library the fuzz targets link; they add its main.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Warnings are errors in our own code only; system headers stay quiet.
function(lumakin_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers)
  # The fuzz build is clang's: its own warnings must not stop it; the suite's build judges the code.
  if(LUMAKIN_FUZZ)
    target_compile_options(${target} PRIVATE -Wno-error)
  endif()
  # GCC 12 reports false -Wrestrict and -Wstringop-overflow inside the standard library at -O2/-O3
  # (std::string, std::array::fill); there they stay warnings. The sanitizer build keeps them errors.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-Wno-error=restrict> $<$<NOT:$<CONFIG:Debug>>:-Wno-error=stringop-overflow>)
  endif()
endfunction()

# lumakin_library(NAME SOURCES... [DEPS ...]) : a static library whose headers are
# included by path from the repository root ("engine/base/log.h").
function(lumakin_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PKG" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  if(ARG_DEPS)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  endif()
  lumakin_warnings(${name})
endfunction()

# lumakin_test(NAME SOURCES... DEPS ...) : one GoogleTest program registered with CTest.
function(lumakin_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  find_package(GTest REQUIRED)
  add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/test_env.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} lumakin_identity GTest::gtest GTest::gtest_main Threads::Threads)
  target_compile_definitions(${name} PRIVATE
    LUMAKIN_TEST_ASSETS="${PROJECT_SOURCE_DIR}/assets"
    LUMAKIN_TEST_BUILD_ASSETS="${PROJECT_BINARY_DIR}/assets"
    LUMAKIN_TEST_DATA="${PROJECT_BINARY_DIR}/test-data/${name}")
  lumakin_warnings(${name})
  include(GoogleTest)
  # Listed when ctest runs, not after each link: a loaded machine cannot fail the build by listing late.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 DISCOVERY_MODE PRE_TEST)
endfunction()

# lumakin_bench(NAME SOURCES... DEPS ...) : a Google Benchmark program.
function(lumakin_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/bench/bench_env.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} lumakin_identity benchmark::benchmark benchmark::benchmark_main)
  lumakin_warnings(${name})
endfunction()

# lumakin_generated_assets(TARGET GENERATOR OUTPUT_DIR COMMENT [ARGS ...] [DEPENDS ...]) :
# runs the program GENERATOR with OUTPUT_DIR (then ARGS) as its arguments whenever
# it is rebuilt or a file of DEPENDS (its tables) changes, as part of every build
# (TARGET is ALL), so the app finds the made files in the build's asset folder.
# The generator's own leaks are of no interest.
function(lumakin_generated_assets target generator out comment)
  cmake_parse_arguments(ARG "" "" "ARGS;DEPENDS" ${ARGN})
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:${generator}> ${out} ${ARG_ARGS}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${generator} ${ARG_DEPENDS}
    COMMENT "${comment}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${stamp})
  # The asset manifest test waits for every generator, wherever it is declared.
  set_property(GLOBAL APPEND PROPERTY LUMAKIN_ASSET_TARGETS ${target})
  # The pictures' decoded copies are checked again after any generator ran.
  set_property(GLOBAL APPEND PROPERTY LUMAKIN_ASSET_STAMPS ${stamp})
  lumakin_pack_target(${target} ${stamp})
endfunction()

# lumakin_pack_target(TARGET STAMP) : TARGET writes into the build's asset pack and
# touches STAMP once it has; whatever plays on the whole pack depends on every such
# target (LUMAKIN_PACK_TARGETS) and can tell from the stamps (LUMAKIN_PACK_STAMPS)
# that each one ran to its end.
function(lumakin_pack_target target stamp)
  set_property(GLOBAL APPEND PROPERTY LUMAKIN_PACK_TARGETS ${target})
  set_property(GLOBAL APPEND PROPERTY LUMAKIN_PACK_STAMPS ${stamp})
endfunction()

# lumakin_closure(TARGET OUT) : the project's own libraries TARGET links,
# directly or through others (imported packages left out).
function(lumakin_closure target out)
  set(seen "")
  set(todo ${target})
  while(todo)
    list(POP_FRONT todo current)
    get_target_property(libs ${current} INTERFACE_LINK_LIBRARIES)
    get_target_property(direct ${current} LINK_LIBRARIES)
    foreach(lib IN LISTS libs direct)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" lib "${lib}")
      if(NOT TARGET "${lib}" OR lib IN_LIST seen)
        continue()
      endif()
      get_target_property(imported ${lib} IMPORTED)
      if(NOT imported)
        list(APPEND seen ${lib})
        list(APPEND todo ${lib})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# lumakin_folder_of(TARGET OUT) : the folder of TARGET, relative to the repository.
function(lumakin_folder_of target out)
  get_target_property(src ${target} SOURCE_DIR)
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${src})
  set(${out} ${rel} PARENT_SCOPE)
endfunction()

# lumakin_check_core_layers() : stops the configure when a library of core/
# reaches, directly or through another library, anything but libraries of
# engine/ and core/, so core never reaches the menus, the router, the account
# screens, the tracing or a game. Runs once every folder is configured.
function(lumakin_check_core_layers)
  file(GLOB core_dirs LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/core/*)
  foreach(dir ${core_dirs})
    if(NOT IS_DIRECTORY ${dir} OR NOT EXISTS ${dir}/CMakeLists.txt)
      continue()
    endif()
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
      lumakin_closure(${target} reached)
      foreach(lib ${reached})
        lumakin_folder_of(${lib} folder)
        if(NOT folder MATCHES "^(engine|core)(/|$)")
          message(FATAL_ERROR "${target} (core) links ${lib} of ${folder}/: a core library links only engine/ and core/")
        endif()
      endforeach()
    endforeach()
  endforeach()
endfunction()
