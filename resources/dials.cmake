# Ring images of the rotary knobs, drawn large so that a knob of any size
# scales them down.
foreach(image EllipseBackground Ellipse EllipseBackgroundDisabled)
    quorvix_render_png(drawings/${image}.svg Icon/${image}.png 512 512)
endforeach()
