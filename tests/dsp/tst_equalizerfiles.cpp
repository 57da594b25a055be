/*
 * Exercises EqualizerTool's reading and writing of response curves and filter parameters through
 * real files in a temporary directory. Tests set bands and a preamp, export or import a file, then
 * check the returned path, the stored bands and the curves the tool derives from them. A returned
 * path equal to the requested one means success, and an empty string means refusal or failure.
 * Refused imports must also leave the earlier state as it was. File dialogs are replaced by a
 * subclass that records what was asked and returns a prepared answer, so the suite runs without a
 * user.
 */
#include "dsp/EqualizerTool.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using Band = EqualizerTool::FilterParameter;

namespace {

// The tool with its file dialogs answered by the test.
class DialogFreeTool : public EqualizerTool
{
public:
    // The tests depend on the grid these arguments give: 600 points, the first at 20, index 300 at
    // 983 and the last at 21773. Changing them invalidates the literal lines and loop bounds
    // below.
    DialogFreeTool()
        : EqualizerTool(20, 22000, 676, false)
    {
    }

    struct Request
    {
        bool save;
        QString title;
        QString filter;
    };
    // Kept in call order, so a test can match each entry to the call that caused it. An empty list
    // shows that no dialog was asked for.
    QList<Request> requests;
    // Left unset, it acts like a dismissed dialog: the import or export that asked is expected to
    // return an empty string.
    QString answer;

protected:
    QString choosePath(FileDialog dialog, const QString& title, const QString& filter) override
    {
        requests.append({ dialog == FileDialog::Save, title, filter });
        return answer;
    }
};

// Covers types 0 to 4 once each, with one band disabled. Several values carry more than six
// significant digits, such as 9876.54321, so a round trip through a file also shows the rounding.
QList<Band> fiveBands()
{
    return { Band { "0", true, 0, 632.456789, -2.5, 0.707 }, Band { "1", false, 1, 15000.3, 0, 0.5 },
        Band { "2", true, 2, 31.25, 0, 1.41421356 }, Band { "3", true, 3, 120, 5.123456789, 0.8 },
        Band { "4", true, 4, 9876.54321, -7.75, 2.5 } };
}

QList<Band> threeBands()
{
    return { Band { "0", true, 0, 80, 4, 1 }, Band { "1", true, 0, 400, -3, 1 }, Band { "2", true, 2, 30, 0, 0.7 } };
}

// Matches the precision of the exported text: 632.456789 becomes "632.457". Comparing these
// strings lets a value read back from a file equal the unrounded one it came from.
QString number6(double value)
{
    return QString::number(value, 'g', 6);
}

// A failing QCOMPARE returns from this helper, not from the test that called it, so the remaining
// fields are skipped but the caller's next lines may still run.
void compareBands(const Band& actual, const Band& expected)
{
    QCOMPARE(actual.name, expected.name);
    QCOMPARE(actual.enabled, expected.enabled);
    QCOMPARE(actual.type, expected.type);
    QCOMPARE(number6(actual.fc), number6(expected.fc));
    QCOMPARE(number6(actual.gain), number6(expected.gain));
    QCOMPARE(number6(actual.q), number6(expected.q));
}

// The name is replaced first because a reset band keeps its own name. The literal 632 and the
// disabled state are checked separately, so a change to defaultBand() itself is noticed too.
void compareToDefault(const EqualizerTool& tool, const QString& name)
{
    Band expected = tool.defaultBand();
    expected.name = name;
    compareBands(tool.band(name), expected);
    QCOMPARE(tool.band(name).fc, 632.0);
    QVERIFY(!tool.band(name).enabled);
}

// Returns by value, so a curve captured before an import can be compared with the tool's curve
// after it.
QList<QPointF> curveCopy(const EqualizerTool& tool, const QString& name)
{
    return *tool.getCurve(name);
}

} // namespace

// Qt Test runs the private slots in the order they are declared and calls a slot once per row of
// its matching _data function. Tests build their own tool, so the directory is the one thing they
// share.
class TestEqualizerFiles : public QObject
{
    Q_OBJECT

private:
    // Removed with its contents when the test object is destroyed. Tests must keep their file
    // names apart, and names used for absent files, such as "nothing.txt", must not be written by
    // another test.
    QTemporaryDir mDir;

