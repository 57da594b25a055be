# Pictures of the selectors, menus and small displays.
quorvix_render_png(drawings/Dustbin.svg Icon/Dustbin.png 64 64)
quorvix_render_png(drawings/ArrowDown.svg Icon/ArrowDown.png 64 64)
quorvix_render_png(drawings/Loading.svg Icon/Loading.png 256 256)
quorvix_render_png(drawings/tick.svg Icon/tick.png 256 192)
