# Libraries of the widget kit and the document class: the language file is XML, the sprite-sheet
# frame lists are JSON. The driver scenarios under tests/drive/ run against the real game.
find_package(pugixml REQUIRED)
find_package(nlohmann_json REQUIRED)
target_link_libraries(runefell_ui PUBLIC pugixml::pugixml nlohmann_json::nlohmann_json)

# Each scenario runs the real game in the driver, in a fresh data folder, and must print what its
# .expected file holds.
if(TARGET runefell-drive)
  file(GLOB runefell_drive_scenarios CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/drive/*.drive)
  foreach(scenario IN LISTS runefell_drive_scenarios)
    get_filename_component(scenario_name ${scenario} NAME_WE)
    add_test(NAME drive-${scenario_name}
             COMMAND python3 ${CMAKE_SOURCE_DIR}/tests/drive/run.py $<TARGET_FILE:runefell-drive> ${scenario})
  endforeach()
endif()

# A short leg of the screenshot gallery: its routes still reach their screens.
if(TARGET runefell-drive)
  add_test(NAME gallery-short
           COMMAND python3 ${CMAKE_SOURCE_DIR}/tools/gallery --driver $<TARGET_FILE:runefell-drive>
                   --only title,tile-invade,cards,empire ${CMAKE_BINARY_DIR}/gallery-short)
endif()

# A short leg of the scripted play-through: from a new game through the tutorial and on to twelve
# tiles, so that the first real battles, the armoury and the masteries are played too.
if(TARGET runefell-drive)
  add_test(NAME play-through-short
           COMMAND python3 ${CMAKE_SOURCE_DIR}/tools/play-through $<TARGET_FILE:runefell-drive> --tiles 12)
  set_tests_properties(play-through-short PROPERTIES TIMEOUT 120)
endif()