    QString path(const QString& name) const { return mDir.filePath(name); }

    // The tool given the bands and preamp, its filter file written there.
    static QString exportedBands(DialogFreeTool& tool, const QList<Band>& bands, double preamp, const QString& file)
    {
        // Bands and preamp must both be set before the export, since the file records the two
        // together.
        tool.setBandData(bands, 48000);
        tool.setPreamp(preamp);
        return tool.exportBandData(file);
    }

    QString write(const QString& name, const QByteArray& content) const
    {
        // Opened without text translation, so "\r\n" in the content reaches the file unchanged on
        // every platform. The destructor closes the file on return, before the tool opens it.
        QFile file(path(name));
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        file.write(content);
        return file.fileName();
    }

    // Returns the raw bytes, so line ends are compared exactly. A file that cannot be opened gives
    // an empty array, which fails a comparison with non-empty expected text.
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    // If this check fails, Qt Test skips the test functions, which would have nowhere to put their
    // files.
    void initTestCase() { QVERIFY(mDir.isValid()); }

    // ---- Response curves ----------------------------------------------------

    void exportedCurveLines()
    {
        DialogFreeTool tool;
        // With no bands set, the combined curve is flat at the preamp, so the level on each line
        // is known in advance: -3.14159265 is written as -3.14159.
        tool.setPreamp(-3.14159265);
        const QString file = path("combined.csv");
        QCOMPARE(tool.exportCurve("Combined", file), file);
        const QList<QByteArray> lines = read(file).split('\n');
        QCOMPARE(lines.size(), 602); // header, 600 points, and the end of the last line
        QCOMPARE(lines.at(0), QByteArray("fre(Hz),raw(dB)"));
        QCOMPARE(lines.at(1), QByteArray("20,-3.14159"));
        QCOMPARE(lines.at(600), QByteArray("21773,-3.14159"));
        QCOMPARE(lines.at(601), QByteArray());

        // A tiny level shows that six-digit general formatting switches to an exponent. The second
        // export goes to the same path and must replace the earlier content.
        tool.setPreamp(0.0000001);
        QCOMPARE(tool.exportCurve("Combined", file), file);
        QCOMPARE(read(file).split('\n').at(301), QByteArray("983,1e-07"));
        QVERIFY(tool.requests.isEmpty());
    }

    void otherCurvesAreRefusedBeforeAnyDialog_data()
    {
        QTest::addColumn<bool>("exporting");
        QTest::addColumn<QString>("name");
        // "combined" differs from the exportable name in case alone, so it shows that curve names
        // are case sensitive; "source" does the same for importing.
        for (const char* name : { "Source", "combined", "FilteredRaw" })
            QTest::addRow("export %s", name) << true << name;
        for (const char* name : { "Combined", "source", "TargetRaw" })
            QTest::addRow("import %s", name) << false << name;
    }
    void otherCurvesAreRefusedBeforeAnyDialog()
    {
        QFETCH(bool, exporting);
        QFETCH(QString, name);
        DialogFreeTool tool;
        // The expected message has to be registered before the call that logs it. Qt Test also
        // fails the test if the message never arrives.
        QTest::ignoreMessage(QtWarningMsg, exporting ? "EqualizerTool::exportCurve //The current curve does not support export"
                                                  : "EqualizerTool::importCurve //The current curve does not support import");
        // The empty path would lead to a dialog if the name were accepted, so an empty request
        // list proves that the name is checked first.
        QCOMPARE(exporting ? tool.exportCurve(name, QString()) : tool.importCurve(name, QString()), QString());
        QVERIFY(tool.requests.isEmpty());
    }

    void exportFailureKeepsNothingHalfWritten()
    {
        DialogFreeTool tool;
        QTest::ignoreMessage(QtWarningMsg, "EqualizerTool::exportCurve //failed to open curve file");
        QCOMPARE(tool.exportCurve("Combined", path("missing/folder/c.csv")), QString());
        QTest::ignoreMessage(QtWarningMsg, "EqualizerTool::exportBandData //failed to open filter parameters file");
        QCOMPARE(tool.exportBandData(path("missing/folder/f.txt")), QString());
        // The export must not create the folders missing from its path.
        QVERIFY(!QFile::exists(path("missing")));
    }

