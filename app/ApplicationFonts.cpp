/*
 * Lists the fonts for loading; GlobalFont::load takes its family from the first one that
 * registers.
 */
#include "app/ApplicationFonts.h"

QStringList applicationFontPaths()
{
    return {
        ":/Font/SourceHanSansCN-Bold.ttf",
        ":/Font/NotoSans-Bold.ttf",
        ":/Font/NotoSans-ExtraBold.ttf",
        ":/Font/NotoSans-ExtraLight.ttf",
        ":/Font/NotoSans-Light.ttf",
        ":/Font/NotoSans-Medium.ttf",
        ":/Font/NotoSans-Regular.ttf",
    };
}
