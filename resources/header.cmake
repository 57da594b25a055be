# Pictures of the page header: the logo, the workspace menu and the settings button.
quorvix_render_png(drawings/CVLogo.svg Icon/CVLogo.png 1280 160)
quorvix_render_png(drawings/WKSPSave.svg Icon/WKSPSave.png 128 128)
quorvix_render_png(drawings/WKSPDownload.svg Icon/WKSPDownload.png 128 128)
quorvix_render_png(drawings/Settings.svg Icon/Settings.png 128 128)
