# The resource tree (:/Font, :/Icon, :/Image), included from the top level so
# that its generated files belong to the directory of quorvix_core.
#
# Fonts come from Debian's font packages at build time. Icons and images are
# our own SVG drawings: a file under Icon/ or Image/ is served as it is, and
# quorvix_render_png / quorvix_render_ico turn a drawing of drawings/ into the
# PNG or ICO file the program asks for. Other folders add their pictures from a
# *.cmake file beside this one (included below), appending the generated
# files to QUORVIX_GENERATED_RESOURCES as paths relative to the generated root.
# Their SVG paths are relative to resources/.

set(QUORVIX_RESOURCE_DIR "${CMAKE_CURRENT_SOURCE_DIR}/resources")
set(QUORVIX_RESOURCE_BINARY_DIR "${CMAKE_CURRENT_BINARY_DIR}/resources")
set(QUORVIX_GENERATED_ROOT "${QUORVIX_RESOURCE_BINARY_DIR}/generated")
set(QUORVIX_GENERATED_RESOURCES)

function(quorvix_render_png svg out width height)
    set(output "${QUORVIX_GENERATED_ROOT}/${out}")
    get_filename_component(dir "${output}" DIRECTORY)
    add_custom_command(OUTPUT "${output}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${dir}"
        COMMAND quorvix_imagegen png "${QUORVIX_RESOURCE_DIR}/${svg}" "${output}" ${width} ${height}
        DEPENDS quorvix_imagegen "${QUORVIX_RESOURCE_DIR}/${svg}"
        COMMENT "Rendering ${out}" VERBATIM)
    set(QUORVIX_GENERATED_RESOURCES ${QUORVIX_GENERATED_RESOURCES} "${out}" PARENT_SCOPE)
endfunction()

function(quorvix_render_ico svg out)
    set(output "${QUORVIX_GENERATED_ROOT}/${out}")
    get_filename_component(dir "${output}" DIRECTORY)
    add_custom_command(OUTPUT "${output}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${dir}"
        COMMAND quorvix_imagegen ico "${QUORVIX_RESOURCE_DIR}/${svg}" "${output}" ${ARGN}
        DEPENDS quorvix_imagegen "${QUORVIX_RESOURCE_DIR}/${svg}"
        COMMENT "Rendering ${out}" VERBATIM)
    set(QUORVIX_GENERATED_RESOURCES ${QUORVIX_GENERATED_RESOURCES} "${out}" PARENT_SCOPE)
endfunction()

# ---- Icons ------------------------------------------------------------------
quorvix_render_ico(drawings/AppIcon.svg Icon/AppIcon.ico 16 24 32 48 64 128 256)
quorvix_render_ico(drawings/SeriesR.svg Icon/SeriesR.ico 16 24 32 48 64 128 256)

file(GLOB QUORVIX_RESOURCE_FRAGMENTS CONFIGURE_DEPENDS "${QUORVIX_RESOURCE_DIR}/*.cmake")
list(REMOVE_ITEM QUORVIX_RESOURCE_FRAGMENTS "${QUORVIX_RESOURCE_DIR}/Resources.cmake")
foreach(fragment IN LISTS QUORVIX_RESOURCE_FRAGMENTS)
    include("${fragment}")
endforeach()

# ---- Fonts ------------------------------------------------------------------
set(QUORVIX_NOTO_DIR "/usr/share/fonts/truetype/noto" CACHE PATH "Folder of the Noto Sans fonts")
set(QUORVIX_CJK_COLLECTION "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"
    CACHE FILEPATH "Bold CJK font collection")
set(font_dir "${QUORVIX_RESOURCE_BINARY_DIR}/fonts")
set(font_files)
foreach(weight Bold ExtraBold ExtraLight Light Medium Regular)
    set(source "${QUORVIX_NOTO_DIR}/NotoSans-${weight}.ttf")
    if(NOT EXISTS "${source}")
        message(FATAL_ERROR "${source} is missing: install fonts-noto-core and fonts-noto-extra")
    endif()
    set(target "${font_dir}/NotoSans-${weight}.ttf")
    add_custom_command(OUTPUT "${target}"
        COMMAND "${CMAKE_COMMAND}" -E copy "${source}" "${target}"
        DEPENDS "${source}" VERBATIM)
    list(APPEND font_files "${target}")
endforeach()
if(NOT EXISTS "${QUORVIX_CJK_COLLECTION}")
    message(FATAL_ERROR "${QUORVIX_CJK_COLLECTION} is missing: install fonts-noto-cjk")
endif()
set(cjk_font "${font_dir}/SourceHanSansCN-Bold.ttf")
add_custom_command(OUTPUT "${cjk_font}"
    COMMAND quorvix_ttcextract "${QUORVIX_CJK_COLLECTION}" "Noto Sans CJK SC" "${cjk_font}"
    DEPENDS quorvix_ttcextract "${QUORVIX_CJK_COLLECTION}"
    COMMENT "Extracting the Simplified Chinese face" VERBATIM)
list(APPEND font_files "${cjk_font}")

set(font_qrc "${QUORVIX_RESOURCE_BINARY_DIR}/fonts.qrc")
set(qrc "<RCC>\n  <qresource prefix=\"/Font\">\n")
foreach(font IN LISTS font_files)
    get_filename_component(name "${font}" NAME)
    string(APPEND qrc "    <file alias=\"${name}\">${font}</file>\n")
endforeach()
string(APPEND qrc "  </qresource>\n</RCC>\n")
file(CONFIGURE OUTPUT "${font_qrc}" CONTENT "${qrc}")
# The big-resource path keeps the CJK face out of the C++ compiler.
qt_add_big_resources(font_objects "${font_qrc}" OPTIONS --no-compress)
target_sources(quorvix_core PRIVATE ${font_objects})

# ---- Icons and images -------------------------------------------------------
file(GLOB_RECURSE static_images CONFIGURE_DEPENDS RELATIVE "${QUORVIX_RESOURCE_DIR}"
    "${QUORVIX_RESOURCE_DIR}/Icon/*" "${QUORVIX_RESOURCE_DIR}/Image/*")
set(qrc "<RCC>\n  <qresource prefix=\"/\">\n")
foreach(file IN LISTS static_images)
    string(APPEND qrc "    <file alias=\"${file}\">${QUORVIX_RESOURCE_DIR}/${file}</file>\n")
endforeach()
foreach(file IN LISTS QUORVIX_GENERATED_RESOURCES)
    string(APPEND qrc "    <file alias=\"${file}\">${QUORVIX_GENERATED_ROOT}/${file}</file>\n")
endforeach()
string(APPEND qrc "  </qresource>\n</RCC>\n")
set(images_qrc "${QUORVIX_RESOURCE_BINARY_DIR}/images.qrc")
file(CONFIGURE OUTPUT "${images_qrc}" CONTENT "${qrc}")
qt_add_resources(image_sources "${images_qrc}")
# Data and a registration call: no Qt header of the core's to pre-include.
set_source_files_properties(${image_sources} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
target_sources(quorvix_core PRIVATE ${image_sources})
