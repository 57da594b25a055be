#pragma once

#include <QString>

// The one rule for what may name a workspace. A name becomes part of a file
// name in the workspace folder, so it must not reach outside that folder or
// carry characters that cannot stand in a file name. The empty name is
// allowed: the file with the bare prefix lists as "".
class WorkspaceName
{
public:
    // False for a name containing '/', '\\' or a control character, and for
    // "." and ".."; true otherwise.
    static bool isValid(const QString& name);
};
