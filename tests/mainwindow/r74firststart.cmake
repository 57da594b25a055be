# The first start is tried on a laptop's screen, where the default factor's
# window does not fit.
set_tests_properties(tst_r74firststart PROPERTIES ENVIRONMENT_MODIFICATION
    "QT_QPA_PLATFORM=set:offscreen:configfile=${QUORVIX_TEST_SCREENS}/laptop-1280x800.json")
