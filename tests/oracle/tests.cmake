# The oracle suite: a census of 200,000 persons built five ways once (a ctest fixture), then
# checked by Node drivers against DuckDB (the stored data) and PSPP (the statistics).
add_executable(oracle_create ${CMAKE_CURRENT_LIST_DIR}/oracle_create.cpp)
target_link_libraries(oracle_create PRIVATE vorenginex vor_warnings)

find_program(VOR_NODE node)
find_program(VOR_PSPP pspp)
if(VOR_NODE AND VOR_PSPP)
  set(_oracle_env
    "ORACLE_WORK=${CMAKE_CURRENT_BINARY_DIR}/oracle-census"
    "ORACLE_CENSUSGEN=$<TARGET_FILE:censusgen>"
    "ORACLE_CREATE=$<TARGET_FILE:oracle_create>"
    "ORACLE_VXAPP=$<TARGET_FILE:vxapp>"
    "VORTAB_CONTAINER_KEY=${VOR_TEST_CONTAINER_KEY}"
    "LC_ALL=C" "TZ=UTC")
  add_test(NAME oracle_census_build COMMAND ${VOR_NODE} ${CMAKE_CURRENT_LIST_DIR}/build_census.mjs)
  set_tests_properties(oracle_census_build PROPERTIES FIXTURES_SETUP oracle_census)
  foreach(_check stored statistics)
    add_test(NAME oracle_${_check} COMMAND ${VOR_NODE} ${CMAKE_CURRENT_LIST_DIR}/${_check}.mjs)
    set_tests_properties(oracle_${_check} PROPERTIES FIXTURES_REQUIRED oracle_census)
  endforeach()
  # The census takes some hundred megabytes: removed once every check has run.
  add_test(NAME oracle_census_clean COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_CURRENT_BINARY_DIR}/oracle-census)
  set_tests_properties(oracle_census_clean PROPERTIES FIXTURES_CLEANUP oracle_census)
  foreach(_t oracle_census_build oracle_stored oracle_statistics oracle_census_clean)
    set_tests_properties(${_t} PROPERTIES LABELS "interop;oracle" ENVIRONMENT "${_oracle_env}" TIMEOUT 600)
  endforeach()
endif()
