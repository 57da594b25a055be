# Pictures of the dialogs and message boxes.
quorvix_render_png(drawings/CheckBox_Uncheck.svg Icon/CheckBox_Uncheck.png 64 64)
quorvix_render_png(drawings/CheckBox_Checked.svg Icon/CheckBox_Checked.png 64 64)
quorvix_render_png(drawings/Trash.svg Icon/Trash.png 128 128)
quorvix_render_png(drawings/importFile.svg Icon/importFile.png 128 128)
quorvix_render_png(drawings/openFile.svg Icon/openFile.png 64 64)
