# The desktop platform: the libraries the platform layer links, the fonts and settings it
# ships with, and the game's programs.

find_package(PkgConfig REQUIRED)
pkg_check_modules(RF_DESKTOP REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image SDL2_ttf SDL2_mixer libavformat libavcodec libavutil libswscale libswresample libcurl egl)
target_link_libraries(runefell_platform PUBLIC PkgConfig::RF_DESKTOP)

# The assets folder of the build, beside bin/: what the programs read at run time.
set(RUNEFELL_ASSETS_DIR ${CMAKE_BINARY_DIR}/assets)

# Fonts come from Debian's packages; they are found by fontconfig and copied into the assets.
set(RUNEFELL_FONTS
  "Vollkorn:style=Black|Vollkorn-Black.ttf"
  "Cabin:style=Regular|Cabin-Regular.otf"
  "Cabin:style=Bold|Cabin-Bold.otf")
file(MAKE_DIRECTORY ${RUNEFELL_ASSETS_DIR}/fonts)
foreach(entry IN LISTS RUNEFELL_FONTS)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 pattern)
  list(GET parts 1 target)
  execute_process(COMMAND fc-list --format "%{file}\\n" "${pattern}"
    OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
  string(REPLACE "\n" ";" found "${found}")
  list(GET found 0 font)
  if(NOT rc EQUAL 0 OR NOT font OR NOT EXISTS "${font}")
    message(FATAL_ERROR "Font '${pattern}' not found: install fonts-vollkorn and fonts-cabin (tools/install-packages).")
  endif()
  configure_file(${font} ${RUNEFELL_ASSETS_DIR}/fonts/${target} COPYONLY)
endforeach()

# The game has no command line or configuration file: its settings are cache variables.
# The pass key the game and the server share is made once, on first configure, and stays in
# the build folder (never in the repository).
set(pass_key_file ${CMAKE_BINARY_DIR}/pass-key)
if(NOT DEFINED CACHE{RUNEFELL_PASS_KEY} AND NOT EXISTS ${pass_key_file})
  execute_process(COMMAND python3 -c "import secrets; print(secrets.token_hex(16))"
    OUTPUT_VARIABLE new_key OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  file(WRITE ${pass_key_file} "${new_key}\n")
endif()
if(EXISTS ${pass_key_file})
  file(STRINGS ${pass_key_file} generated_key LIMIT_COUNT 1)
endif()
set(RUNEFELL_PASS_KEY "${generated_key}" CACHE STRING "Pass key the game sends and the server checks")
mark_as_advanced(RUNEFELL_PASS_KEY)
# ./play hands the server the key in effect, read from this file, readable by the owner only.
file(WRITE ${pass_key_file} "${RUNEFELL_PASS_KEY}\n")
file(CHMOD ${pass_key_file} PERMISSIONS OWNER_READ OWNER_WRITE)

set(RUNEFELL_SERVER_URL "http://127.0.0.1:8080/BrakmoorHandler.ashx" CACHE STRING "The game server's handler")
# Where ./play starts the local server: the address of a loopback server URL, else nowhere.
if(RUNEFELL_SERVER_URL MATCHES "^http://(127\\.0\\.0\\.1|localhost):([0-9]+)/")
  file(WRITE ${CMAKE_BINARY_DIR}/server-listen "127.0.0.1:${CMAKE_MATCH_2}\n")
else()
  file(REMOVE ${CMAKE_BINARY_DIR}/server-listen)
endif()
set(RUNEFELL_PRIVACY_URL "" CACHE STRING "Page opened for the privacy policy")
set(RUNEFELL_STORE_URL "" CACHE STRING "Page opened for the store listing")
set(RUNEFELL_BILLING_KEY "" CACHE STRING "Public key of the billing service")
set(RUNEFELL_SOCIAL_APP_ID "" CACHE STRING "Application id at the social network")
set(RUNEFELL_SOCIAL_PAGE_URL "" CACHE STRING "The game's page on the social network")
set(RUNEFELL_VIDEO_APP_ID "" CACHE STRING "Application id of the rewarded-video service")
set(RUNEFELL_VIDEO_TOKEN "" CACHE STRING "Security token of the rewarded-video service")
set(RUNEFELL_ADVERT_APP_ID "" CACHE STRING "Application id of the advert service")
set(RUNEFELL_ADVERT_SIGNATURE "" CACHE STRING "Application signature of the advert service")
set(RUNEFELL_ANALYTICS_GAME_KEY "" CACHE STRING "Game key of the analytics service")
set(RUNEFELL_ANALYTICS_SECRET "" CACHE STRING "Secret key of the analytics service")
configure_file(${CMAKE_SOURCE_DIR}/src/platform/BuildConfig.cpp.in ${CMAKE_BINARY_DIR}/generated/BuildConfig.cpp @ONLY)
target_sources(runefell_platform PRIVATE ${CMAKE_BINARY_DIR}/generated/BuildConfig.cpp)
target_compile_definitions(runefell_platform PRIVATE RUNEFELL_ASSETS_DIR="${RUNEFELL_ASSETS_DIR}")

# The programs. Their entry points live under src/platform/main/ and may use the app layer.
set(RF_MAIN ${CMAKE_SOURCE_DIR}/src/platform/main)
file(GLOB rf_main_shared CONFIGURE_DEPENDS ${RF_MAIN}/shared/*.cpp)
if(rf_main_shared)
  add_library(runefell_main STATIC ${rf_main_shared})
  target_link_libraries(runefell_main PUBLIC runefell_platform runefell_app)
else()
  add_library(runefell_main INTERFACE)
  target_link_libraries(runefell_main INTERFACE runefell_platform runefell_app)
endif()

foreach(program IN ITEMS runefell runefell-drive runefell-monkey)
  if(EXISTS ${RF_MAIN}/${program}.cpp)
    add_executable(${program} ${RF_MAIN}/${program}.cpp)
    target_link_libraries(${program} PRIVATE runefell_main)
  endif()
endforeach()

if(TARGET runefell-tests-platform)
  target_link_libraries(runefell-tests-platform PRIVATE runefell_main)
endif()

# The card gallery draws its texts with the shipped fonts when asked to, through the desktop's
# font backend.
target_link_libraries(runefell-tests-screens PRIVATE runefell_platform)

# A short seeded monkey from each kind of save, against the real server on loopback.
if(TARGET runefell-monkey)
  foreach(start IN ITEMS new middle late)
    add_test(NAME monkey-${start}
             COMMAND runefell-monkey --seed 1 --inputs 1500 --start ${start} --server $<TARGET_FILE:runefell-server>)
    set_tests_properties(monkey-${start} PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy"
                                                    TIMEOUT 300)
  endforeach()
endif()
