# --- Message catalogues ------------------------------------------------------------------------
# The Spanish texts of the messages, compiled where vor::setupLocale looks for them: lib/locale
# beside the engine.
set(_foundation_es_po ${CMAKE_CURRENT_SOURCE_DIR}/foundation/vorengine-es.po)
set(_foundation_es_mo ${VOR_LOCALE_DIR}/es/LC_MESSAGES/vorengine.mo)
add_custom_command(OUTPUT ${_foundation_es_mo}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${VOR_LOCALE_DIR}/es/LC_MESSAGES
  COMMAND ${MSGFMT_EXECUTABLE} --check -o ${_foundation_es_mo} ${_foundation_es_po}
  DEPENDS ${_foundation_es_po}
  COMMENT "Building the Spanish message catalogue")
add_custom_target(vorengine_catalogues ALL DEPENDS ${_foundation_es_mo})
add_dependencies(vorenginex vorengine_catalogues)
