/*
 * Checks the generated button group pictures, loaded from the Qt resources, against the table in
 * PushButtonGroupPictureSet. Each picture in the table gets its own test row; the test looks the
 * set up by number, turns the mask back into a picture and samples one pixel inside each button's
 * area. The other tests need no table: they load a fixed list of pictures by path and check the
 * shape and colours of the two indicator icons.
 */
#include "widgets/controls/PushButtonGroupPictureSet.h"

#include <QGuiApplication>
#include <QImage>
#include <QTest>

namespace {

// Adds up how far the three channels lie from 60 and allows 12 in all: (64, 64, 64) still passes,
// (65, 64, 64) does not. A translucent pixel never counts as grey.
bool isUnlitGrey(const QColor& colour)
{
    return qAbs(colour.red() - 60) + qAbs(colour.green() - 60) + qAbs(colour.blue() - 60) <= 12
        && colour.alpha() == 255;
}

} // namespace

// The generated pictures, checked against the table they were drawn from.
class TestPushButtonGroupPictures : public QObject {
    Q_OBJECT

private slots:
    void everyPictureShowsItsMask_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("mask");
        for (const PushButtonGroupPictureSet& set : PushButtonGroupPictureSet::all()) {
            for (const PushButtonGroupPictureSet::Picture& picture : set.pictures)
                QTest::addRow("PBG%d_%d", set.number, picture.number) << set.number << picture.mask;
        }
    }
    void everyPictureShowsItsMask()
    {
        QFETCH(int, set);
        QFETCH(int, mask);
        const PushButtonGroupPictureSet* entry = PushButtonGroupPictureSet::find(set);
        QVERIFY(entry);
        const QImage image(PushButtonGroupPictureSet::resourcePath(set, entry->pictureFor(mask)));
        QVERIFY(!image.isNull());
        // Drawn in the group's proportions and larger than shown, since the
        // frame only ever scales its picture down.
        QCOMPARE(image.width() * entry->designSize.height(), image.height() * entry->designSize.width());
        QVERIFY(image.width() >= 3 * entry->designSize.width());
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);

        // The index of a button is also its bit in the mask, so the order of the buttons in the
        // table decides which area must be lit.
        for (int i = 0; i < entry->buttons.size(); ++i) {
            const QRectF area = entry->buttonArea(i, image.size());
            // Inside the button, left of its label (which may span 0.9 of it).
            const QColor fill = image.pixelColor(int(area.left() + area.width() * 0.03), int(area.center().y()));
            // Exactly one of the two may hold: a grey fill with the bit clear, or another colour
            // with the bit set.
            QVERIFY2(isUnlitGrey(fill) != bool(mask & (1 << i)), qPrintable(entry->buttons.at(i)));
            QCOMPARE(fill.alpha(), 255);
        }
    }

    void picturesOfTheEffectPanelsExist_data()
    {
        QTest::addColumn<QString>("path");
        for (const char* name : { "PBG2_0", "PBG2_1", "PBG3_0", "PBG3_1", "PBG5_0", "PBG5_2", "PBG5_3", "PBG8_1",
                 "PBG8_5", "PBG8_8", "PBG8_10" })
            QTest::newRow(name) << QString(":/Image/PushButtonGroup/%1.png").arg(name);
    }
    void picturesOfTheEffectPanelsExist()
    {
        QFETCH(QString, path);
        QVERIFY(!QImage(path).isNull());
    }

    void indicatorsAreUprightRoundedBars()
    {
        const QImage green(":/Icon/VerticalRoundedRectGreen.png");
        const QImage black(":/Icon/VerticalRoundedRectBlack.png");
        QVERIFY(!green.isNull());
        QCOMPARE(black.size(), green.size());
        QVERIFY(green.height() > 2 * green.width());
        QCOMPARE(green.pixelColor(0, 0).alpha(), 0);
        // Sampled at the centre, because the rounded corners are transparent.
        const QColor middle = green.pixelColor(green.rect().center());
        QVERIFY(middle.green() > 2 * middle.red() && middle.green() > 2 * middle.blue());
        QVERIFY(black.pixelColor(black.rect().center()).lightness() < 40);
    }
};

QTEST_MAIN(TestPushButtonGroupPictures)
#include "tst_pushbuttongrouppictures.moc"
