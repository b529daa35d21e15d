find_package(GTest REQUIRED)
include(GoogleTest)

set(KV_TEST_ENVIRONMENT
  "ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
  "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1"
  "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0"
  "TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=${CMAKE_SOURCE_DIR}/tests/tsan.supp:print_suppressions=0"
)

# Where the run's Xvfb (the wx_display fixture of tests/wx) writes its display number.
set(KV_WX_DISPLAY_FILE ${CMAKE_BINARY_DIR}/tests/wx/xvfb.display)

# One GoogleTest program below build/tests/ whose cases CTest lists before
# running them, so that listing never runs a program at build time (sanitizer
# and display settings apply only at test time). Every case gets the
# variables of `environment`; the cases whose names match TSAN_CASES (a
# regular expression) get the label "tsan", which the ThreadSanitizer build
# runs.
function(_kv_add_test_program name main environment)
  cmake_parse_arguments(ARG "" "TSAN_CASES" "SOURCES;LIBS;PROPERTIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock ${main} Threads::Threads)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    TEST_LIST ${name}_TESTS
    PROPERTIES ${ARG_PROPERTIES})
  # The discovery writes each element of a list-valued property as an
  # argument of its own, which would keep only the first variable of
  # ENVIRONMENT; a script that CTest reads after the discovered cases sets
  # it, and the label, which depends on the names the discovery found.
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake)
  file(WRITE ${script}
    "if(${name}_TESTS)\n"
    "  set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT \"${environment}\")\n"
    "  foreach(test IN LISTS ${name}_TESTS)\n"
    "    if(test MATCHES \"${ARG_TSAN_CASES}\")\n"
    "      set_tests_properties(\${test} PROPERTIES LABELS tsan)\n"
    "    endif()\n"
    "  endforeach()\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()

# kv_add_gtest(<name> SOURCES ... [LIBS ...] [PROPERTIES ...])
# Every case runs in the ThreadSanitizer build too.
function(kv_add_gtest name)
  _kv_add_test_program(${name} GTest::gtest_main "${KV_TEST_ENVIRONMENT}" TSAN_CASES "." ${ARGN})
endfunction()

# kv_add_wx_gtest(<name> SOURCES ... [LIBS ...] [PROPERTIES ...] [TSAN_CASES <regex>])
# The same for tests that need a wx application (tests/wx): they run on the
# run's Xvfb. Add RUN_SERIAL TRUE to PROPERTIES for tests that use real X
# input or read the screen. Only the cases that TSAN_CASES names run in the
# ThreadSanitizer build, since GTK's and GLib's own threads are not built
# for it.
function(kv_add_wx_gtest name)
  cmake_parse_arguments(ARG "" "TSAN_CASES" "SOURCES;LIBS;PROPERTIES" ${ARGN})
  if(NOT ARG_TSAN_CASES)
    set(ARG_TSAN_CASES "^$")
  endif()
  _kv_add_test_program(${name} wxtestkit "${KV_TEST_ENVIRONMENT};KV_DISPLAY_FILE=${KV_WX_DISPLAY_FILE}"
    SOURCES ${ARG_SOURCES} LIBS ${ARG_LIBS} TSAN_CASES "${ARG_TSAN_CASES}"
    PROPERTIES FIXTURES_REQUIRED wx_display ${ARG_PROPERTIES})
endfunction()
