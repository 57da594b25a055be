/*
 * Tests how the driver library is loaded and which of its functions become callable. A library is
 * named by its path or by a class id looked up in a registry text file, and the load answers with
 * a status number, 0 meaning success. The helpers compute the expected functions from version
 * gates and build registry contents with paths of an exact length; the tests load variants of a
 * simulated library and compare status, version and resolved functions. Registry tests pass their
 * file through an environment variable, which has to be set before the load.
 */
#include "driver/TUsbAudioApiDll.h"
#include "driver/RegistryReader.h"
#include "support/SimulatedR74.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

using Fn = TUsbAudioApiDll::Function;

// Status of a load whose version check was refused. Unlike a missing file or symbol, it leaves the
// library loaded.
constexpr std::uint32_t kVersionMismatch = 0xEE000060;

// The table entries the loader resolved.
QList<Fn> resolved(const TUsbAudioApiDll& dll)
{
    QList<Fn> functions;
    for (int i = 0; i < TUsbAudioApiDll::FunctionCount; ++i) {
        if (dll.function(Fn(i)))
            functions.append(Fn(i));
    }
    return functions;
}

// The functions a library of this version must offer (gates as the driver defines them).
QList<Fn> expectedFor(std::uint32_t major, std::uint32_t minor)
{
    QList<Fn> functions;
    for (int i = 0; i < TUsbAudioApiDll::FunctionCount; ++i) {
        // A negative gate is open for every version. Gate 0 needs major 5 or higher, and a
        // positive gate is a minor version that counts only within major 5. With gate 9, version
        // 5.8 fails because 8 is below 9, while 6.0 passes because its major is above 5.
        const int gate = TUsbAudioApiDll::functionGate(Fn(i));
        const bool open = gate < 0 || (major >= 5 && (major > 5 || gate == 0 || int(minor) >= gate));
        if (open)
            functions.append(Fn(i));
    }
    return functions;
}

// Spells text as the comma-separated byte list of a registry hex value, low byte first: "A/"
// becomes 41,00,2f,00, and the terminator adds 00,00.
QByteArray utf16Hex(const QString& text, bool terminated)
{
    QStringList bytes;
    for (QChar c : text)
        bytes << QString::asprintf("%02x", c.unicode() & 0xff) << QString::asprintf("%02x", c.unicode() >> 8);
    if (terminated)
        bytes << "00" << "00";
    return bytes.join(',').toLatin1();
}

// The simulated library's path stretched with "/./" to exactly length characters.
QString pathOfLength(int length)
{
    const QString path = SimulatedR74::libraryPath();
    const int slash = path.lastIndexOf('/');
    QString padded = path.left(slash);
    // Each round adds two characters, so at most one is lacking afterwards, and a doubled slash
    // supplies it. A path of 50 characters stretched to 259 takes 104 rounds to reach 258, then
    // one slash. A path already longer than length comes back unchanged.
    while (padded.size() + (path.size() - slash) + 2 <= length)
        padded += QStringLiteral("/.");
    padded += path.mid(slash);
    if (padded.size() < length)
        padded.insert(slash, QString(length - padded.size(), '/'));
    return padded;
}

