# The SPSS and STATA sources' classes are tested directly, over the plug-in's objects.
include(${CMAKE_CURRENT_LIST_DIR}/../../support/readstat/readstat_writer.cmake)
vor_test_area(spssfeed ${CMAKE_CURRENT_LIST_DIR} LINK spssfeed_obj vorenginex vor_readstat_writer)
