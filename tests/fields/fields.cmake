# The small strips the band tests put into their bands.
foreach(test tst_stripbands tst_fieldinputband)
    target_sources(${test} PRIVATE "${CMAKE_CURRENT_LIST_DIR}/BandTestStrip.h"
                                   "${CMAKE_CURRENT_SOURCE_DIR}/strips/TestInputStrip.h")
endforeach()

# The mixer band holds the Live mixer strips.
target_sources(tst_fieldmixer PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/strips/mixer/MixerStrips.h")
