/*
 * Checks how a workspace file is reduced to a SHA-256 digest and when a file counts as verified. A
 * fixture file with a digest computed elsewhere pins the format; the verification rows then change
 * one piece of that fixture's text at a time and ask whether it still verifies. Separate tests
 * cover the bytes a single value contributes, first against literal expectations and then after a
 * round trip through QSettings. Files that tests write go to one shared temporary folder under a
 * name of their own, because QSettings caches parsed files by path. The fixtures are found through
 * the QUORVIX_SOURCE_DIR environment variable.
 */
#include "app/WorkspaceChecksum.h"

#include <QDateTime>
#include <QFile>
#include <QPoint>
#include <QRect>
#include <QSettings>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The fixture's digest, computed outside the program over its covered lines:
//   ConfigFileHeader/CreateDate=2024-03-01 12:00:00
//   ConfigFileHeader/CreateUser=tester
//   ConfigFileHeader/DeviceName=R74_Live
//   Input_IN1/Gain=5
//   Input_IN1/Name=Vocal 人声
//   Input_IN1/Visible=IN1, IN2
//   _Marker/on=true
//   input_in1/gain=7
// each ended by "\n", in UTF-8, through sha256sum.
const QString kFixtureDigest = QStringLiteral("d4a4569d25c50b25a0fbaad9790b328060b7c59aac27e28d823335e677ed7e50");

// Depends on QUORVIX_SOURCE_DIR: with the variable unset the path starts at "/tests" and
// fixtureText() ends the run.
QString fixturePath()
{
    return qEnvironmentVariable("QUORVIX_SOURCE_DIR") + "/tests/app/data/R74_Live_Fixture.ini";
}

// Returns the raw bytes, so that rows can change layout, order and comments, which a parsed copy
// would lose. A failed open ends the whole run through qFatal, since QVERIFY returns without a
// value and cannot stand in a function that returns one.
QByteArray fixtureText()
{
    QFile file(fixturePath());
    if (!file.open(QIODevice::ReadOnly))
        qFatal("the checksum fixture is missing");
    return file.readAll();
}

} // namespace

class TestWorkspaceChecksum : public QObject
{
    Q_OBJECT

private:
    // Shared by all tests of the class, so their file names must not collide: one fixed name,
    // "<row>.ini" and "store-<row>.ini".
    QTemporaryDir mFolder;

private slots:
    void fixtureDigest()
    {
        QSettings fixture(fixturePath(), QSettings::IniFormat);
        QCOMPARE(WorkspaceChecksum::compute(fixture), kFixtureDigest);
    }

    // A group's lines come before the next group's, whatever follows the
    // group's name: "A-B" comes after "A", though '-' sorts before '/'. Keys
    // outside a group and keys of a group's group are not covered.
    void groupsAreTakenInOrder()
    {
        const QString path = mFolder.filePath("group-order.ini");
        {
            // The inner scope destroys this object before the file is read, and its destructor is
            // what writes the values out.
            QSettings written(path, QSettings::IniFormat);
            written.setValue("A-B/y", 2);
            written.setValue("A/x", 1);
            written.setValue("A/Sub/deep", 3);
            written.setValue("loose", 4);
        }
        QSettings read(path, QSettings::IniFormat);
        // "A/x=1\nA-B/y=2\n" through sha256sum.
        QCOMPARE(WorkspaceChecksum::compute(read), QStringLiteral("618512d7bd8e7aa308d3468d17afd21e9fc9da1ffb7ea52f6144fff6f4c02ff7"));
    }