    void curveRoundTrip()
    {
        DialogFreeTool tool;
        tool.setBandData(fiveBands(), 48000);
        tool.setPreamp(1.5);
        const QString file = path("roundtrip.csv");
        QCOMPARE(tool.exportCurve("Combined", file), file);
        QCOMPARE(tool.importCurve("Target", file), file);
        const EqualizerTool::Curve& target = *tool.getCurve("Target");
        const EqualizerTool::Curve& combined = *tool.getCurve("Combined");
        for (int i = 0; i < 600; ++i) {
            // The exported points lie on the tool's own grid, so importing them needs no shift in
            // frequency, and the levels should come back with nothing but rounding error.
            QCOMPARE(target.at(i).x(), combined.at(i).x());
            // Six significant digits move a level by at most about 5 parts in a million. The added
            // 1 keeps the tolerance above zero near 0 dB; at a level of 1.5 it is 2.5e-5.
            QVERIFY2(std::abs(target.at(i).y() - combined.at(i).y()) <= 1e-5 * (1 + std::abs(combined.at(i).y())),
                qPrintable(QString::number(i)));
        }
    }

    void importedCurveAndItsFollowers()
    {
        DialogFreeTool tool;
        // The bands give the combined curve a shape, so the filtered curves differ from the source
        // by more than a constant.
        tool.setBandData({ Band { "0", true, 0, 1000, 6, 1 }, Band { "1", true, 2, 50, 0, 0.7 } }, 48000);
        // Levels on a straight line: the natural spline keeps the line inside
        // and outside the file's range, with Windows line ends and a blank line.
        const QString source = write("source.csv", "measured by hand\r\nfre(hz),raw(db),phase\r\n"
                                                   "100, -2\r\n\r\n1000,-11\r\n10000 ,-101\r\n");
        // A constant target makes the interpolated level 3 everywhere. The header's letter case
        // differs from the source file's, and both must be recognised.
        const QString target = write("target.txt", "Fre(Hz),RAW(dB)\n50,3\n500,3\n5000,3\n");
        QCOMPARE(tool.importCurve("Source", source), source);
        QCOMPARE(tool.importCurve("Target", target), target);

        const auto s = curveCopy(tool, "Source");
        const auto t = curveCopy(tool, "Target");
        const auto k = curveCopy(tool, "Combined");
        // The aligned curves are shifted to 0 dB at this grid index, before any target is
        // subtracted.
        const int h = 300;
        for (int i = 0; i < 600; ++i) {
            const double f = tool.grid().at(i);
            QCOMPARE(s.at(i).x(), f);
            // The source points fall 0.01 dB per Hz from -2 at 100 Hz: at 1000 Hz that gives -2 -
            // 9 = -11. At the grid's first point, 20 Hz, below the file's range, the line gives
            // -1.2.
            QVERIFY(std::abs(s.at(i).y() - (-2 - 0.01 * (f - 100))) < 1e-9);
            QVERIFY(std::abs(t.at(i).y() - 3) < 1e-12);
            QCOMPARE(tool.getCurve("SourceRaw")->at(i), s.at(i));
            QCOMPARE(tool.getCurve("SourceCompensated")->at(i).y(), s.at(i).y() - t.at(i).y());
            QCOMPARE(tool.getCurve("TargetRaw")->at(i), t.at(i));
            QCOMPARE(tool.getCurve("TargetCompensated")->at(i), QPointF(f, 0));
            QCOMPARE(tool.getCurve("FilteredRaw")->at(i).y(), s.at(i).y() + k.at(i).y());
            QCOMPARE(tool.getCurve("FilteredRawAlignment")->at(i).y(),
                s.at(i).y() + k.at(i).y() - (s.at(h).y() + k.at(h).y()));
            QCOMPARE(tool.getCurve("FilteredCompensated")->at(i).y(), s.at(i).y() + k.at(i).y() - t.at(i).y());
            // Alignment uses the filtered level without the target, so this curve does not pass
            // through zero at index h: with the target at 3 it is -3 there.
            QCOMPARE(tool.getCurve("FilteredCompensatedAlignment")->at(i).y(),
                s.at(i).y() + k.at(i).y() - (s.at(h).y() + k.at(h).y()) - t.at(i).y());
        }
    }

