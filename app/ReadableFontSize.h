#pragma once

// Point sizes of secondary texts (notices, detail lines) that are set smaller
// than the text around them: never so small that they are no longer read.
class ReadableFontSize
{
public:
    static constexpr int kSmallest = 7;

    // A size `less` points under pointSize, held at kSmallest (and never
    // above pointSize itself).
    static int smaller(int pointSize, int less);
};
