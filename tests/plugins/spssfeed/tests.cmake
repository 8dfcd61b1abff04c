# The SPSS and STATA sources' classes are tested directly, over the plug-in's objects.
vor_test_area(spssfeed ${CMAKE_CURRENT_LIST_DIR} LINK spssfeed_obj vorenginex)
