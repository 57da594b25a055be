# The handle of the faders' sliders (":/Icon/SliderHandle.png"), stretched by
# their style sheets to the size each fader gives it.
quorvix_render_png(drawings/SliderHandle.svg Icon/SliderHandle.png 120 72)
