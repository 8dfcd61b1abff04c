# The documentation the desktop programs' Help shows: the README and a user guide per program,
# copied into the build tree where the installation puts them (share/doc/vortab beside bin), so
# that Help works from build/<preset>/bin as it does installed.
set(VOR_DOC_FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/doc/vorxprocess-guide.md
                  ${CMAKE_SOURCE_DIR}/doc/vorxadmin-guide.md)
if(VOR_BUILD_GUI)
  set(_doc_dir ${CMAKE_BINARY_DIR}/${CMAKE_INSTALL_DOCDIR})
  set(_doc_copies)
  foreach(_doc IN LISTS VOR_DOC_FILES)
    get_filename_component(_name ${_doc} NAME)
    add_custom_command(OUTPUT ${_doc_dir}/${_name}
                       COMMAND ${CMAKE_COMMAND} -E copy_if_different ${_doc} ${_doc_dir}/${_name}
                       DEPENDS ${_doc} VERBATIM)
    list(APPEND _doc_copies ${_doc_dir}/${_name})
  endforeach()
  add_custom_target(vortab_docs ALL DEPENDS ${_doc_copies})
  add_dependencies(vorxgui vortab_docs)
endif()
