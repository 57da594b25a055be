// Draws the push-button group pictures and the selection indicator icons from
// the picture-set table of the group widgets.
//
//   quorvix_buttonpictures render <root> <file> [<file> ...]
//       writes each file below <root>; the files must be exactly the table's
//       pictures (Image/PushButtonGroup/PBG<set>_<n>.png) and the two icons
//       (Icon/VerticalRoundedRectGreen.png, Icon/VerticalRoundedRectBlack.png)
//   quorvix_buttonpictures sheet <out.png>
//       one contact sheet of every picture, captioned, for looking at them

#include "ButtonArtwork.h"

#include "widgets/controls/PushButtonGroupPictureSet.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMap>
#include <QPainter>

#include <cstdio>
#include <functional>

namespace {

const QString kGreenIcon = "Icon/VerticalRoundedRectGreen.png";
const QString kBlackIcon = "Icon/VerticalRoundedRectBlack.png";

// Returns the exit status along with printing, so that callers can leave with "return fail(...)"
// and main() passes the 1 on.
int fail(const QString& message)
{
    std::fprintf(stderr, "quorvix_buttonpictures: %s\n", qPrintable(message));
    return 1;
}

QString picturePath(int set, int picture)
{
    return QString("Image/PushButtonGroup/PBG%1_%2.png").arg(set).arg(picture);
}

// Every file the table asks for, with the drawing that makes it.
QMap<QString, std::function<QImage()>> drawings()
{
    // QMap keeps its keys in ascending order, and render() depends on that when it compares them
    // with the sorted request. Nothing is drawn here: each value is a function that draws when
    // called.
    QMap<QString, std::function<QImage()>> result;
    for (const PushButtonGroupPictureSet& set : PushButtonGroupPictureSet::all()) {
        for (const PushButtonGroupPictureSet::Picture& picture : set.pictures) {
            // The function runs after this loop has ended, so it captures a pointer to the set and
            // a copy of the mask, not references to the loop variables. The set itself must
            // therefore outlive the loop.
            const PushButtonGroupPictureSet* entry = &set;
            const int mask = picture.mask;
            result.insert(picturePath(set.number, picture.number),
                [entry, mask] { return ButtonArtwork::picture(*entry, mask); });
        }
    }
    result.insert(kGreenIcon, [] { return ButtonArtwork::indicator(true); });
    result.insert(kBlackIcon, [] { return ButtonArtwork::indicator(false); });
    return result;
}

// Nothing is written unless the requested files and the table agree exactly. After that, the first
// failure stops the run and leaves the files written before it in place.
int render(const QString& root, const QStringList& files)
{
    const auto table = drawings();
    const QStringList expected = table.keys();
    // Sorting a copy makes the order on the command line irrelevant. A file named twice still
    // makes the lists differ, in which case both lists in the message can be empty.
    QStringList requested = files;
    requested.sort();
    if (requested != expected) {
        QStringList missing, unknown;
        for (const QString& file : expected) {
            if (!files.contains(file))
                missing << file;
        }
        for (const QString& file : files) {
            if (!table.contains(file))
                unknown << file;
        }
        return fail("the build's list of pictures and the picture table differ; missing: " + missing.join(' ')
            + "; not in the table: " + unknown.join(' '));
    }
    for (const QString& file : files) {
        const QString path = QDir(root).filePath(file);
        // The folder is made first because saving an image does not create it; mkpath() also
        // succeeds when it already exists. The trailing call on the table value is what draws the
        // picture.
        if (!QDir().mkpath(QFileInfo(path).path()) || !table.value(file)().save(path, "PNG"))
            return fail("cannot write " + path);
    }
    return 0;
}

// Reads the bits in the same order as ButtonArtwork::picture(), so the caption names the buttons
// drawn lit: for EQ, SOLO and MUTE, mask 5 gives "EQ+MUTE".
QString maskText(const PushButtonGroupPictureSet& set, int mask)
{
    QStringList lit;
    for (int i = 0; i < set.buttons.size(); ++i) {
        if (mask & (1 << i))
            lit << set.buttons.at(i);
    }
    return lit.isEmpty() ? "none" : lit.join('+');
}

int sheet(const QString& out)
{
    constexpr int cell = 170;
    constexpr int caption = 34;
    constexpr int columns = 16;
    // Starts at 1 for the closing row of indicators. Each set begins a new row, and its count is
    // rounded up: 17 pictures take (17 + 15) / 16 = 2 rows. The drawing loop below must advance by
    // the same formula, or cells would fall outside the image.
    int rows = 1;
    for (const PushButtonGroupPictureSet& set : PushButtonGroupPictureSet::all())
        rows += int((set.pictures.size() + columns - 1) / columns);

    QImage image(columns * cell, rows * (cell + caption), QImage::Format_RGB32);
    image.fill(QColor(36, 36, 36));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font("Noto Sans");
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(QColor(220, 220, 220));

    // Fits the picture into 154 by 154 pixels with its proportions kept, centres it in the cell
    // and puts the two text lines in the strip below.
    auto place = [&](int row, int column, const QImage& picture, const QString& title, const QString& subtitle) {
        const QRect box(column * cell, row * (cell + caption), cell, cell);
        const QImage scaled = picture.scaled(box.size() - QSize(16, 16), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter.drawImage(box.center() - scaled.rect().center(), scaled);
        const QRect text(box.left(), box.bottom(), cell, caption);
        painter.drawText(text, Qt::AlignHCenter | Qt::AlignTop, title + "\n" + subtitle);
    };

    int row = 0;
    for (const PushButtonGroupPictureSet& set : PushButtonGroupPictureSet::all()) {
        // The set is const, so a copy is sorted to show the pictures in number order.
        QList<PushButtonGroupPictureSet::Picture> pictures = set.pictures;
        std::sort(pictures.begin(), pictures.end(), [](const auto& a, const auto& b) { return a.number < b.number; });
        for (int i = 0; i < pictures.size(); ++i) {
            const auto& picture = pictures.at(i);
            // The picture at i = 16 wraps to column 0 of the set's second row.
            place(row + i / columns, i % columns, ButtonArtwork::picture(set, picture.mask),
                QString("PBG%1_%2").arg(set.number).arg(picture.number), maskText(set, picture.mask));
        }
        row += int((pictures.size() + columns - 1) / columns);
    }
    // By now row has moved past all sets and stands on the last row, the one reserved by the
    // initial 1.
    place(row, 0, ButtonArtwork::indicator(true), "RectGreen", "indicator");
    place(row, 1, ButtonArtwork::indicator(false), "RectBlack", "indicator");
    painter.end();
    return image.save(out, "PNG") ? 0 : fail("cannot write " + out);
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before the application object, which picks its platform plugin on construction.
    // The offscreen plugin lets the tool run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Checked once the application exists, as font lookup needs it, and before any drawing, so
    // that no label is painted in a substitute face.
    if (!ButtonArtwork::fontAvailable())
        return fail("the bold Noto Sans face is missing: install fonts-noto-core");
    if (args.size() >= 4 && args.at(1) == "render")
        return render(args.at(2), args.mid(3));
    if (args.size() == 3 && args.at(1) == "sheet")
        return sheet(args.at(2));
    return fail("usage: render <root> <file>... | sheet <out.png>");
}
