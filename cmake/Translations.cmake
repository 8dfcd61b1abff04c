# vorx_add_translations(OUT NAME TS_DIR SOURCES <dirs...>): the catalogues <TS_DIR>/*.ts are
# compiled by lrelease into the resource NAME under ":/i18n/", whose compiled sources are appended
# to OUT; the resource is registered with Q_INIT_RESOURCE(NAME).
# The catalogues are made from the code: the target update_translations (not part of the build)
# runs lupdate over the SOURCES folders into them, merging what is already translated and dropping
# the texts the code no longer holds. Lines of the sources are not recorded, so that the
# catalogues change only when texts do.
function(vorx_add_translations out name ts_dir)
  cmake_parse_arguments(T "" "" "SOURCES" ${ARGN})
  file(GLOB _ts_files CONFIGURE_DEPENDS ${ts_dir}/*.ts)
  set_source_files_properties(${_ts_files} PROPERTIES OUTPUT_LOCATION ${CMAKE_CURRENT_BINARY_DIR}/i18n)
  qt5_add_translation(_qm_files ${_ts_files})
  # The macro hands back its list with repeats; one resource entry per language.
  list(REMOVE_DUPLICATES _qm_files)
  set(_qrc ${CMAKE_CURRENT_BINARY_DIR}/${name}.qrc)
  set(_qrc_text "<RCC><qresource prefix=\"/i18n\">\n")
  foreach(_qm IN LISTS _qm_files)
    get_filename_component(_qm_name ${_qm} NAME)
    string(APPEND _qrc_text "  <file alias=\"${_qm_name}\">${_qm}</file>\n")
  endforeach()
  string(APPEND _qrc_text "</qresource></RCC>\n")
  # Written at configure time so that the resource compiler's run depends on the compiled files.
  file(CONFIGURE OUTPUT ${_qrc} CONTENT "${_qrc_text}")
  qt5_add_resources(_sources ${_qrc})
  set_source_files_properties(${_sources} PROPERTIES SKIP_AUTOMOC ON)
  set(${out} ${${out}} ${_sources} PARENT_SCOPE)

  add_custom_target(update_translations_${name}
    COMMAND Qt5::lupdate -silent -locations none -no-obsolete ${T_SOURCES} -ts ${_ts_files}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Extracting the texts of ${name} into its catalogues"
    VERBATIM)
  if(NOT TARGET update_translations)
    add_custom_target(update_translations)
  endif()
  add_dependencies(update_translations update_translations_${name})
endfunction()
