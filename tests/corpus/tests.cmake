# The corpus of vxapp runs with reviewed goldens; it borrows the runner tests' output masks.
vor_test_area(corpus ${CMAKE_CURRENT_LIST_DIR} LINK vorengine_static)
target_sources(corpus_golden_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../vxapp/runner/vxapp_run.cpp)
target_include_directories(corpus_golden_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../vxapp/runner)
add_dependencies(corpus_golden_tests vxapp censusgen)
