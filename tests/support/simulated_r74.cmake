# Tests reach the simulated R74 (and the test variants of it) by path.
target_compile_definitions(quorvix_testsupport PRIVATE QUORVIX_R74SIM_DIR="$<TARGET_FILE_DIR:quorvix_r74sim>")
add_dependencies(quorvix_testsupport quorvix_r74sim)
