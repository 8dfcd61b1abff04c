# vorx_add_icons(NAME LIST PREFIX COMMENT): the icons of LIST are drawn at build time by
# tools/iconmaker under the resource prefix PREFIX, and their compiled resources become the OBJECT
# library NAME. A library adds $<TARGET_OBJECTS:NAME> to its sources: compiled apart from its
# moc-scanned sources, whose scan would otherwise depend on the drawn icons (a cycle once a
# reconfigure finds their resource file). The drawing runs under the Qt programs' leak
# suppressions when the build checks leaks.
function(vorx_add_icons name list prefix comment)
  set(_dir ${CMAKE_CURRENT_BINARY_DIR}/icons)
  set(_qrc ${_dir}/${name}.qrc)
  file(MAKE_DIRECTORY ${_dir})
  add_custom_command(OUTPUT ${_qrc}
    COMMAND ${CMAKE_COMMAND} -E env
      "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/support/gui/lsan.supp:fast_unwind_on_malloc=0:print_suppressions=0"
      $<TARGET_FILE:iconmaker> ${list} ${_dir} ${_qrc} ${prefix}
    DEPENDS iconmaker ${list}
    COMMENT "${comment}")
  qt5_add_resources(_sources ${_qrc})
  add_library(${name} OBJECT ${_sources})
  target_link_libraries(${name} PRIVATE Qt5::Core)
endfunction()
