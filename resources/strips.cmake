# Pictures of the channel strips.
quorvix_render_png(drawings/WidgetCloseBlack.svg Icon/WidgetCloseBlack.png 64 64)
