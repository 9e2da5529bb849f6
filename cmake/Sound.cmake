# Checks of the shipped words, music, effects and intro film. Each runs python3 over the committed
# files, so a test run needs none of the programs that render them.
add_test(NAME lang COMMAND python3 ${CMAKE_SOURCE_DIR}/tools/check-lang)
add_test(NAME lang-checker COMMAND python3 ${CMAKE_SOURCE_DIR}/tools/check-lang --self-test)
add_test(NAME sound COMMAND python3 ${CMAKE_SOURCE_DIR}/tools/check-sound)
add_test(NAME sound-checker COMMAND python3 ${CMAKE_SOURCE_DIR}/tools/check-sound --self-test)

# The shipped language file read by the game's own reader.
add_executable(runefell-tests-sound ${CMAKE_SOURCE_DIR}/tests/sound/ShippedLangFileTest.cpp)
target_link_libraries(runefell-tests-sound PRIVATE runefell_ui GTest::gtest GTest::gtest_main)
gtest_discover_tests(runefell-tests-sound WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} DISCOVERY_TIMEOUT 60)
