# Support shared by the in-process tests and by those that talk to a running server.
add_library(vxrest_test_support STATIC ${CMAKE_CURRENT_LIST_DIR}/support/server_process.cpp
                                       ${CMAKE_CURRENT_LIST_DIR}/support/test_support.cpp)
target_include_directories(vxrest_test_support PUBLIC ${CMAKE_CURRENT_LIST_DIR}/support)
target_link_libraries(vxrest_test_support PUBLIC vor_test_support spdlog::spdlog PRIVATE vor_warnings)

# The server's functions, in process, over the shared engine.
vor_test_area(vxrest ${CMAKE_CURRENT_LIST_DIR}/core LINK vxrest_core vxrest_test_support)
# Requests to a running server over databases written with the engine's internals, so these link
# the static engine and never the server's library.
vor_test_area(vxrest ${CMAKE_CURRENT_LIST_DIR}/http NAME vxrest_http
  LINK vorengine_static vxrest_test_support PkgConfig::CPPHTTPLIB)
# The start-up and HTTP tests run the real server.
foreach(_exe vxrest_unit_tests vxrest_golden_tests vxrest_http_unit_tests vxrest_http_golden_tests vxrest_http_slow_tests)
  if(TARGET ${_exe})
    add_dependencies(${_exe} vxrest)
  endif()
endforeach()
# The load test measures the server, not the machine: it runs alone, so that a suite running many
# tests at once does not starve the server of the cores its sixteen clients need.
set(_serial ${CMAKE_CURRENT_BINARY_DIR}/vxrest_load_serial.cmake)
file(WRITE ${_serial}
  "foreach(_t IN LISTS vxrest_http_slow_tests_TESTS)\n"
  "  set_tests_properties(\"\${_t}\" PROPERTIES RUN_SERIAL TRUE)\n"
  "endforeach()\n")
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${_serial})
