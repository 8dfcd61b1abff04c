# The desktop programs' own libraries (vorxgui, the workbench's areas, the administration tool's
# rooms). A build without tests links them statically into its two programs, which is what a
# release installs. A build with tests makes them shared: some three hundred test programs then
# link one copy each instead of carrying their own, which keeps the tree a fraction of the size and
# its links short. Either way every library's state exists once in a process.
if(VOR_BUILD_TESTS)
  set(VOR_INTERNAL_LIBRARY_TYPE SHARED)
else()
  set(VOR_INTERNAL_LIBRARY_TYPE STATIC)
endif()

function(vor_add_internal_library name)
  add_library(${name} ${VOR_INTERNAL_LIBRARY_TYPE} ${ARGN})
  set_property(GLOBAL APPEND PROPERTY VOR_INTERNAL_LIBRARIES ${name})
endfunction()

# Links the whole of vorxgui into a shared library that exports it (see src/admin/zovariradev): an
# archive is taken whole, a shared vorxgui is linked and passed on.
function(vor_link_whole_vorxgui target)
  if(VOR_INTERNAL_LIBRARY_TYPE STREQUAL "SHARED")
    target_link_libraries(${target} PUBLIC vorxgui)
  else()
    target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,vorxgui>")
  endif()
endfunction()

# With Ninja a target's automatic moc step depends only on the headers it scanned last time, so a
# header that arrives with a pull does not rerun it and the link misses the new class's meta-object
# (an undefined vtable or signal). At the end of each configure the sources of every internal
# library are compared with those of the previous one; where they differ the step's stamp is
# removed, so the build that follows scans the library again.
function(vor_autogen_follow_sources)
  get_property(_libraries GLOBAL PROPERTY VOR_INTERNAL_LIBRARIES)
  foreach(_library IN LISTS _libraries)
    get_target_property(_automoc ${_library} AUTOMOC)
    if(NOT _automoc)
      continue()
    endif()
    get_target_property(_sources ${_library} SOURCES)
    get_target_property(_binary_dir ${_library} BINARY_DIR)
    set(_record "${_binary_dir}/CMakeFiles/${_library}_autogen_sources.txt")
    string(REPLACE ";" "\n" _now "${_sources}")
    set(_before "")
    if(EXISTS "${_record}")
      file(READ "${_record}" _before)
    endif()
    if(NOT _now STREQUAL _before)
      file(WRITE "${_record}" "${_now}")
      file(REMOVE "${_binary_dir}/${_library}_autogen/timestamp")
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL vor_autogen_follow_sources)
