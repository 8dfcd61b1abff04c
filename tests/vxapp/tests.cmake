# The runner's tests start the real vxapp; its fixtures are written with the engine's internals,
# so they link the static engine and never the runner's library.
vor_test_area(vxapp ${CMAKE_CURRENT_LIST_DIR}/runner LINK vorengine_static)
foreach(_kind unit golden)
  if(TARGET vxapp_${_kind}_tests)
    add_dependencies(vxapp_${_kind}_tests vxapp)
  endif()
endforeach()
# The runner's own functions, in process, over the shared engine.
vor_test_area(vxapp ${CMAKE_CURRENT_LIST_DIR}/core NAME vxapp_core LINK vxapp_core)
# create and the demonstration program run over censuses made by the generator.
if(TARGET vxapp_golden_tests)
  add_dependencies(vxapp_golden_tests censusgen)
endif()
