#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>

// Runs the current test program again as a child in a named mode, for
// behaviour that only shows in a fresh process (locale, stderr bytes, exit).
// The child's main sees the mode through childMode().
struct ChildResult {
    int exitCode = -1;
    bool crashed = false;
    QByteArray standardOutput;
    QByteArray standardError;
};

// The time-out only bounds a hang: under the sanitizers on a loaded machine a
// child's start takes many times what it takes at rest.
ChildResult runChild(const QString& mode, const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
    int timeoutMs = 300000);

// The mode this process was started in by runChild, or empty in the parent.
QString childMode();

// A QtTest main that runs childMain(mode) instead of the tests when started as a child.
#define QUORVIX_TEST_MAIN_WITH_CHILD(TestClass, childMain)                   \
    int main(int argc, char** argv)                                          \
    {                                                                        \
        if (!childMode().isEmpty())                                          \
            return childMain(argc, argv, childMode());                       \
        QApplication app(argc, argv);                                        \
        app.setAttribute(Qt::AA_Use96Dpi, true);                             \
        TestClass test;                                                      \
        QTEST_SET_MAIN_SOURCE_PATH                                           \
        return QTest::qExec(&test, argc, argv);                              \
    }
