/*
 * Builds the one-cell shell of a framed strip and returns the inner frame, to which the caller
 * adds the controls; the grid stretches that frame over the whole strip.
 */
#include "strips/StripFrameForm.h"

#include <QFrame>
#include <QGridLayout>
#include <QWidget>

QFrame* StripFrameForm::build(QWidget* strip, QSize size, QSize minimumSize, const char* frameStyle)
{
    strip->setWindowTitle("Form");
    strip->resize(size);
    strip->setMinimumSize(minimumSize);
    strip->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Passing the strip installs the grid as its layout; the strip owns both grid and frame.
    auto* grid = new QGridLayout(strip);
    grid->setObjectName("gridLayout");
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(strip);
    frame->setObjectName("frame");
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    if (frameStyle)
        frame->setStyleSheet(frameStyle);
    grid->addWidget(frame, 0, 0);
    return frame;
}
