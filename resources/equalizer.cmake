# Pictures of the equaliser response panel: the tool button's "more" dots and
# the head bar's fold arrows (the bar is 3.6 times as wide as it is high).
quorvix_render_png(drawings/more.svg Icon/more.png 64 64)
quorvix_render_png(drawings/pullUp.svg Icon/pullUp.png 144 40)
quorvix_render_png(drawings/pullDown.svg Icon/pullDown.png 144 40)
