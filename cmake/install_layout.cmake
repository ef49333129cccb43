# Where an installed program's files go, following the Filesystem Hierarchy Standard and
# Debian's games conventions, and install_desktop_program() to put them there.
include(GNUInstallDirs)

set(GAMES_INSTALL_DIR games CACHE STRING "Where the programs go, below the install prefix")
set(GAMES_HELPER_DIR lib/games CACHE STRING "Where the games' private helpers go, below the install prefix")
# The sizes the art generators draw the icons at (kDesktopIconSizes in tools/art/outputs.h).
set(DESKTOP_ICON_SIZES 16 22 24 32 48 64 128 256)
set(DESKTOP_ICONS_DIR ${CMAKE_BINARY_DIR}/generated/icons)

# install_desktop_program(TARGET APP_ID), from the program's install/ folder, which holds
# APP_ID.desktop.in, APP_ID.metainfo.xml and TARGET.6: the program in games/, its desktop
# entry (whose Exec names the installed program, @GAMES_PATH@), its AppStream metadata,
# its manual page and its icon at every size in the hicolor theme.
function(install_desktop_program target app_id)
  set(here ${CMAKE_CURRENT_SOURCE_DIR})
  set(entry ${CMAKE_CURRENT_BINARY_DIR}/${app_id}.desktop)
  install(TARGETS ${target} RUNTIME DESTINATION ${GAMES_INSTALL_DIR})
  # Made when installing: `cmake --install --prefix` may name another prefix than the build's.
  install(CODE "
    set(GAMES_PATH \"\${CMAKE_INSTALL_PREFIX}/${GAMES_INSTALL_DIR}/${target}\")
    configure_file(\"${here}/${app_id}.desktop.in\" \"${entry}\" @ONLY)")
  install(FILES ${entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${here}/${app_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${here}/${target}.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  foreach(size ${DESKTOP_ICON_SIZES})
    install(FILES ${DESKTOP_ICONS_DIR}/${target}/${size}x${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${app_id}.png)
  endforeach()
endfunction()
