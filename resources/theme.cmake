# The theme archive Themes/default.zip: each SVG picture below
# Themes/default/ is rasterised into a staging folder under the same relative
# name with .png, and the staging folder is packed, so that the folders of the
# sources are the entry names of the archive. rsvg-convert needs no display.
find_program(KV_RSVG_CONVERT rsvg-convert REQUIRED)

set(theme_sources ${CMAKE_CURRENT_LIST_DIR}/Themes/default)
set(theme_stage ${CMAKE_CURRENT_BINARY_DIR}/theme-default)
set(theme_archive ${CMAKE_BINARY_DIR}/Themes/default.zip)

file(GLOB_RECURSE theme_svgs CONFIGURE_DEPENDS RELATIVE ${theme_sources} ${theme_sources}/*.svg)
list(SORT theme_svgs)
set(theme_entries)
set(theme_pngs)
foreach(svg IN LISTS theme_svgs)
  string(REGEX REPLACE "\\.svg$" ".png" entry ${svg})
  get_filename_component(entry_dir ${theme_stage}/${entry} DIRECTORY)
  add_custom_command(OUTPUT ${theme_stage}/${entry}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${entry_dir}
    COMMAND ${KV_RSVG_CONVERT} --format=png --output=${theme_stage}/${entry} ${theme_sources}/${svg}
    DEPENDS ${theme_sources}/${svg}
    COMMENT "Rasterising theme picture ${entry}"
    VERBATIM)
  list(APPEND theme_entries ${entry})
  list(APPEND theme_pngs ${theme_stage}/${entry})
endforeach()

# Only the listed entries are packed: a picture whose source is gone leaves
# no stale entry behind.
add_custom_command(OUTPUT ${theme_archive}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/Themes
  COMMAND ${CMAKE_COMMAND} -E tar cf ${theme_archive} --format=zip -- ${theme_entries}
  WORKING_DIRECTORY ${theme_stage}
  DEPENDS ${theme_pngs}
  COMMENT "Packing the theme archive Themes/default.zip"
  VERBATIM)
add_custom_target(theme_archive ALL DEPENDS ${theme_archive})
