# Warnings for our own code. Generated code gets its own, narrower flags where it is compiled.
add_library(vor_warnings INTERFACE)
target_compile_options(vor_warnings INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
