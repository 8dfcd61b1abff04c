# Datasets as hosts meet them: through the shared engine's exported classes.
vor_test_area(dataset ${CMAKE_CURRENT_LIST_DIR} NAME dataset_library LINK vorenginex)
