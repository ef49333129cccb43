# add_unit_test(NAME src... LIBS lib...)
# One gtest executable per module; every TEST becomes its own CTest case.
function(add_unit_test name)
  if(NOT BUILD_TESTING)
    return()
  endif()
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  add_executable(${name} ${T_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE TEST_OUTPUT_DIR="${CMAKE_BINARY_DIR}/test-output")
  # Caches the layer keeps between runs (found font faces) stay out of the user's home.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300
                       ENVIRONMENT "XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/test-output/cache")
endfunction()

# add_bench(NAME src... LIBS lib...): Google Benchmark, never part of the test run;
# built with the tests (they share support code), all of them by the target `benchmarks`.
add_custom_target(benchmarks)
function(add_bench name)
  if(NOT BUILD_TESTING OR NOT benchmark_FOUND OR SANITIZE)
    return()
  endif()
  cmake_parse_arguments(B "" "" "LIBS" ${ARGN})
  add_executable(${name} ${B_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark_main)
  add_dependencies(benchmarks ${name})
endfunction()
