#pragma once

// Registers the pictures and fonts built into the core library. They are also
// registered when the library is loaded, but a program that calls nothing
// else of the library (a test of the resources alone) would otherwise run
// without them: the linker drops a shared library nothing is used of.
void registerApplicationResources();
