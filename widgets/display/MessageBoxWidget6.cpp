/*
 * Lets one label fill the form; a resize scales the movie to the new size, or does nothing while
 * mMovie is null.
 */
#include "widgets/display/MessageBoxWidget6.h"

#include "widgets/display/StretchGrid.h"

#include <QGridLayout>
#include <QLabel>
#include <QMovie>

MessageBoxWidget6::MessageBoxWidget6(QWidget* parent)
    : MessageBoxContent(parent)
    , mLabelMovie(makeLabel("labelMovie"))
{
    setMinimumSize(30, 20);
    finishForm("MessageBoxWidget6", StretchGrid::column({ { mLabelMovie, 1 } }));
}

void MessageBoxWidget6::resizeEvent(QResizeEvent*)
{
    if (mMovie)
        mMovie->setScaledSize(size());
}
