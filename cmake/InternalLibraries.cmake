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