    void curveImportRefusals_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Says whether the row's file exists, which decides both the path used and the warning
        // expected.
        QTest::addColumn<bool>("opens");
        QTest::newRow("empty file") << QByteArray() << true;
        // "Freq(Hz)" is not the expected "fre(Hz)". The rows beneath would form a valid curve, so
        // the header alone causes the refusal.
        QTest::newRow("header not found") << QByteArray("# comment\nFreq(Hz),Raw(dB)\n20,1\n30,2\n40,3\n") << true;
        QTest::newRow("header alone") << QByteArray("fre(Hz),raw(dB)\n") << true;
        // One point short of the minimum: the three-point file used as the good import below is
        // accepted.
        QTest::newRow("two points") << QByteArray("fre(Hz),raw(dB)\n20,1\n30,2\n") << true;
        // Three complete points remain without the short line, so the refusal comes from that
        // line. A blank line, by contrast, is skipped.
        QTest::newRow("line of one field") << QByteArray("fre(Hz),raw(dB)\n20,1\n30\n40,3\n50,1\n") << true;
        QTest::newRow("nan level") << QByteArray("fre(Hz),raw(dB)\n20,1\n30,nan\n40,3\n") << true;
        QTest::newRow("infinite frequency") << QByteArray("fre(Hz),raw(dB)\n20,1\n30,2\ninf,3\n") << true;
        // Three distinct frequencies are present, which rules out too few points as the cause.
        // Frequencies must strictly increase.
        QTest::newRow("repeated frequency") << QByteArray("fre(Hz),raw(dB)\n20,1\n30,2\n30,3\n40,1\n") << true;
        QTest::newRow("decreasing frequency") << QByteArray("fre(Hz),raw(dB)\n20,1\n40,2\n30,3\n") << true;
        QTest::newRow("missing file") << QByteArray() << false;
    }
    void curveImportRefusals()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, opens);
        DialogFreeTool tool;
        // A successful import comes first, so the refused one has a curve other than the initial
        // one to preserve.
        const QString good = write("good.csv", "fre(Hz),raw(dB)\n20,1\n200,2\n2000,4\n");
        QCOMPARE(tool.importCurve("Source", good), good);
        const auto before = curveCopy(tool, "Source");
        // FilteredRaw is derived from the source, so it shows whether a refused import disturbed
        // the followers as well.
        const auto filteredBefore = curveCopy(tool, "FilteredRaw");

        const QString file = opens ? write("bad.csv", content) : path("does-not-exist.csv");
        QTest::ignoreMessage(QtWarningMsg, opens ? "EqualizerTool::importCurve //The current curve is invalid"
                                                 : "EqualizerTool::importCurve //failed to open curve file");
        QCOMPARE(tool.importCurve("Source", file), QString());
        QCOMPARE(curveCopy(tool, "Source"), before);
        QCOMPARE(curveCopy(tool, "FilteredRaw"), filteredBefore);
    }

    // ---- Filter parameters --------------------------------------------------

    void writtenFilterFile()
    {
        DialogFreeTool tool;
        // The names are out of numeric order to show that lines follow the list. Type 5 has no
        // type word, so the line for band 10 goes straight from OFF to Fc.
        tool.setBandData({ Band { "3", true, 0, 632, -2.5, 0.707 }, Band { "10", false, 5, 100, 1, 1 },
                             Band { "1", false, 4, 12000, 3, 0.5 } },
            48000);
        tool.setPreamp(-3);
        const QString file = path("written.txt");
        QCOMPARE(tool.exportBandData(file), file);
        QCOMPARE(read(file), QByteArray("Preamp: -3 dB\n"
                                        "Filter 3: ON PK Fc 632 Hz Gain -2.5 dB Q 0.707\n"
                                        "Filter 10: OFF Fc 100 Hz Gain 1 dB Q 1\n"
                                        "Filter 1: OFF HSC Fc 12000 Hz Gain 3 dB Q 0.5\n"));
    }

    void filterRoundTrip()
    {
        DialogFreeTool tool;
        const QString file = path("roundtrip.txt");
        QCOMPARE(exportedBands(tool, fiveBands(), -6.54321987, file), file);

        DialogFreeTool other;
        QList<Band> scrambled;
        // Names stay the same because an import fills existing bands by name. The flipped enabled
        // flag and the different fc, gain and q mean that matching values must have come from the
        // file.
        for (const Band& b : fiveBands())
            scrambled.append(Band { b.name, !b.enabled, 0, 1000, 12, 3 });
        other.setBandData(scrambled, 48000);
        QCOMPARE(other.importBandData(file), file);
        QCOMPARE(number6(other.preamp()), number6(-6.54321987));
        for (const Band& expected : fiveBands())
            compareBands(other.band(expected.name), expected);
        QCOMPARE(other.bandNames(), tool.bandNames());
        // Looser than the curve round trip, because here the parameters are rounded and the
        // response is computed again from them.
        for (int i = 0; i < 600; ++i)
            QVERIFY(std::abs(other.getCurve("Combined")->at(i).y() - tool.getCurve("Combined")->at(i).y()) < 1e-3);
    }

    // The file's bands are those shown already: only its preamp is new.
    void reimportedPreampMovesTheCombinedCurve()
    {
        DialogFreeTool tool;
        const QString file = path("preamp.txt");
        QCOMPARE(exportedBands(tool, threeBands(), -3, file), file);
        // Moves the preamp away from the exported -3, so a combined curve that was not recomputed
        // would sit 5 dB too high.
        tool.setPreamp(2);
        QCOMPARE(tool.importBandData(file), file);
        QCOMPARE(tool.preamp(), -3.0);
        for (int i = 0; i < tool.grid().size(); ++i) {
            // The combined level is the preamp plus the band curves in dB, added point by point.
            // All bands in threeBands() are enabled, so each one contributes.
            double sum = -3.0;
            for (const Band& band : threeBands())
                sum += tool.getCurve(band.name)->at(i).y();
            QVERIFY(std::abs(tool.getCurve("Combined")->at(i).y() - sum) < 1e-9);
        }
    }

    void bandNameWithASpaceIsResetOnReimport()
    {
        DialogFreeTool tool;
        tool.setBandData({ Band { "low band", true, 0, 80, 4, 1 }, Band { "2", true, 0, 400, -3, 1 } }, 48000);
        const QString file = path("space.txt");
        QCOMPARE(tool.exportBandData(file), file);
        // The import succeeds as a whole, but the line for "low band" is not matched to its band.
        // That band is then treated as absent from the file, while band "2" keeps its values.
        QCOMPARE(tool.importBandData(file), file);
        compareToDefault(tool, "low band");
        QCOMPARE(tool.band("2").gain, -3.0);
    }

    void bandsMissingFromTheFileBecomeDefault()
    {
        DialogFreeTool tool;
        tool.setBandData(threeBands(), 48000);
        // The words LSC and LP map to types 3 and 1. Band 2 has no line here and is reset, not
        // left at its earlier values.
        const QString file = write("two.txt", "Preamp: 2 dB\n"
                                              "Filter 0: ON LSC Fc 100 Hz Gain 3 dB Q 0.7\n"
                                              "Filter 1: OFF LP Fc 5000 Hz Gain 0 dB Q 0.9\n"
                                              "Filter 7: ON PK Fc 500 Hz Gain 3 dB Q 1\n");
        QCOMPARE(tool.importBandData(file), file);
        QCOMPARE(tool.preamp(), 2.0);
        compareBands(tool.band("0"), Band { "0", true, 3, 100, 3, 0.7 });
        compareBands(tool.band("1"), Band { "1", false, 1, 5000, 0, 0.9 });
        compareToDefault(tool, "2");
        QCOMPARE(tool.bandNames(), QStringList({ "0", "1", "2" })); // the file cannot add band 7
    }

    void commaSeparatedForm()
    {
        DialogFreeTool tool;
        tool.setBandData(threeBands(), 48000);
        // After the marker line, a record holds name, enabled flag, type, fc, gain and q. A flag
        // of 2 counts as enabled and 0 as disabled. Text before the marker and unrecognised lines
        // are ignored.
        const QString file = write("comma.txt", "exported by another program\n"
                                                "EQFilterParameters\n"
                                                "0,2,4,8000,-4.5,0.6\n"
                                                "1,1,0,250,2,3\n"
                                                "1,0,2,40,0,0.7\n" // a later record replaces an earlier one
                                                "a line that means nothing\n"
                                                "PreGain,-1.25\n");
        QCOMPARE(tool.importBandData(file), file);
        QCOMPARE(tool.preamp(), -1.25);
        compareBands(tool.band("0"), Band { "0", true, 4, 8000, -4.5, 0.6 });
        compareBands(tool.band("1"), Band { "1", false, 2, 40, 0, 0.7 });
        compareToDefault(tool, "2");
    }

    void preGainAloneResetsEveryBand()
    {
        DialogFreeTool tool;
        tool.setBandData({ Band { "0", true, 0, 80, 4, 1 }, Band { "1", true, 0, 400, -3, 1 } }, 48000);
        // A preamp value without any band records still makes a valid file, so both bands count as
        // missing.
        const QString file = write("pregain.txt", "EQFilterParameters\nPreGain,-6\n");
        QCOMPARE(tool.importBandData(file), file);
        QCOMPARE(tool.preamp(), -6.0);
        compareToDefault(tool, "0");
        compareToDefault(tool, "1");
        // Default bands are disabled and add nothing, which leaves the combined curve flat at the
        // preamp.
        for (const QPointF& p : *tool.getCurve("Combined"))
            QCOMPARE(p.y(), -6.0);
    }

    void unusableBandsBecomeDefault_data()
    {
        // Each line describes band 1 in one of the two file forms, with a single value that cannot
        // be used.
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("fc 0") << QByteArray("Filter 1: ON PK Fc 0 Hz Gain 3 dB Q 1");
        QTest::newRow("negative q") << QByteArray("Filter 1: ON PK Fc 100 Hz Gain 3 dB Q -1");
        QTest::newRow("q 0, comma form") << QByteArray("1,1,0,100,3,0");
        QTest::newRow("nan gain") << QByteArray("Filter 1: ON LSC Fc 100 Hz Gain nan dB Q 1");
        QTest::newRow("infinite fc, comma form") << QByteArray("1,1,1,inf,0,0.7");
        QTest::newRow("unknown type word") << QByteArray("Filter 1: ON BP Fc 100 Hz Gain 3 dB Q 1");
        QTest::newRow("unknown type number") << QByteArray("1,1,7,100,3,1");
    }
    void unusableBandsBecomeDefault()
    {
        QFETCH(QByteArray, line);
        DialogFreeTool tool;
        tool.setBandData({ Band { "0", true, 0, 80, 4, 1 }, Band { "1", true, 0, 400, -3, 1 } }, 48000);
        // One file uses one form throughout, so the header and the good band 0 record are chosen
        // to match the line under test.
        const bool comma = !line.startsWith("Filter");
        const QByteArray good = comma ? "0,1,0,90,5,2\n" : "Filter 0: ON PK Fc 90 Hz Gain 5 dB Q 2\n";
        const QString file = write("unusable.txt",
            (comma ? QByteArray("EQFilterParameters\n") : QByteArray("Preamp: 0 dB\n")) + good + line + '\n');
        QTest::ignoreMessage(QtWarningMsg, "EqualizerTool::importBandData //band \"1\" has unusable values and is reset");
        QCOMPARE(tool.importBandData(file), file);
        compareBands(tool.band("0"), Band { "0", true, 0, 90, 5, 2 });
        compareToDefault(tool, "1");
        // A NaN in one band would spread to the combined sum, and through the level subtracted for
        // alignment to every point of FilteredRawAlignment.
        for (const QString& name : { QString("Combined"), QString("FilteredRawAlignment"), QString("1") })
            for (const QPointF& p : *tool.getCurve(name))
                QVERIFY(std::isfinite(p.y()));
    }

    void filterImportRefusals_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("warning");
        const QString invalid = "EqualizerTool::importBandData //The current filter parameters file is invalid";
        QTest::newRow("empty") << QByteArray() << invalid;
        // The filter line is well formed, but the file has no recognised preamp line: unlike the
        // curve header, "Preamp:" is case sensitive.
        QTest::newRow("no form") << QByteArray("Filter 0: ON PK Fc 90 Hz Gain 5 dB Q 2\npreamp: 3 dB\n") << invalid;
        // The second space adds an empty part when the line is split at spaces: "Preamp:", "",
        // "3", "dB".
        QTest::newRow("preamp line of four parts") << QByteArray("Preamp:  3 dB\n") << invalid;
        // A preamp that is not finite refuses the whole file, even with a good band in it, whereas
        // an unusable band is merely reset.
        QTest::newRow("nan preamp") << QByteArray("Preamp: nan dB\nFilter 0: ON PK Fc 90 Hz Gain 5 dB Q 2\n") << invalid;
        QTest::newRow("infinite pregain") << QByteArray("EQFilterParameters\n0,1,0,90,5,2\nPreGain,-inf\n") << invalid;
        QTest::newRow("missing file") << QByteArray() << "EqualizerTool::importBandData //failed to open filter parameters file";
    }
    void filterImportRefusals()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, warning);
        DialogFreeTool tool;
        tool.setBandData({ Band { "0", true, 0, 80, 4, 1 }, Band { "1", true, 0, 400, -3, 1 } }, 48000);
        tool.setPreamp(-1);
        const auto combined = curveCopy(tool, "Combined");
        // The word "open" occurs in the missing-file warning and not in the other, so the warning
        // text also selects the path. Rewording either message affects this choice.
        const QString file = warning.contains("open") ? path("nothing.txt") : write("refused.txt", content);
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        QCOMPARE(tool.importBandData(file), QString());
        QCOMPARE(tool.preamp(), -1.0);
        compareBands(tool.band("0"), Band { "0", true, 0, 80, 4, 1 });
        // Covers band 1 as well, since a change to any band's response would show in the combined
        // curve.
        QCOMPARE(curveCopy(tool, "Combined"), combined);
    }

    // ---- Dialogs ------------------------------------------------------------

    void dialogTitlesAndFilters_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("titles");
        // The titles follow the order of the calls in the test: import curve, export curve, import
        // bands, export bands.
        const QStringList english = { "Select FR File", "Save FR File", "Import Filter Parameters", "Export Filter Parameters" };
        QTest::newRow("English") << "English" << english;
        QTest::newRow("Chinese") << "Chinese" << QStringList({ "选择频响文件", "保存频响文件", "导入滤波参数", "导出滤波参数" });
        // A language without its own titles falls back to English.
        QTest::newRow("any other") << "French" << english;
    }
    void dialogTitlesAndFilters()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, titles);
        DialogFreeTool tool;
        tool.setLanguage(language);
        QCOMPARE(tool.importCurve("Source", QString()), QString());
        QCOMPARE(tool.exportCurve("Combined", QString()), QString());
        QCOMPARE(tool.importBandData(QString()), QString());
        QCOMPARE(tool.exportBandData(QString()), QString());
        QCOMPARE(tool.requests.size(), 4);
        const QStringList filters = { "FR Files (*.csv *.txt *.mic)", "FR Files (*.csv)", "txt Files (*.txt)", "txt Files (*.txt)" };
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(tool.requests.at(i).title, titles.at(i));
            QCOMPARE(tool.requests.at(i).filter, filters.at(i));
            // Imports and exports alternate, so the odd indexes are the save dialogs.
            QCOMPARE(tool.requests.at(i).save, i % 2 == 1);
        }
    }

    void dialogAnswerIsUsed()
    {
        DialogFreeTool tool;
        tool.setPreamp(-2);
        tool.answer = path("chosen.txt");
        QCOMPARE(tool.exportBandData(QString()), tool.answer);
        // Without bands, the file consists of the preamp line alone, and the import below must
        // still accept it.
        QCOMPARE(read(tool.answer), QByteArray("Preamp: -2 dB\n"));
        // Clears the preamp, so the -2 checked at the end can only come from the chosen file.
        tool.setPreamp(0);
        QCOMPARE(tool.importBandData(QString()), tool.answer);
        QCOMPARE(tool.preamp(), -2.0);
    }
};

// Runs on QCoreApplication, so no display is needed; this works because the dialogs are
// overridden. The moc include after it is required because a class with Q_OBJECT is defined in a
// source file.
QTEST_GUILESS_MAIN(TestEqualizerFiles)
#include "tst_equalizerfiles.moc"
