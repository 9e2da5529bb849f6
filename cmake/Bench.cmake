# Benchmarks: programs that measure, run by hand rather than as timed tests.
# runefell-bench measures the game on the real renderer, one case a file (bench/*.cpp): the
# board-like frame, the card collection, the income reveal's card views. The engine's own
# Google Benchmark programs (bench/engine/) build as runefell-bench-engine.
file(GLOB rf_bench_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
if(rf_bench_sources AND TARGET runefell_main)
  add_executable(runefell-bench ${rf_bench_sources})
  target_link_libraries(runefell-bench PRIVATE runefell_main)
endif()

find_package(benchmark REQUIRED)
file(GLOB_RECURSE rf_engine_bench_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/engine/*.cpp)
if(rf_engine_bench_sources)
  add_executable(runefell-bench-engine ${rf_engine_bench_sources})
  target_include_directories(runefell-bench-engine PRIVATE ${CMAKE_SOURCE_DIR}/bench)
  target_link_libraries(runefell-bench-engine PRIVATE runefell_engine benchmark::benchmark benchmark::benchmark_main)
endif()

# The battle screen's frame on the real renderer, and its photographs of each phase of a fight.
file(GLOB rf_battle_bench_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/battle/*.cpp)
if(rf_battle_bench_sources AND TARGET runefell_platform)
  add_executable(runefell-bench-battle ${rf_battle_bench_sources})
  target_link_libraries(runefell-bench-battle PRIVATE runefell_platform runefell_screens)
endif()
