# The small input strip on the kit, shared by the strip tests.
foreach(test tst_inputbase tst_stripdevice)
    target_sources(${test} PRIVATE "${CMAKE_CURRENT_LIST_DIR}/TestInputStrip.h")
endforeach()

# The loopback and output strips as the page builders leave them.
foreach(test tst_outputstrips tst_loopbackstrips tst_sourcestripdevice)
    target_sources(${test} PRIVATE "${CMAKE_CURRENT_LIST_DIR}/SourceStrips.h")
endforeach()
