# model_VorAdmin: the dictionary tree, projects and configurations, the error object, the file and
# string utilities, source fields and the creation-run report data.
if(NOT VOR_BUILD_GUI)
  return()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/../../support/admin/admin_support.cmake)
vorx_add_qt_test(admin ${CMAKE_CURRENT_LIST_DIR} LINK model_VorAdmin vor_admin_test_support)
# The report data holds engine objects, which its test makes.
target_link_libraries(admin_model_report_run_creation_test PRIVATE vorenginex)
# The error object is internal to the library: its test compiles its own copy, and a small
# library of its own throws one across a module boundary as the importers do.
target_sources(admin_model_error_manager_test PRIVATE ${CMAKE_SOURCE_DIR}/src/admin/model/vp_error_manager.cpp
                                                      ${CMAKE_SOURCE_DIR}/src/admin/model/model_logging.cpp)
add_library(admin_model_error_thrower SHARED ${CMAKE_CURRENT_LIST_DIR}/thrower/error_thrower.cpp
                                             ${CMAKE_SOURCE_DIR}/src/admin/model/vp_error_manager.cpp
                                             ${CMAKE_SOURCE_DIR}/src/admin/model/model_logging.cpp)
set_target_properties(admin_model_error_thrower PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
target_link_libraries(admin_model_error_thrower PRIVATE model_VorAdmin vor_warnings)
target_link_libraries(admin_model_error_manager_test PRIVATE admin_model_error_thrower)

# The library exports its classes and keeps the error object to itself.
add_test(NAME admin_model_exported_symbols
         COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/exported_symbols.sh $<TARGET_FILE:model_VorAdmin>)
set_tests_properties(admin_model_exported_symbols PROPERTIES LABELS "unit;admin")

# The CSPro reader is checked against the engine's CSPro source, also over a generated census.
target_link_libraries(admin_cspro_engine_agreement_test PRIVATE vorenginex)
add_dependencies(admin_cspro_engine_agreement_test censusgen vxapp)

# The STATA and SPSS importers read files that the shared fixture writer makes at test time.
include(${CMAKE_SOURCE_DIR}/tests/support/readstat/readstat_writer.cmake)
foreach(_t admin_stata_import_test admin_spss_import_test admin_spss_pspp_import_interop_test
           admin_stat_fixture_writer_test)
  if(TARGET ${_t})
    target_link_libraries(${_t} PRIVATE vor_readstat_writer)
  endif()
endforeach()
# The lookup check is compared with the value the engine's CSV reader gives.
target_link_libraries(admin_lookup_check_test PRIVATE vorenginex)
