/*
 * Supplies the box, the slider and their common geometry, while a derived fader installs the event
 * filters, makes the connections and calls the layout from its resize event. The destructor here
 * takes those links down again. Text without digits is mapped to a position in this class, and
 * numbers are left to the derived one. Font, style sheets and handle size are recomputed from the
 * widget's current size.
 */
#include "widgets/controls/ValueBoxFader.h"

#include "app/GlobalFont.h"
#include "widgets/display/StyleNumber.h"
#include "widgets/display/StyleSheet.h"

#include <QKeyEvent>
#include <QWheelEvent>

ValueBoxFader::ValueBoxFader(QWidget* parent, Qt::Orientation orientation)
    : QWidget(parent)
    , mLineEdit(this)
    , mSlider(orientation, this)
{
    mLineEdit.setObjectName("mLineEdit");
    mSlider.setObjectName("mSlider");
    mLineEdit.setAlignment(Qt::AlignCenter);
}

ValueBoxFader::~ValueBoxFader()
{
    // Destroying a box that has the focus ends its edit; by then the fader is
    // no longer there to take it.
    mLineEdit.removeEventFilter(this);
    mSlider.removeEventFilter(this);
    // Drops every connection from the box to this object. The slots belong to the derived part,
    // which is already destroyed at this point.
    mLineEdit.disconnect(this);
    mSlider.disconnect(this);
}

std::optional<int> ValueBoxFader::positionWithoutDigits(const QString& text) const
{
    const QString infinity = QString::fromUtf8("∞");
    QString digits = text;
    // "-12" leaves "12", so the caller has to convert it; "-" and an empty text leave nothing and
    // end at the current position.
    digits.remove('+').remove('-').remove(infinity);
    if (!digits.isEmpty())
        return std::nullopt;
    if (text == "-" + infinity)
        return mSlider.minimum();
    if (text == "+" + infinity)
        return mSlider.maximum();
    return mSlider.value();
}

void ValueBoxFader::layoutVertically()
{
    const int width = this->width();
    // One percent of the height. At 50 by 200 with 8, 2 and 90 percent, the box is 16 high and the
    // slider is 40 wide at x 5 and y 20. Its height is 180 less one percent, 178, so it ends just
    // above the bottom edge.
    const float h = float(height()) / 100.0f;
    const int boxHeight = int(float(mLayoutPercents[0]) * h);
    const QRect box(0, 0, width, boxHeight);
    mLineEdit.setGeometry(box);
    const int sliderWidth = int(float(width) / 10.0f * 8.0f);
    const int sliderX = int(float(width / 2) - float(width) / 10.0f * 4.0f);
    const int sliderY = boxHeight + int(float(mLayoutPercents[1]) * h);
    const int sliderHeight = int(float(int(float(mLayoutPercents[2]) * h)) - h);
    mSlider.setGeometry(sliderX, sliderY, sliderWidth, sliderHeight);

    QFont font = mFont;
    // Fitted to a fixed sample rather than the current text, so the size does not jump as the
    // value changes. The copy leaves mFont itself unchanged.
    font.setPointSize(GlobalFont::instance().getSuitablePointSizeInRect(font, "+9.0", box));
    mLineEdit.setFont(font);
    styleValueBox(width / 5);
    // For a slider 40 wide the groove is 10 and the handle overhangs it by 9 on each side, so the
    // handle is 28 wide and 28 high.
    const float handleBase = float(sliderWidth);
    StyleSheet::set(&mSlider, QString("QSlider {   background-color: transparent;}"
                                      "QSlider::groove:vertical {   background: #333333;   border-radius: %1px;   width: %2px;}"
                                      "QSlider::add-page:vertical {   background: #CCCCCC;   border-radius: %1px;   width: %2px;}"
                                      "QSlider::handle:vertical {   border-image: url(:/Icon/SliderHandle.png);   height: %3px;"
                                      "   margin: -0px  -%4px -1px -%4px;}")
                                  .arg(StyleNumber::shortest(0.1f * handleBase), StyleNumber::shortest(0.25f * handleBase),
                                       StyleNumber::shortest(0.7f * handleBase), StyleNumber::shortest(0.225f * handleBase)));
}

void ValueBoxFader::styleValueBox(int radius)
{
    StyleSheet::set(&mLineEdit, QString("QLineEdit {   color: rgb(161, 161, 161);   background-color: transparent;"
                                        "   border-radius: %1px;   selection-color: rgb(0, 121, 107);"
                                        "   selection-background-color: rgb(224, 247, 250);}")
                                    .arg(radius));
}

bool ValueBoxFader::isSwallowedKey(const QEvent* event)
{
    // The type is tested before the cast, so any event may be passed in.
    if (event->type() != QEvent::KeyPress)
        return false;
    switch (static_cast<const QKeyEvent*>(event)->key()) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

int ValueBoxFader::wheelNotches(const QEvent* event)
{
    // The cast is unchecked, so the caller must already know this is a wheel event. A delta of 180
    // gives 1, -300 gives -2 and -60 gives 0.
    return static_cast<const QWheelEvent*>(event)->angleDelta().y() / 120;
}
