# Installation in the standard layout under the prefix: programs in bin, the engine and the
# administration libraries in lib, and beside the engine, where it looks relative to itself, its
# plug-ins, message catalogues and schemas; the desktop entries, the programs' icons (hicolor), the
# documentation that Help shows and the icon theme's licence under share. Every RPATH is relative, so an installation may move.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(_programs vxapp vxrest)
set(_libraries vorenginex)
if(VOR_BUILD_GUI)
  list(APPEND _programs VorXProcess VorXAdmin)
  list(APPEND _libraries model_VorAdmin zovariradev Business_VorAdmin)
  # A tree built with its tests has the programs' own libraries shared (cmake/InternalLibraries.cmake).
  if(VOR_INTERNAL_LIBRARY_TYPE STREQUAL "SHARED")
    get_property(_internal GLOBAL PROPERTY VOR_INTERNAL_LIBRARIES)
    list(APPEND _libraries ${_internal})
  endif()
endif()
set_target_properties(${_programs} PROPERTIES INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}")
set_target_properties(${_libraries} PROPERTIES INSTALL_RPATH "$ORIGIN")
install(TARGETS ${_programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS ${_libraries} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} NAMELINK_SKIP)
install(TARGETS csvfeed spssfeed LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/plugins)
install(DIRECTORY ${VOR_LOCALE_DIR}/ DESTINATION ${CMAKE_INSTALL_LIBDIR}/locale)
install(DIRECTORY ${VOR_SCHEMA_DIR}/ DESTINATION ${CMAKE_INSTALL_LIBDIR}/schemas)

if(VOR_BUILD_GUI)
  install(FILES ${CMAKE_SOURCE_DIR}/src/workbench/res/vorxprocess.desktop
                ${CMAKE_SOURCE_DIR}/src/admin/app/shell/res/vorxadmin.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  # The same pictures as the programs' window icons, at the sizes desktops ask for.
  set(_icon_dir ${CMAKE_BINARY_DIR}/hicolor)
  set(_icon_list ${_icon_dir}/hicolor_icons.txt)
  set(_icon_text "")
  foreach(_size 16 22 24 32 48 64 128 256)
    foreach(_program vorxprocess vorxadmin)
      string(APPEND _icon_text "${_size}x${_size}/apps/${_program}.png ${_size}\n")
    endforeach()
  endforeach()
  file(CONFIGURE OUTPUT ${_icon_list} CONTENT "${_icon_text}")
  vorx_iconmaker_command(${_icon_dir}/256x256/apps/vorxadmin.png ${_icon_list} ${_icon_dir} - res
                         "Drawing the programs' desktop icons")
  add_custom_target(vorx_desktop_icons ALL DEPENDS ${_icon_dir}/256x256/apps/vorxadmin.png)
  # Drawn with the programs, so that a build of just them (the demo's) installs their icons too.
  add_dependencies(VorXProcess vorx_desktop_icons)
  add_dependencies(VorXAdmin vorx_desktop_icons)
  install(DIRECTORY ${_icon_dir}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor FILES_MATCHING PATTERN "*.png")
  install(FILES ${VOR_DOC_FILES} DESTINATION ${CMAKE_INSTALL_DOCDIR})
  install(FILES ${CMAKE_SOURCE_DIR}/src/gui/res/ICON-THEME-LICENSE.txt /usr/share/common-licenses/LGPL-3
                /usr/share/common-licenses/GPL-3
          DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()
