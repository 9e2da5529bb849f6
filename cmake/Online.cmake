# Online play's tests talk to a real game server on loopback through the desktop HTTP client.
if(TARGET runefell-tests-app)
  target_link_libraries(runefell-tests-app PRIVATE runefell_platform)
  if(TARGET runefell-server)
    add_dependencies(runefell-tests-app runefell-server)
  endif()
endif()

# With clang, -DRUNEFELL_FUZZ=ON also builds the reply reader's fuzz target for libFuzzer.
if(RUNEFELL_FUZZ)
  add_executable(runefell-reply-fuzz ${CMAKE_SOURCE_DIR}/tests/app/online/fuzz/ReplyFuzzTarget.cpp)
  target_include_directories(runefell-reply-fuzz PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_options(runefell-reply-fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(runefell-reply-fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(runefell-reply-fuzz PRIVATE runefell_app)
endif()
