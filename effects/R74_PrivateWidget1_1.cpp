/*
 * Builds a narrow strip with a name field, a close button and a meter, and lays them out. A grid
 * layout only stretches the frame over the strip; resizeEvent() places the widgets inside it by
 * hand. Typed names come in through StripNameField and leave as attributeChanged, while levels go
 * straight to the meter. setFont() and resizeEvent() share mFont, whose pixel size is worked out
 * again at each layout. buildForm() has to run first, because the setters use its widgets without
 * a check.
 */
#include "effects/R74_PrivateWidget1_1.h"

#include "app/GlobalFont.h"
#include "strips/StripCloseButton.h"
#include "strips/StripNameField.h"
#include "widgets/display/VolumeMeterS1M8.h"

#include <QFrame>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>

namespace {
const char* const kFrameStyle = "QFrame {   background-color: #161616;   border-radius: 10px;   border:none;}";
const char* const kNameStyle = "QLineEdit {   color: rgb(255, 255, 255);   background-color: rgb(22,22,22);   "
                               "selection-color: rgb(0, 121, 107);   selection-background-color: rgb(224, 247, "
                               "250);   border-top-left-radius: 10px;   border-top-right-radius: 10px;   "
                               "border-bottom-left-radius: 0px;   border-bottom-right-radius: 0px;   "
                               "border-bottom: 1px solid rgb(31,31,31);}";
}

R74_PrivateWidget1_1::R74_PrivateWidget1_1(QWidget* parent, const QString& name)
    : InputBase(parent)
    , WorkspaceObserver(name)
    , AppSettingsObserver(name)
{
    setObjectName(name);
    buildForm();
    // Comes after buildForm(), which sets the minimum of 80 x 220 that is read here.
    resize(minimumSize());
}

R74_PrivateWidget1_1::~R74_PrivateWidget1_1()
{
    // The field dies with the form, after this strip: its last
    // editingFinished must reach nothing.
    delete mNameField;
}

void R74_PrivateWidget1_1::buildForm()
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(80, 220);
    gridLayout = new QGridLayout(this);
    gridLayout->setObjectName("gridLayout");
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    frame = new QFrame(this);
    frame->setObjectName("frame");
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Plain);
    frame->setLineWidth(0);
    frame->setStyleSheet(kFrameStyle);
    gridLayout->addWidget(frame, 0, 0);

    lineEdit = new QLineEdit(frame);
    lineEdit->setObjectName("lineEdit");
    lineEdit->setAlignment(Qt::AlignCenter);
    lineEdit->setStyleSheet(kNameStyle);
    lineEdit->setAttribute(Qt::WA_Hover, true);
    lineEdit->setReadOnly(true);
    lineEdit->setEnabled(false);

    widgetVolumeMeter = new VolumeMeterS1M8(frame);
    widgetVolumeMeter->setObjectName("widgetVolumeMeter");
    widgetVolumeMeter->setScaleLineHidden(true);
    widgetVolumeMeter->setWidthRatio(23, 8, 18);
    widgetVolumeMeter->setHeightRatio(3, 1, 79, 3);

    mNameField = new StripNameField(this, lineEdit, [this] { return channelNameDefault(); }, kNameWidthOffset,
                                    kNamePointSize);
    // The first argument stays empty, so a receiver can't tell the strip by it and has to know the
    // sender.
    connect(mNameField, &StripNameField::nameEdited, this,
            [this](const QString& text) { emit attributeChanged(QString(), QStringLiteral("ChannelName"), text); });
    // Inert while the enable and hideable flags are off, as in the dialog.
    StripCloseButton* close = attachCloseButton(lineEdit);
    close->button()->setObjectName("pushButtonClose");
    close->button()->setFocusPolicy(Qt::NoFocus);
    close->button()->hide();
}

QPushButton* R74_PrivateWidget1_1::closeButtonWidget() const
{
    // Null as long as no close button is attached; callers have to check.
    return closeButton() ? closeButton()->button() : nullptr;
}

void R74_PrivateWidget1_1::setChannelName(const QString& name, bool notify)
{
    // With notify off the field's signals are held back while the text changes. The earlier
    // blocking state is put back afterwards, so a caller's own block survives.
    const bool wasBlocked = lineEdit->blockSignals(!notify);
    lineEdit->setText(name);
    lineEdit->blockSignals(wasBlocked);
}

void R74_PrivateWidget1_1::setFont(const QFont& font)
{
    mFont = font;
    widgetVolumeMeter->setFont(font);
    // The text size depends on the field's height, so the layout is run again by hand with an
    // event whose old and new size are equal.
    QResizeEvent event(size(), size());
    resizeEvent(&event);
    update();
}

void R74_PrivateWidget1_1::setVolumeLeft(int level)
{
    widgetVolumeMeter->setVolumeLeft(level);
}

void R74_PrivateWidget1_1::setVolumeRight(int level)
{
    widgetVolumeMeter->setVolumeRight(level);
}

void R74_PrivateWidget1_1::resizeEvent(QResizeEvent* event)
{
    InputBase::resizeEvent(event);
    const int w = width();
    const int h = height();
    // At 80 x 220 the field is 22 high and c is 15, so the button sits at x 60, y 3. The meter
    // starts at y 22 and is 198 high, which ends it at the lower edge. The text is fitted to
    // int(22 * 0.45) = 9 pixels.
    const int b = int(h / 100.0 * 10);
    lineEdit->setGeometry(0, 0, w, b);
    const int c = int(b / 100.0 * 70);
    if (QPushButton* close = closeButtonWidget())
        close->setGeometry(int(w - 1.3 * c), (b - c) / 2, c, c);
    widgetVolumeMeter->setGeometry(int(w / 100.0 * 15), b, int(w / 100.0 * 70), int(h / 100.0 * 90));
    mFont.setPixelSize(GlobalFont::instance().getSuitablePixelSize(mFont, int(lineEdit->height() * 0.45)));
    lineEdit->setFont(mFont);
}
