# The end-to-end tests run the real program (a copy of the Quorvix
# executable) against the simulated R74; QuorvixRun is their harness.
file(GLOB e2e_tests CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/tst_*.cpp")
foreach(source IN LISTS e2e_tests)
    get_filename_component(name "${source}" NAME_WE)
    target_sources(${name} PRIVATE "${CMAKE_CURRENT_LIST_DIR}/QuorvixRun.cpp" "${CMAKE_CURRENT_LIST_DIR}/QuorvixRun.h")
    target_include_directories(${name} PRIVATE "${CMAKE_CURRENT_LIST_DIR}")
    target_compile_definitions(${name} PRIVATE QUORVIX_EXECUTABLE="$<TARGET_FILE:Quorvix>")
    add_dependencies(${name} Quorvix quorvix_r74sim)
    set_tests_properties(${name} PROPERTIES LABELS e2e)
endforeach()
