# The compressor's operating-point handles, drawn on its transfer-curve charts.
quorvix_render_png(drawings/CompressHandle.svg Icon/CompressHandle.png 14 14)
quorvix_render_png(drawings/CompressHandle1.svg Icon/CompressHandle1.png 14 14)
