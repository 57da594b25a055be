# Pictures of the factory page (:/Image/Factory*.png): the notice and the two
# update buttons, each in English and Chinese.
foreach(language EN CN)
    quorvix_render_png(drawings/FactoryNotice${language}.svg Image/FactoryNotice${language}.png 1200 300)
    quorvix_render_png(drawings/FactoryUpdateOnline${language}.svg Image/FactoryUpdateOnline${language}.png 500 200)
    quorvix_render_png(drawings/FactoryUpdateManual${language}.svg Image/FactoryUpdateManual${language}.png 500 200)
endforeach()
