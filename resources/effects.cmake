# Pictures of the effect strips.
quorvix_render_png(drawings/NavigationButton.svg Icon/NavigationButton.png 32 140)
