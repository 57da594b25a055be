/*
 * Places a horizontal fader's slider and value box by percentages of the widget's width on each
 * resize, then refits the box font and the slider's style to the new sizes, while the value
 * handling stays in IntegerFader.
 */
#include "widgets/controls/HSliderS2M1.h"

#include "app/GlobalFont.h"
#include "widgets/display/StyleNumber.h"
#include "widgets/display/StyleSheet.h"

HSliderS2M1::HSliderS2M1(QWidget* parent)
    : IntegerFader(parent, Qt::Horizontal, "-0")
{
}

void HSliderS2M1::resizeEvent(QResizeEvent*)
{
    const int width = this->width();
    const int height = this->height();
    const float w = float(width) / 100.0f;
    const QRect slider(int(2 * w), 0, int(90 * w), height);
    mSlider.setGeometry(slider);
    // At 200 by 40 the slider covers x 4 to 184 and the box starts at 188 with a width of 12, so
    // it ends at the right edge.
    const QRect box(int(float(slider.x() + slider.width()) + 2 * w), int((height - 0.8f * height) * 0.5f),
                    int(float(width - int(90 * w)) - 4 * w), int(0.8f * height));
    mLineEdit.setGeometry(box);
    // A copy, so that mFont itself keeps its size.
    QFont font = mFont;
    font.setPointSize(int(0.8f * float(GlobalFont::instance().getSuitablePointSizeInRect(font, mLineEdit.text(), box))));
    mLineEdit.setFont(font);
    styleValueBox(width / 5);
    // For a height of 40 the groove margins are 14.8 px and the handle is 24 px wide; the negative
    // handle margins cancel the groove's, which lets the handle use the full height.
    const float tenth = float(slider.height()) / 10.0f;
    StyleSheet::set(&mSlider, QString("QSlider {   background-color: transparent;}"
                                      "QSlider::groove:horizontal {   background: #333333;   border-radius: %1px;"
                                      "   margin-top: %2px;   margin-bottom: %2px;}"
                                      "QSlider::sub-page:horizontal {   background: #CCCCCC;   border-radius: %1px;"
                                      "   margin-top: %2px;   margin-bottom: %2px;}"
                                      "QSlider::handle:horizontal {   border-image: url(:/Icon/SliderHandle.png);   width: %3px;"
                                      "   margin: -%2px -0px -%2px -1px;}")
                                  .arg(QString::number(slider.height() / 8), StyleNumber::shortest(tenth * 3.7f),
                                       StyleNumber::shortest(tenth * 6.0f)));
}
