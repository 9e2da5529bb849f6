# Libraries of the widget kit and the document class: the language file is XML, the sprite-sheet
# frame lists are JSON. The driver scenarios under tests/drive/ run against the real game.
find_package(pugixml REQUIRED)
find_package(nlohmann_json REQUIRED)
target_link_libraries(runefell_ui PUBLIC pugixml::pugixml nlohmann_json::nlohmann_json)
