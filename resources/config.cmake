# The option file and the skin layout, copied into the resource folder (the
# build tree itself); a change to either source copies it again.
configure_file(${CMAKE_CURRENT_LIST_DIR}/option.cfg ${CMAKE_BINARY_DIR}/option.cfg COPYONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/Themes/face.xml ${CMAKE_BINARY_DIR}/Themes/face.xml COPYONLY)
