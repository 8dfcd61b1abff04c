# The peer comparison's queries, each run both ways (batch path on and off) at a small size.
add_test(NAME bench_queries_both_ways
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/both_ways.sh $<TARGET_FILE:censusgen> $<TARGET_FILE:vorbench>
          $<TARGET_FILE:vorpaths> ${CMAKE_CURRENT_BINARY_DIR}/bench-both-ways
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
set_tests_properties(bench_queries_both_ways PROPERTIES LABELS "slow;tools"
  ENVIRONMENT "VORTAB_CONTAINER_KEY=${VOR_TEST_CONTAINER_KEY}" TIMEOUT 600)