    void verification_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("deviceName");
        QTest::addColumn<bool>("verifies");
        const QString live = "R74_Live";
        // An empty first column leaves the fixture as it is, so these first two rows differ in
        // nothing but the device name asked for.
        QTest::newRow("on its own page") << QByteArray() << QByteArray() << live << true;
        QTest::newRow("on another page") << QByteArray() << QByteArray() << "R74_Mble" << false;
        QTest::newRow("value changed") << QByteArray("Gain=5") << QByteArray("Gain=6") << live << false;
        QTest::newRow("list item changed") << QByteArray("IN1, IN2") << QByteArray("IN1, IN3") << live << false;
        QTest::newRow("key renamed") << QByteArray("Gain=5") << QByteArray("Level=5") << live << false;
        QTest::newRow("group renamed") << QByteArray("[_Marker]") << QByteArray("[_marker]") << live << false;
        QTest::newRow("key added") << QByteArray("on=true") << QByteArray("on=true\noff=false") << live << false;
        QTest::newRow("key removed") << QByteArray("gain=7\n") << QByteArray() << live << false;
        QTest::newRow("user changed") << QByteArray("=tester") << QByteArray("=someone") << live << false;
        // Replaces the stored digest and no covered line. The computed digest stays the same, so
        // the row fails only if the comparison is case-sensitive.
        QTest::newRow("digest in upper case") << kFixtureDigest.toLatin1() << kFixtureDigest.toUpper().toLatin1() << live << false;
        QTest::newRow("digest shortened") << kFixtureDigest.toLatin1() << kFixtureDigest.chopped(1).toLatin1() << live << false;
        // The missing name and the empty name asked for would agree with each other, yet the file
        // must not verify. The removed line is also one of the covered lines.
        QTest::newRow("without device name") << QByteArray("DeviceName=R74_Live\n") << QByteArray() << QString() << false;
        // Both sections are spelled with their blank lines exactly as in the fixture, because the
        // swap is a plain byte replacement of the two as one block.
        const QByteArray checksumSection = "[ExportCheckSum]\nExportCheckSum=" + kFixtureDigest.toLatin1() + "\n\n";
        const QByteArray markerSection = "[_Marker]\non=true\n\n";
        QTest::newRow("sections swapped")
            << checksumSection + markerSection << markerSection + checksumSection << live << true;
        QTest::newRow("lines reordered") << QByteArray("Visible=IN1, IN2\nGain=5") << QByteArray("Gain=5\nVisible=IN1, IN2") << live << true;
        QTest::newRow("comment changed") << QByteArray("; An exported") << QByteArray("; A changed") << live << true;
        // The replaced words belong to a key that the list of covered lines above leaves out, so
        // the digest must not move.
        QTest::newRow("key named ExportCheckSum in a group") << QByteArray("never covered") << QByteArray("anything") << live << true;
    }
    void verification()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, deviceName);
        QFETCH(bool, verifies);
        QByteArray text = fixtureText();
        if (!from.isEmpty()) {
            // Without this check a row whose text is no longer in the fixture would test the
            // unchanged file, and a row expected to verify would pass without proving anything.
            QVERIFY2(text.contains(from), from.constData());
            text.replace(from, to);
        }
        // A file of its own per row: the INI store caches parsed files by path.
        const QString path = mFolder.filePath(QString("%1.ini").arg(QTest::currentDataTag()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        QCOMPARE(WorkspaceChecksum::verify(path, deviceName), verifies);
    }

    void missingFileFails()
    {
        // A missing file reads as an empty store with no device name, so the second call makes
        // sure that an empty name does not match it.
        QVERIFY(!WorkspaceChecksum::verify(mFolder.filePath("missing.ini"), "R74_Live"));
        QVERIFY(!WorkspaceChecksum::verify(mFolder.filePath("missing.ini"), QString()));
    }

    void valueBytes_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QByteArray>("bytes");
        // The byte 0xff occurs nowhere in UTF-8, so a typed value can't yield the bytes of a text.
        // The text "@Rect(0 0 1 1)" and the rectangle it describes differ in just this byte.
        const QByteArray typed(1, '\xff');
        QTest::newRow("text") << QVariant("Mix B") << QByteArray("Mix B");
        QTest::newRow("text like a rectangle") << QVariant("@Rect(0 0 1 1)") << QByteArray("@Rect(0 0 1 1)");
        QTest::newRow("int") << QVariant(42) << QByteArray("42");
        QTest::newRow("bool") << QVariant(true) << QByteArray("true");
        QTest::newRow("float") << QVariant(1.5f) << QByteArray("1.5");
        QTest::newRow("list") << QVariant(QStringList { "IN1", "IN2" }) << QByteArray("IN1, IN2");
        // A list of one item gives the bytes of the plain text "IN1": the digest does not tell the
        // two apart.
        QTest::newRow("one item") << QVariant(QStringList { "IN1" }) << QByteArray("IN1");
        QTest::newRow("empty list") << QVariant(QStringList()) << typed + "@Invalid()";
        QTest::newRow("nothing") << QVariant() << typed + "@Invalid()";
        QTest::newRow("rectangle") << QVariant(QRect(0, 0, 1, 1)) << typed + "@Rect(0 0 1 1)";
        QTest::newRow("size") << QVariant(QSize(640, 480)) << typed + "@Size(640 480)";
        QTest::newRow("point") << QVariant(QPoint(-3, 4)) << typed + "@Point(-3 4)";
        QTest::newRow("bytes") << QVariant(QByteArray("ab")) << typed + "@ByteArray(ab)";
        // The marker goes before the item that needs it, not before the list, and the text "@x"
        // gets none.
        QTest::newRow("mixed list") << QVariant(QVariantList { "IN1", QVariant(), "@x" })
                                    << "IN1, " + typed + "@Invalid(), @x";
    }
    void valueBytes()
    {
        QFETCH(QVariant, value);
        QFETCH(QByteArray, bytes);
        QCOMPARE(WorkspaceChecksum::valueBytes(value), bytes);
    }

    // Values the INI store reads as something other than text are covered too.
    void typedValuesAreCovered()
    {
        const QString data = qEnvironmentVariable("QUORVIX_SOURCE_DIR") + "/tests/app/data/checksum/";
        QSettings original(data + "typed-values-original.ini", QSettings::IniFormat);
        QSettings changed(data + "typed-values-changed.ini", QSettings::IniFormat);
        // Both files store the same digest while their computed digests differ, so at most one of
        // them can verify. The last check states just that and leaves open which one.
        QCOMPARE(original.value("ExportCheckSum/ExportCheckSum"), changed.value("ExportCheckSum/ExportCheckSum"));
        QVERIFY(WorkspaceChecksum::compute(original) != WorkspaceChecksum::compute(changed));
        QVERIFY(!(WorkspaceChecksum::verify(original.fileName(), "R74_Live")
            && WorkspaceChecksum::verify(changed.fileName(), "R74_Live")));
    }

    // What the INI store writes for a value reads back with the same bytes.
    void valueBytesSurviveTheStore_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("text") << QVariant("Mix B");
        QTest::newRow("text with a null") << QVariant(QString("a") + QChar(0) + "b");
        QTest::newRow("text starting with @") << QVariant("@Rect(0 0 1 1)");
        QTest::newRow("int") << QVariant(-7);
        QTest::newRow("double") << QVariant(0.1);
        QTest::newRow("list") << QVariant(QStringList { "IN1", "IN2" });
        QTest::newRow("one item") << QVariant(QStringList { "IN1" });
        QTest::newRow("empty list") << QVariant(QStringList());
        QTest::newRow("list with @") << QVariant(QStringList { "IN1", "@x" });
        QTest::newRow("list with a null") << QVariant(QStringList { "a", QString(QChar(0)) + "b" });
        QTest::newRow("mixed list") << QVariant(QVariantList { "IN1", QVariant(), 5, QRect(1, 2, 3, 4) });
        QTest::newRow("one-item mixed list") << QVariant(QVariantList { QSize(1, 2) });
        QTest::newRow("nothing") << QVariant();
        QTest::newRow("rectangle") << QVariant(QRect(0, 0, 1, 1));
        // Three bytes that are awkward inside the written "@ByteArray(...)" form: a null, the
        // marker byte 0xff and the closing parenthesis.
        QTest::newRow("bytes") << QVariant(QByteArray("\0\xff)", 3));
        QTest::newRow("date") << QVariant(QDateTime(QDate(2024, 3, 1), QTime(12, 0)));
        QTest::newRow("map") << QVariant(QVariantMap { { "a", 1 }, { "b", "@c" } });
    }
    void valueBytesSurviveTheStore()
    {
        QFETCH(QVariant, value);
        const QString path = mFolder.filePath(QString("store-%1.ini").arg(QTest::currentDataTag()));
        {
            QSettings written(path, QSettings::IniFormat);
            written.setValue("Group/Key", value);
        }
        const QSettings read(path, QSettings::IniFormat);
        // Compares bytes and not variants, because the type may change on the way: the number -7
        // comes back from an INI file as the text "-7".
        QCOMPARE(WorkspaceChecksum::valueBytes(read.value("Group/Key")), WorkspaceChecksum::valueBytes(value));
    }
};

QTEST_GUILESS_MAIN(TestWorkspaceChecksum)
#include "tst_workspacechecksum.moc"
