vor_test_area(vxrest ${CMAKE_CURRENT_LIST_DIR} LINK vxrest_core)
# The start-up tests run the real server.
foreach(_kind unit golden)
  if(TARGET vxrest_${_kind}_tests)
    add_dependencies(vxrest_${_kind}_tests vxrest)
  endif()
endforeach()
