# Fifty reconnections each build a whole R74 main window, which takes seconds
# under the sanitizers on a loaded machine.
set_tests_properties(tst_deviceconnector PROPERTIES TIMEOUT 1500)
