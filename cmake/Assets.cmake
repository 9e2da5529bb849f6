# The shipped assets tree of the build folder, which the game reads: pictures rendered from art/
# (never committed), and beside them the committed assets/ of the source tree (words, sound, video).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(PNGQUANT pngquant REQUIRED)
find_program(IMAGEMAGICK_CONVERT convert REQUIRED)
find_package(nlohmann_json REQUIRED)

set(RUNEFELL_ASSETS_DIR ${CMAKE_BINARY_DIR}/assets)
set(RUNEFELL_ART_JOBS 3 CACHE STRING "Pictures rendered at once while building")

file(GLOB_RECURSE runefell_art_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/art/*.py)
set(runefell_art_stamp ${CMAKE_BINARY_DIR}/art-svg/rendered.stamp)
add_custom_command(
  OUTPUT ${runefell_art_stamp}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/render-art --out ${RUNEFELL_ASSETS_DIR}
          --jobs ${RUNEFELL_ART_JOBS} --stamp ${runefell_art_stamp}
  DEPENDS ${runefell_art_sources} ${CMAKE_SOURCE_DIR}/tools/render-art
  COMMENT "Rendering pictures into ${RUNEFELL_ASSETS_DIR}/images"
  VERBATIM)
add_custom_target(runefell-art ALL DEPENDS ${runefell_art_stamp})

if(EXISTS ${CMAKE_SOURCE_DIR}/assets)
  add_custom_target(runefell-committed-assets ALL
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets ${RUNEFELL_ASSETS_DIR}
    COMMENT "Copying committed assets" VERBATIM)
endif()

add_executable(runefell-tests-assets ${CMAKE_SOURCE_DIR}/tests/assets/AssetsTest.cpp ${CMAKE_SOURCE_DIR}/tests/assets/AssetCheck.cpp)
target_link_libraries(runefell-tests-assets PRIVATE nlohmann_json::nlohmann_json GTest::gtest GTest::gtest_main)
add_dependencies(runefell-tests-assets runefell-art)
if(TARGET runefell-committed-assets)
  add_dependencies(runefell-tests-assets runefell-committed-assets)
endif()
target_compile_definitions(runefell-tests-assets PRIVATE
  RUNEFELL_ASSETS_DIR="${RUNEFELL_ASSETS_DIR}" RUNEFELL_ASSET_MANIFEST="${CMAKE_SOURCE_DIR}/tests/assets/manifest.txt")
gtest_discover_tests(runefell-tests-assets DISCOVERY_TIMEOUT 60)
