/*
 * Lays out an auxiliary strip that adds two level meters to the controls of its base and has no
 * stored or sent values of its own. The constructor only creates the meters; positions, fonts and
 * style are worked out again from the widget's size on each resize.
 */
#include "strips/compact/InputS2M2.h"

#include "widgets/controls/HSliderS2M1.h"
#include "widgets/display/StyleSheet.h"
#include "widgets/display/VolumeMeterS2M1.h"

#include <QLineEdit>
#include <QPushButton>

InputS2M2::InputS2M2(QWidget* parent, const QString& name)
    : CompactInputStrip(parent, name, { "InputS2M2", "AUX", QSize(226, 40) })
{
    mVolumeBottom = new VolumeMeterS2M1(frame());
    mVolumeBottom->setObjectName("volumeBottom");
    mVolumeTop = new VolumeMeterS2M1(frame());
    mVolumeTop->setObjectName("volumeTop");
}

void InputS2M2::resizeEvent(QResizeEvent* event)
{
    CompactInputStrip::resizeEvent(event);
    const float w = width() / 100.0f;
    const float h = height() / 100.0f;
    nameEdit()->setGeometry(0, 0, int(13 * w), height());
    // 31.25 above, 37.5 high and 31.25 below make 100, which centres MUTE vertically.
    muteButton()->setGeometry(nameEdit()->geometry().right(), int(31.25f * h), int(12 * w), int(37.5f * h));
    const int controlsX = muteButton()->geometry().right() + int(5 * w);
    // The three rows abut: 7.5 + 25 = 32.5, 32.5 + 35 = 67.5, and 67.5 + 25 leaves 7.5 below. At a
    // height of 40 they start at 3, 13 and 27 and end at 37.
    mVolumeTop->setGeometry(controlsX, int(7.5f * h), int(70 * w), int(25 * h));
    slider()->setGeometry(controlsX, int(32.5f * h), int(70 * w), int(35 * h));
    mVolumeBottom->setGeometry(controlsX, int(67.5f * h), int(70 * w), int(25 * h));

    fitNameFont();
    QFont toggle = layoutFont();
    toggle.setPointSize(scaledPointSize(muteButton()->height(), 0.7));
    muteButton()->setFont(toggle);
    StyleSheet::set(muteButton(), toggleStyle(5.0 * height() / 100.0, "rgb(149, 40, 37)"));
}
