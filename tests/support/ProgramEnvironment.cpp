/*
 * Overrides TSAN_OPTIONS in the given copy only when the tests' own environment sets the program's
 * variable.
 */
#include "ProgramEnvironment.h"

QProcessEnvironment withProgramSanitizerOptions(QProcessEnvironment environment)
{
    if (qEnvironmentVariableIsSet("QUORVIX_PROGRAM_TSAN_OPTIONS"))
        environment.insert("TSAN_OPTIONS", qEnvironmentVariable("QUORVIX_PROGRAM_TSAN_OPTIONS"));
    return environment;
}
