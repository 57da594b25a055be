// Renders the SVG drawings of the resource tree into the PNG and ICO files
// that the program refers to.
//
//   quorvix_imagegen png <in.svg> <out.png> <width> <height>
//   quorvix_imagegen ico <in.svg> <out.ico> <size> [<size> ...]

#include "IcoWriter.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

// The image starts out transparent, so whatever the drawing does not cover stays see-through. The
// drawing is fitted to the whole image, so a width and height in other proportions stretch it.
QImage render(QSvgRenderer& renderer, int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    return image;
}

int fail(const QString& message)
{
    std::fprintf(stderr, "quorvix_imagegen: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    // Has to be set before the application object chooses its platform plugin; no display is
    // needed then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5)
        return fail("usage: png <in.svg> <out.png> <w> <h> | ico <in.svg> <out.ico> <size>...");

    QSvgRenderer renderer(args.at(2));
    if (!renderer.isValid())
        return fail("cannot read " + args.at(2));

    if (args.at(1) == "png" && args.size() == 6) {
        const int width = args.at(4).toInt();
        const int height = args.at(5).toInt();
        // toInt() gives 0 for text that is not a number, so this test rejects that as well.
        if (width <= 0 || height <= 0)
            return fail("bad size");
        if (!render(renderer, width, height).save(args.at(3), "PNG"))
            return fail("cannot write " + args.at(3));
        return 0;
    }
    if (args.at(1) == "ico") {
        QList<QImage> images;
        // Every argument from the fifth on is a size, and each is rendered afresh from the vector
        // drawing. The file is written after the loop, so one bad size means no icon at all.
        for (qsizetype i = 4; i < args.size(); ++i) {
            const int size = args.at(i).toInt();
            // 256 is the largest size an icon entry can express.
            if (size <= 0 || size > 256)
                return fail("bad icon size " + args.at(i));
            images.append(render(renderer, size, size));
        }
        if (!IcoWriter::write(args.at(3), images))
            return fail("cannot write " + args.at(3));
        return 0;
    }
    return fail("unknown command " + args.at(1));
}
