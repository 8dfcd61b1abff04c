vor_test_area(vm ${CMAKE_CURRENT_LIST_DIR} LINK vorengine_static vor_grammar)
