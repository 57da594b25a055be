#pragma once

#include <QStringList>

// The resource fonts of the application, in the order they are loaded: the
// Chinese face first, then the six Noto Sans weights.
QStringList applicationFontPaths();