QByteArray registryEntry(const QByteArray& classId, const QByteArray& value)
{
    // The value is inserted raw after "@=", the key's default value, so the caller supplies the
    // quotes or the type prefix. That lets one helper write strings, numbers and byte lists.
    return "Windows Registry Editor Version 5.00\n\n[HKEY_CLASSES_ROOT\\CLSID\\" + classId
        + "\\InprocServer32]\n@=" + value + "\n\"ThreadingModel\"=\"Both\"\n";
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the rows for the slot of
// the same name, which then runs once per row.
class TestTUsbAudioApiDll : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir mFolder;

    // Each call overwrites the same file. The QFile is closed on return, so the content is
    // complete before a loader reads it. An empty result means the file could not be opened.
    QString writeRegistryFile(const QByteArray& content)
    {
        const QString path = mFolder.filePath(QStringLiteral("registry.ini"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QString();
        file.write(content);
        return path;
    }

private slots:
    // Runs before each test and each data row, so a registry file chosen by one of them cannot
    // leak into the next.
    void init() { qunsetenv(RegistryReader::FileVariable); }

    void loadsTheSimulatedLibraryByPath()
    {
        TUsbAudioApiDll dll;
        QCOMPARE(dll.LoadByPath(SimulatedR74::libraryPath(), true, 5, 13), 0u);
        QVERIFY(dll.isLoaded());
        // The major version sits in the upper 16 bits and the minor in the lower 16, so 0x0005000D
        // is 5.13.
        QCOMPARE(dll.apiVersion(), 0x0005000Du);
        QCOMPARE(resolved(dll).size(), int(TUsbAudioApiDll::FunctionCount));
        QCOMPARE(dll.get<TUsbAudioApiDll::GetApiVersion>()(), 0x0005000Du);
        // A name the program only resolves answers with a failure when called.
        QVERIFY(dll.get<TUsbAudioApiDll::GetVolume>()() != 0);
        QVERIFY(dll.resolveExtra("QuorvixSim_HidOpen"));
    }

    // With check set, the library's version has to satisfy the requested 5.13; without it an older
    // library is accepted and only the gates limit its functions. Both rows with a missing symbol
    // expect 127 and no version.
    void tableFollowsTheVersion_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<bool>("check");
        QTest::addColumn<std::uint32_t>("status");
        QTest::addColumn<std::uint32_t>("version");
        QTest::addColumn<bool>("loaded");

        QTest::newRow("4.2 unchecked: only the version functions") << "v4" << false << 0u << 0x00040002u << true;
        QTest::newRow("4.2 checked: refused, version functions kept")
            << "v4" << true << kVersionMismatch << 0x00040002u << true;
        QTest::newRow("5.8 without groups 9, 10, 12") << "v5_8" << false << 0u << 0x00050008u << true;
        QTest::newRow("6.0: every group") << "v6" << false << 0u << 0x00060000u << true;
        QTest::newRow("missing base symbol: unloaded") << "nodsp" << true << 127u << 0u << false;
        QTest::newRow("missing version function: unloaded") << "nocheck" << false << 127u << 0u << false;
    }
    void tableFollowsTheVersion()
    {
        QFETCH(QString, variant);
        QFETCH(bool, check);
        QFETCH(std::uint32_t, status);
        QFETCH(std::uint32_t, version);
        QFETCH(bool, loaded);

        TUsbAudioApiDll dll;
        QCOMPARE(dll.LoadByPath(SimulatedR74::libraryPath(variant), check, 5, 13), status);
        QCOMPARE(dll.isLoaded(), loaded);
        QCOMPARE(dll.apiVersion(), version);
        // Stays empty for a failed load, so the comparison below also proves that no entry is left
        // behind.
        QList<Fn> expected;
        if (status == kVersionMismatch)
            expected = { Fn::GetApiVersion, Fn::CheckApiVersion };
        else if (loaded)
            expected = expectedFor(version >> 16, version & 0xffff);
        QCOMPARE(resolved(dll), expected);
    }

    void versionGatesAtTheLimits()
    {
        // The counts pin the gate table: two functions have a negative gate, 61 have gate 0, 8
        // have gates from 1 to 8, and the last 10 lie between 9 and 13, which makes 81. Adding a
        // function or moving a gate means changing these numbers.
        QCOMPARE(expectedFor(4, 99).size(), 2);
        const QList<Fn> at58 = expectedFor(5, 8);
        QVERIFY(at58.contains(Fn::GetCustomString) && at58.contains(Fn::SetPreferredASIODevice));
        QVERIFY(!at58.contains(Fn::GetASIOInstanceDetails) && !at58.contains(Fn::GetPeakMeters));
        QVERIFY(!at58.contains(Fn::SetVirtualSoundDeviceProfile));
        QCOMPARE(expectedFor(5, 0).size(), 2 + 61);
        QCOMPARE(at58.size(), 2 + 61 + 8);
        QCOMPARE(expectedFor(5, 13).size(), 81);
    }

    void refusedVersionKeepsTheLibraryLoaded()
    {
        TUsbAudioApiDll dll;
        // The library reports 5.13, one minor below the requested 5.14.
        QCOMPARE(dll.LoadByPath(SimulatedR74::libraryPath(), true, 5, 14), kVersionMismatch);
        QVERIFY(dll.isLoaded());
        QCOMPARE(resolved(dll), (QList<Fn> { Fn::GetApiVersion, Fn::CheckApiVersion }));
        // The refused library still occupies the object, so even a request it could satisfy
        // answers 1 until Unload is called.
        QCOMPARE(dll.LoadByPath(SimulatedR74::libraryPath(), true, 5, 13), 1u);
    }

    void secondLoadChangesNothing()
    {
        TUsbAudioApiDll dll;
        QCOMPARE(dll.LoadByPath(SimulatedR74::libraryPath("v5_8"), true, 5, 8), 0u);
        const QList<Fn> before = resolved(dll);
        // Status 1 reports that a library is already loaded; version, table and path must all
        // remain those of the first one.
        QCOMPARE(dll.LoadByPath(SimulatedR74::libraryPath(), true, 5, 13), 1u);
        QCOMPARE(dll.apiVersion(), 0x00050008u);
        QCOMPARE(resolved(dll), before);
        QCOMPARE(dll.libraryPath(), SimulatedR74::libraryPath("v5_8"));
    }

    void unloadClearsEverything()
    {
        TUsbAudioApiDll dll;
        QCOMPARE(dll.LoadByPath(SimulatedR74::libraryPath(), true, 5, 13), 0u);
        dll.Unload();
        QVERIFY(!dll.isLoaded());
        QCOMPARE(dll.apiVersion(), 0u);
        QVERIFY(resolved(dll).isEmpty());
        // A second Unload has nothing to release and must not disturb the load that follows.
        dll.Unload();
        QCOMPARE(dll.LoadByPath(SimulatedR74::libraryPath(), true, 5, 13), 0u);
    }

    // Another holder of the same library keeps it: only a load of one's own is undone.
    void unloadLeavesOtherHoldersLoaded()
    {
        TUsbAudioApiDll first;
        QCOMPARE(first.LoadByPath(SimulatedR74::libraryPath("v6"), true, 6, 0), 0u);
        {
            TUsbAudioApiDll second;
            QCOMPARE(second.LoadByPath(SimulatedR74::libraryPath("v6"), true, 6, 0), 0u);
            second.Unload();
            QVERIFY(!second.isLoaded());
        }
        QVERIFY(first.isLoaded());
        QCOMPARE(first.get<TUsbAudioApiDll::GetApiVersion>()(), 0x00060000u);
    }

    void unloadableFilesAreRefused_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<std::uint32_t>("status");
        QTest::newRow("missing file") << QString("/nonexistent-folder/libdriver.so") << 2u;
        QTest::newRow("missing file in an existing folder") << QDir::tempPath() + "/libnothing.so" << 2u;
        QTest::newRow("empty path") << QString() << 2u;
        // The text is a marker, not a path: the test body replaces it with a file it writes
        // itself.
        QTest::newRow("not a library") << QString("MAKE_TEXT_FILE") << 193u;
    }
    void unloadableFilesAreRefused()
    {
        QFETCH(QString, path);
        QFETCH(std::uint32_t, status);
        if (path == "MAKE_TEXT_FILE") {
            path = mFolder.filePath("text.so");
            // The file object ends with this block, so the text is on disk before the load is
            // tried.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a library\n");
        }
        TUsbAudioApiDll dll;
        QCOMPARE(dll.LoadByPath(path, true, 5, 13), status);
        QVERIFY(!dll.isLoaded());
        QVERIFY(resolved(dll).isEmpty());
    }

    void registryValueDecidesTheLoad_data()
    {
        QTest::addColumn<QByteArray>("registry");
        QTest::addColumn<std::uint32_t>("status");

        const QByteArray id = TUsbAudio::ClassId;
        const QString library = SimulatedR74::libraryPath();
        const QByteArray quoted = '"' + library.toUtf8() + '"';

        QTest::newRow("string") << registryEntry(id, quoted) << 0u;
        QTest::newRow("keys in another case") << registryEntry(id.toLower(), quoted).replace("CLSID", "clsid") << 0u;
        QTest::newRow("expandable string, used as it is")
            << registryEntry(id, "hex(2):" + utf16Hex(library, true)) << 0u;
        // The text is taken literally, so no such file exists and the load fails with 2.
        QTest::newRow("expandable string is not expanded")
            << registryEntry(id, "hex(2):" + utf16Hex("$HOME/lib.so", true)) << 2u;
        QTest::newRow("string without terminator, shorter than the buffer")
            << registryEntry(id, "hex(1):" + utf16Hex(library, false)) << 0u;
        // These three rows pin the limit at 260 UTF-16 units, terminator included. 259 characters
        // plus terminator just fit, 260 without a terminator give 111, and 260 plus terminator,
        // 261 units, give 234.
        QTest::newRow("259 characters and the terminator")
            << registryEntry(id, "hex(1):" + utf16Hex(pathOfLength(259), true)) << 0u;
        QTest::newRow("260 characters without terminator")
            << registryEntry(id, "hex(1):" + utf16Hex(pathOfLength(260), false)) << 111u;
        QTest::newRow("260 characters and the terminator")
            << registryEntry(id, "hex(1):" + utf16Hex(pathOfLength(260), true)) << 234u;
        QTest::newRow("number") << registryEntry(id, "dword:00000001") << 11u;
        QTest::newRow("binary") << registryEntry(id, "hex:2f,00,00,00") << 11u;
        QTest::newRow("registered library is missing") << registryEntry(id, "\"/nonexistent/lib.so\"") << 2u;
        // Removing the default line leaves a key that exists but holds only ThreadingModel.
        QTest::newRow("no value") << registryEntry(id, "\"x\"").replace("@=\"x\"\n", "") << 2u;
        QTest::newRow("other class") << registryEntry("{00000000-0000-0000-0000-000000000000}", quoted) << 2u;
        QTest::newRow("no InprocServer32")
            << QByteArray("[HKEY_CLASSES_ROOT\\CLSID\\" + id + "\\LocalServer32]\n@=" + quoted + "\n") << 2u;
        QTest::newRow("unreadable value") << registryEntry(id, "hex(1):zz,00") << 2u;
        QTest::newRow("empty file") << QByteArray() << 2u;
    }
    void registryValueDecidesTheLoad()
    {
        QFETCH(QByteArray, registry);
        QFETCH(std::uint32_t, status);
        // Guards the length rows: if the library's own path were longer than 260, pathOfLength
        // could not shorten it and those rows would test another length.
        QVERIFY(!pathOfLength(260).isEmpty() && pathOfLength(260).size() == 260);
        qputenv(RegistryReader::FileVariable, writeRegistryFile(registry).toUtf8());
        // The expected warning has to be announced before the load, and the test fails if it never
        // comes.
        if (registry.contains("hex(1):zz"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^RegistryReader::parseLine //unreadable value"));
        TUsbAudioApiDll dll;
        QCOMPARE(dll.LoadByGUID(TUsbAudio::ClassId, true, 5, 13), status);
        QCOMPARE(dll.isLoaded(), status == 0);
    }

    void missingRegistryFileIsAMissingKey()
    {
        qputenv(RegistryReader::FileVariable, mFolder.filePath("absent.ini").toUtf8());
        TUsbAudioApiDll dll;
        QCOMPARE(dll.LoadByGUID(TUsbAudio::ClassId, true, 5, 13), 2u);
    }

    // The file the build writes beside the executable registers the simulated R74.
    void buildRegistersTheSimulatedDriver()
    {
        const QString registry = qEnvironmentVariable("QUORVIX_BINARY_DIR") + "/registry.ini";
        QVERIFY2(QFile::exists(registry), qPrintable(registry));
        qputenv(RegistryReader::FileVariable, registry.toUtf8());
        TUsbAudioApiDll dll;
        QCOMPARE(dll.LoadByGUID(TUsbAudio::ClassId, true, 5, 13), 0u);
        // Canonical paths are compared because the registry may spell the same file differently,
        // for instance through a link.
        QCOMPARE(QFileInfo(dll.libraryPath()).canonicalFilePath(),
            QFileInfo(SimulatedR74::libraryPath()).canonicalFilePath());
    }
};

QTEST_GUILESS_MAIN(TestTUsbAudioApiDll)
#include "tst_tusbaudioapidll.moc"
