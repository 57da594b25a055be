#pragma once

#include <QProcessEnvironment>

// The environment a test starts the real program with: the given one, with
// the program's own ThreadSanitizer options when the tests run under that
// sanitizer. The program unloads the simulated R74 and with it Qt's test
// library, which the tests' own suppressions name, and ThreadSanitizer stops
// a program that unloads such a library.
QProcessEnvironment withProgramSanitizerOptions(QProcessEnvironment environment);
