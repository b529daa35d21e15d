# The page template of the HTML export, copied into the resource folder (the
# build tree itself); a change to the source copies it again.
configure_file(${CMAKE_CURRENT_LIST_DIR}/template.html ${CMAKE_BINARY_DIR}/template.html COPYONLY)
