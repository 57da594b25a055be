#pragma once

class QByteArray;

// A splitter's remembered state (a page's splitter in the per-user settings
// store) as QSplitter::restoreState reads it: a marker, a version, then its
// list of sizes, the count first. Qt makes room for that many sizes before
// it reads one, so a damaged state whose count runs into the billions had it
// ask for gigabytes at start-up. Such a state is refused.
class StoredSplitterState
{
public:
    // Whether the sizes the state's count announces fit in what follows it.
    // A state too short to hold a count announces none.
    static bool holdsItsSizes(const QByteArray& state);
};
