# Support of the administration tool's tests: releasing the model's trees, which the model's own
# classes never free. Included by every admin test folder that needs it; defined once.
include_guard(GLOBAL)
add_library(vor_admin_test_support STATIC ${CMAKE_CURRENT_LIST_DIR}/release_tree.cpp)
target_include_directories(vor_admin_test_support PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(vor_admin_test_support PUBLIC model_VorAdmin PRIVATE vor_warnings)
