# Compile options shared by every target of ours (not by build-time tools).

set(QUORVIX_WARNINGS -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual)
if(QUORVIX_WERROR)
    list(APPEND QUORVIX_WARNINGS -Werror)
endif()

set(QUORVIX_SANITIZER_FLAGS)
if(QUORVIX_SANITIZE)
    set(QUORVIX_SANITIZER_FLAGS -fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
        -fno-sanitize-recover=undefined)
elseif(QUORVIX_FUZZ)
    # The fuzzer's coverage in every target of ours; the targets link libFuzzer.
    set(QUORVIX_SANITIZER_FLAGS -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
        -fno-sanitize-recover=undefined)
elseif(QUORVIX_TSAN)
    set(QUORVIX_SANITIZER_FLAGS -fsanitize=thread -fno-omit-frame-pointer)
endif()

# target_precompile_headers when QUORVIX_PRECOMPILED_HEADERS is on. A
# precompiled header that a source cannot use (other flags or macros) fails
# the build rather than being passed over in silence.
function(quorvix_precompile_headers target)
    if(QUORVIX_PRECOMPILED_HEADERS)
        target_precompile_headers(${target} ${ARGN})
        target_compile_options(${target} PRIVATE -Winvalid-pch)
    endif()
endfunction()

function(quorvix_configure_target target)
    target_compile_options(${target} PRIVATE ${QUORVIX_WARNINGS})
    if(QUORVIX_SANITIZER_FLAGS)
        target_compile_options(${target} PRIVATE ${QUORVIX_SANITIZER_FLAGS})
        target_link_options(${target} PRIVATE ${QUORVIX_SANITIZER_FLAGS})
    endif()
endfunction()
