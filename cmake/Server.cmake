# The game server: its libraries, the runefell-server program, the fuzz driver and the load benchmark.
find_package(Boost 1.81 REQUIRED)
find_package(SQLiteCpp REQUIRED)
find_package(CLI11 REQUIRED)
find_package(spdlog REQUIRED)
find_package(Threads REQUIRED)

# main() lives beside the library but not in it.
get_target_property(server_sources runefell_server SOURCES)
list(FILTER server_sources EXCLUDE REGEX "/src/server/main/")
set_property(TARGET runefell_server PROPERTY SOURCES ${server_sources})
target_link_libraries(runefell_server PUBLIC Boost::headers SQLiteCpp Threads::Threads)

add_executable(runefell-server ${CMAKE_SOURCE_DIR}/src/server/main/ServerMain.cpp)
target_link_libraries(runefell-server PRIVATE runefell_server CLI11::CLI11 spdlog::spdlog)

if(TARGET runefell-tests-server)
  add_dependencies(runefell-tests-server runefell-server)
endif()

# With clang, -DRUNEFELL_FUZZ=ON builds the request fuzz target for libFuzzer.
option(RUNEFELL_FUZZ "Build the request fuzz target for libFuzzer (clang only)" OFF)
if(RUNEFELL_FUZZ)
  add_executable(runefell-server-fuzz ${CMAKE_SOURCE_DIR}/tests/server/fuzz/RequestFuzzTarget.cpp)
  target_include_directories(runefell-server-fuzz PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_options(runefell-server-fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(runefell-server-fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(runefell-server-fuzz PRIVATE runefell_server)
endif()

# The load benchmark: loopback only, bounded in time and count. Its source is .cc so that the
# Google Benchmark program, which takes every .cpp under bench/, leaves it to this target.
add_executable(runefell-server-bench ${CMAKE_SOURCE_DIR}/bench/server/ServerBench.cc
                                     ${CMAKE_SOURCE_DIR}/tests/server/LoopbackClient.cpp)
target_include_directories(runefell-server-bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(runefell-server-bench PRIVATE runefell_server CLI11::CLI11)
add_dependencies(runefell-server-bench runefell-server)
