# The Live mixer strips as the page builder and the band leave them.
foreach(test tst_mixerstrips tst_mixerdevice)
    target_sources(${test} PRIVATE "${CMAKE_CURRENT_LIST_DIR}/MixerStrips.h")
endforeach()
