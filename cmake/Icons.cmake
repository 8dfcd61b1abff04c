# vorx_add_icons(NAME LIST PREFIX COMMENT): the pictures of LIST are made at build time by
# tools/iconmaker under the resource prefix PREFIX, from the icon theme or as drawn symbols as
# src/gui/res/icon_sources.txt maps them, and their compiled resources become the OBJECT library
# NAME. A library adds $<TARGET_OBJECTS:NAME> to its sources: compiled apart from its moc-scanned
# sources, whose scan would otherwise depend on the pictures (a cycle once a reconfigure finds
# their resource file). The tool runs under the Qt programs' leak suppressions when the build
# checks leaks.
if(VOR_BUILD_GUI)
  set(VORX_ICON_THEME_DIR /usr/share/icons/breeze CACHE PATH "The Breeze icon theme the programs' pictures come from")
  if(NOT EXISTS ${VORX_ICON_THEME_DIR}/index.theme)
    message(FATAL_ERROR "No icon theme in ${VORX_ICON_THEME_DIR}: scripts/install-deps installs breeze-icon-theme")
  endif()
endif()
set(VORX_ICON_SOURCES ${CMAKE_SOURCE_DIR}/src/gui/res/icon_sources.txt)

function(vorx_iconmaker_command output list outdir qrc prefix comment)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E env
      "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/support/gui/lsan.supp:fast_unwind_on_malloc=0:print_suppressions=0"
      $<TARGET_FILE:iconmaker> ${list} ${VORX_ICON_SOURCES} ${VORX_ICON_THEME_DIR} ${outdir} ${qrc} ${prefix}
    DEPENDS iconmaker ${list} ${VORX_ICON_SOURCES} ${VORX_ICON_THEME_DIR}/index.theme
    COMMENT "${comment}")
endfunction()

function(vorx_add_icons name list prefix comment)
  set(_dir ${CMAKE_CURRENT_BINARY_DIR}/icons)
  set(_qrc ${_dir}/${name}.qrc)
  file(MAKE_DIRECTORY ${_dir})
  vorx_iconmaker_command(${_qrc} ${list} ${_dir} ${_qrc} ${prefix} "${comment}")
  qt5_add_resources(_sources ${_qrc})
  add_library(${name} OBJECT ${_sources})
  target_link_libraries(${name} PRIVATE Qt5::Core)
endfunction()
