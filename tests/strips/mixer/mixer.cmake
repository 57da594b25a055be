# The mixer strips as the page builders and the band leave them.
foreach(test tst_mixerstrips tst_mixerdevice tst_stereomixerstrips)
    target_sources(${test} PRIVATE "${CMAKE_CURRENT_LIST_DIR}/MixerStrips.h")
endforeach()
