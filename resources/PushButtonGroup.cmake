# The push-button group pictures (:/Image/PushButtonGroup/PBG<set>_<n>.png) and
# the selection indicator icons, drawn at build time by quorvix_buttonpictures
# from the picture-set table of the group widgets
# (widgets/controls/PushButtonGroupPictureSet.cpp). The list below only names
# the files for the build; the generator refuses to run when it and the table
# differ.

add_executable(quorvix_buttonpictures
    "${CMAKE_SOURCE_DIR}/tools/buttonpictures/main.cpp"
    "${CMAKE_SOURCE_DIR}/tools/buttonpictures/ButtonArtwork.cpp"
    "${CMAKE_SOURCE_DIR}/tools/buttonpictures/ButtonArtwork.h"
    "${CMAKE_SOURCE_DIR}/widgets/controls/PushButtonGroupPictureSet.cpp"
    "${CMAKE_SOURCE_DIR}/widgets/controls/PushButtonGroupPictureSet.h")
target_include_directories(quorvix_buttonpictures PRIVATE "${CMAKE_SOURCE_DIR}")
target_link_libraries(quorvix_buttonpictures PRIVATE Qt6::Gui)
target_compile_options(quorvix_buttonpictures PRIVATE -Wall -Wextra)
set_target_properties(quorvix_buttonpictures PROPERTIES AUTOMOC OFF)

# Picture numbers of each set: <set>:<numbers>.
set(push_button_group_pictures
    1:0,1 2:0,1 3:0,1 4:0,1,2,3 5:0,2,3 7:0,1,2,3,4,5,6,7 8:1,5,8,10
    9:0,1,2,3,4,5,6,7 10:0,1,2,3,4,5,6,7 11:0,1 12:0,1,2,3 13:1,2,3 14:0,1
    15:0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15 16:0,1,2,3,4,5,6,7)

set(push_button_group_files Icon/VerticalRoundedRectGreen.png Icon/VerticalRoundedRectBlack.png)
foreach(entry IN LISTS push_button_group_pictures)
    string(REPLACE ":" ";" parts "${entry}")
    list(GET parts 0 set)
    list(GET parts 1 numbers)
    string(REPLACE "," ";" numbers "${numbers}")
    foreach(number IN LISTS numbers)
        list(APPEND push_button_group_files "Image/PushButtonGroup/PBG${set}_${number}.png")
    endforeach()
endforeach()

set(push_button_group_outputs)
foreach(file IN LISTS push_button_group_files)
    list(APPEND push_button_group_outputs "${QUORVIX_GENERATED_ROOT}/${file}")
endforeach()
add_custom_command(OUTPUT ${push_button_group_outputs}
    COMMAND quorvix_buttonpictures render "${QUORVIX_GENERATED_ROOT}" ${push_button_group_files}
    DEPENDS quorvix_buttonpictures
    COMMENT "Drawing the push-button group pictures" VERBATIM)
list(APPEND QUORVIX_GENERATED_RESOURCES ${push_button_group_files})
