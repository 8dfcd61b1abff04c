# The STATA and SPSS fixture writer, shared by the plug-in's tests and the administration tool's.
include_guard(GLOBAL)
add_library(vor_readstat_writer STATIC ${CMAKE_CURRENT_LIST_DIR}/dta_writer.cpp ${CMAKE_CURRENT_LIST_DIR}/stat_fixtures.cpp)
target_include_directories(vor_readstat_writer PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(vor_readstat_writer PUBLIC ReadStat::readstat PRIVATE vor_warnings)
