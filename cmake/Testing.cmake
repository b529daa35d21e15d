find_package(GTest REQUIRED)
include(GoogleTest)

set(KV_TEST_ENVIRONMENT
  "ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
  "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1"
  "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0"
)

# kv_add_gtest(<name> SOURCES ... [LIBS ...] [PROPERTIES ...])
# One GoogleTest program whose cases CTest lists before running them, so that
# listing never runs a program at build time (sanitizer and display settings
# apply only at test time).
function(kv_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;PROPERTIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "${KV_TEST_ENVIRONMENT}" ${ARG_PROPERTIES})
endfunction()
