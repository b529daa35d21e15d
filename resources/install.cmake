# The install tree: the build tree's layout under one prefix (by default
# /opt/backupbrowser): the program in bin/, the reader in lib/ (the program's
# RPATH is $ORIGIN/../lib), the resource files beside them, and a desktop
# entry with the application's mark as its icon.
if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
  set(CMAKE_INSTALL_PREFIX /opt/backupbrowser CACHE PATH "Where cmake --install puts the program" FORCE)
endif()

install(TARGETS backupbrowser RUNTIME DESTINATION bin)
install(TARGETS KV_IB LIBRARY DESTINATION lib NAMELINK_SKIP)
install(FILES ${CMAKE_BINARY_DIR}/option.cfg ${CMAKE_BINARY_DIR}/template.html DESTINATION .)
install(FILES ${CMAKE_BINARY_DIR}/Themes/face.xml ${CMAKE_BINARY_DIR}/Themes/default.zip DESTINATION Themes)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/Themes/default/image/toolbar/application.svg
  DESTINATION share/icons/hicolor/scalable/apps RENAME backupbrowser.svg)
# The entry names the installed program and icon by their full paths, so it
# is written when the prefix is known: at install time.
set(desktop_entry ${CMAKE_CURRENT_BINARY_DIR}/backupbrowser.desktop)
install(CODE "
  configure_file(\"${CMAKE_CURRENT_LIST_DIR}/backupbrowser.desktop.in\" \"${desktop_entry}\" @ONLY)
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/applications\" TYPE FILE FILES \"${desktop_entry}\")
")
