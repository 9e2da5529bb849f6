# Checks of the shipped words, music, effects and intro film. Each runs python3 over the committed
# files, so a test run needs none of the programs that render them.
add_test(NAME lang COMMAND python3 ${CMAKE_SOURCE_DIR}/tools/check-lang)
add_test(NAME lang-checker COMMAND python3 ${CMAKE_SOURCE_DIR}/tools/check-lang --self-test)
add_test(NAME sound COMMAND python3 ${CMAKE_SOURCE_DIR}/tools/check-sound)
add_test(NAME sound-checker COMMAND python3 ${CMAKE_SOURCE_DIR}/tools/check-sound --self-test)
