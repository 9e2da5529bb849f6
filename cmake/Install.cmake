# What `cmake --install` puts under its prefix: the game, the assets it reads, a desktop entry and
# the game's icon. The program finds the assets at ../share/runefell/assets beside its bin/.
include(GNUInstallDirs)

install(TARGETS runefell RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/runefell/assets)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/runefell.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The icon is the rendered app icon of the art, scaled to the sizes desktops look for.
set(RUNEFELL_ICON_SIZES 64 128 256 512)
set(icon_source ${CMAKE_BINARY_DIR}/assets/images/icon/app_icon.png)
set(icon_outputs)
foreach(size IN LISTS RUNEFELL_ICON_SIZES)
  set(icon ${CMAKE_BINARY_DIR}/icons/hicolor/${size}x${size}/apps/runefell.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/hicolor/${size}x${size}/apps
    COMMAND ${IMAGEMAGICK_CONVERT} ${icon_source} -resize ${size}x${size} -strip ${icon}
    DEPENDS ${runefell_art_stamp}
    COMMENT "Scaling the app icon to ${size} pixels" VERBATIM)
  list(APPEND icon_outputs ${icon})
endforeach()
add_custom_target(runefell-icons ALL DEPENDS ${icon_outputs})
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
