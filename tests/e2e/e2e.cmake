# The end-to-end tests run the real program (a copy of the Quorvix
# executable) against the simulated R74; QuorvixRun is their harness,
# compiled once for all of them.
add_library(quorvix_e2erun STATIC
    "${CMAKE_CURRENT_LIST_DIR}/QuorvixRun.cpp" "${CMAKE_CURRENT_LIST_DIR}/QuorvixRun.h")
target_link_libraries(quorvix_e2erun PUBLIC quorvix_testsupport)
target_include_directories(quorvix_e2erun PUBLIC "${CMAKE_CURRENT_LIST_DIR}")
target_compile_definitions(quorvix_e2erun PRIVATE QUORVIX_EXECUTABLE="$<TARGET_FILE:Quorvix>")
quorvix_configure_target(quorvix_e2erun)
add_dependencies(quorvix_e2erun Quorvix quorvix_r74sim)

file(GLOB e2e_tests CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/tst_*.cpp")
foreach(source IN LISTS e2e_tests)
    get_filename_component(name "${source}" NAME_WE)
    target_link_libraries(${name} PRIVATE quorvix_e2erun)
    set_tests_properties(${name} PROPERTIES LABELS e2e)
endforeach()
