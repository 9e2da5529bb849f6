# runefell-bench: Google Benchmark programs over bench/ (not part of the timed tests).
find_package(benchmark REQUIRED)
file(GLOB_RECURSE RF_BENCH_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
if(RF_BENCH_SOURCES)
  add_executable(runefell-bench ${RF_BENCH_SOURCES})
  target_include_directories(runefell-bench PRIVATE ${CMAKE_SOURCE_DIR}/bench)
  target_link_libraries(runefell-bench PRIVATE runefell_engine benchmark::benchmark benchmark::benchmark_main)
endif()
