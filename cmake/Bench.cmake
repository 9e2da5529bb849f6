# Benchmarks: programs that measure, run by hand rather than as timed tests.
file(GLOB rf_bench_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
if(rf_bench_sources AND TARGET runefell_platform)
  add_executable(runefell-bench ${rf_bench_sources})
  target_link_libraries(runefell-bench PRIVATE runefell_platform)
endif()
