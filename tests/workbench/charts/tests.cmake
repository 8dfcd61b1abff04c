# Chart builders, the chart menu and the chart window.
if(NOT VOR_BUILD_GUI)
  return()
endif()
vorx_add_qt_test(workbench ${CMAKE_CURRENT_LIST_DIR} LINK workbench_charts)
add_dependencies(workbench_chart_builders_test censusgen vxapp)
add_dependencies(workbench_chart_window_test censusgen vxapp)
add_dependencies(workbench_charts_screenshot_test censusgen vxapp)
