# Test builds of the simulated R74's library: the same sources reporting
# another API version or lacking exports, for the driver library loader.
set(r74sim_groups_above_5_8
    TUSBAUDIO_GetASIOInstanceCount TUSBAUDIO_GetASIOInstanceDetails TUSBAUDIO_GetASIORelation
    TUSBAUDIO_GetASIOInstanceAllowed TUSBAUDIO_GetStreamChannelCount TUSBAUDIO_GetStreamChannelIds
    TUSBAUDIO_EnablePeakMeters TUSBAUDIO_DisablePeakMeters TUSBAUDIO_GetPeakMeters
    TUSBAUDIO_SetVirtualSoundDeviceProfile)
quorvix_add_r74sim(quorvix_r74sim_v4 API_VERSION 0x00040002)
quorvix_add_r74sim(quorvix_r74sim_v5_8 API_VERSION 0x00050008 HIDE ${r74sim_groups_above_5_8})
quorvix_add_r74sim(quorvix_r74sim_v6 API_VERSION 0x00060000)
quorvix_add_r74sim(quorvix_r74sim_nodsp HIDE TUSBAUDIO_GetDspProperty)
quorvix_add_r74sim(quorvix_r74sim_nocheck HIDE TUSBAUDIO_CheckApiVersion)
# A driver library that is not the simulated device: no HID face.
quorvix_add_r74sim(quorvix_r74sim_nohid
    HIDE QuorvixSim_HidOpen QuorvixSim_HidRead QuorvixSim_HidWrite QuorvixSim_HidClose)
add_dependencies(tst_tusbaudioapidll
    quorvix_r74sim_v4 quorvix_r74sim_v5_8 quorvix_r74sim_v6 quorvix_r74sim_nodsp quorvix_r74sim_nocheck)
add_dependencies(tst_simulatedr74 quorvix_r74sim_nohid)
