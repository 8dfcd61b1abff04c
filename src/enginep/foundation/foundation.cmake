# --- Message catalogues ------------------------------------------------------------------------
# One catalogue per language, vorengine-<language>.po, compiled where vor::setupLocale looks for
# it: lib/locale/<language>/LC_MESSAGES/vorengine.mo beside the engine. The target
# vorengine_po_update (tools/vorpot) merges the engine's current keys into them.
file(GLOB VOR_ENGINE_CATALOGUES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/foundation/vorengine-*.po)
set(VOR_ENGINE_CATALOGUES ${VOR_ENGINE_CATALOGUES} CACHE INTERNAL "The engine's message catalogues")
set(_foundation_mos)
foreach(_po IN LISTS VOR_ENGINE_CATALOGUES)
  string(REGEX REPLACE "^.*/vorengine-(.+)\\.po$" "\\1" _language ${_po})
  set(_mo ${VOR_LOCALE_DIR}/${_language}/LC_MESSAGES/vorengine.mo)
  add_custom_command(OUTPUT ${_mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VOR_LOCALE_DIR}/${_language}/LC_MESSAGES
    COMMAND ${MSGFMT_EXECUTABLE} --check -o ${_mo} ${_po}
    DEPENDS ${_po}
    COMMENT "Building the message catalogue ${_language}")
  list(APPEND _foundation_mos ${_mo})
endforeach()
add_custom_target(vorengine_catalogues ALL DEPENDS ${_foundation_mos})
add_dependencies(vorenginex vorengine_catalogues)
