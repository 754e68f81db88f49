# Shared compile settings and the helpers every folder uses to declare its target.

add_library(skyramp_options INTERFACE)
target_compile_options(skyramp_options INTERFACE
  -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough)
if(SKYRAMP_WERROR)
  target_compile_options(skyramp_options INTERFACE -Werror)
endif()
# g++ 12 at -O3 reports string concatenation inside libstdc++'s char_traits as an overlapping
# memcpy (a known false positive of -Wrestrict there), which would stop a Release build.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(skyramp_options INTERFACE -Wno-restrict)
endif()
if(SKYRAMP_SANITIZE)
  target_compile_options(skyramp_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(skyramp_options INTERFACE -fsanitize=address,undefined)
endif()

# Every module registers itself here so the bench program and the executable can link all of them.
set_property(GLOBAL PROPERTY SKYRAMP_MODULES "")

# skyramp_module(<target> DEPS <public deps...> PRIVATE_DEPS <private deps...>)
# Builds every .cpp of the calling folder into a static library. Includes are rooted at the
# project folder: #include "engine/core/GameObject.h".
function(skyramp_module name)
  cmake_parse_arguments(M "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC skyramp_options ${M_DEPS} PRIVATE ${M_PRIVATE_DEPS})
  set_property(GLOBAL APPEND PROPERTY SKYRAMP_MODULES ${name})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  list(JOIN M_DEPS " " public)
  list(JOIN M_PRIVATE_DEPS " " private)
  set_property(GLOBAL APPEND PROPERTY SKYRAMP_MODULE_TABLE
               "${folder} ${name} public: ${public} private: ${private}")
endfunction()

# Writes build/module-deps.txt, one line per module in declaration order:
# "<folder> <target> public: <deps...> private: <deps...>". scripts/check-includes reads it.
function(skyramp_write_module_table)
  get_property(table GLOBAL PROPERTY SKYRAMP_MODULE_TABLE)
  list(JOIN table "\n" text)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/module-deps.txt CONTENT "${text}\n" @ONLY)
endfunction()

# skyramp_test(<target> DEPS <modules...>)
# One GoogleTest program from every .cpp of the calling folder; each case becomes a CTest test.
function(skyramp_test name)
  cmake_parse_arguments(T "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE skyramp_options skyramp_testsupport ${T_DEPS}
                        GTest::gtest_main GTest::gmock)
  # Cases are named "<program>.<suite>.<case>", so `ctest -R test_ads` picks one program.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST TEST_PREFIX "${name}."
                       PROPERTIES ENVIRONMENT "SKYRAMP_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
