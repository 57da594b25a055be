#include "widgets/controls/ComboBoxS1M2.h"

#include "app/GlobalFont.h"
#include "widgets/controls/HeaderComboStyle.h"

#include <QWheelEvent>

ComboBoxS1M2::ComboBoxS1M2(QWidget* parent)
    : QComboBox(parent)
{
    connect(this, &QComboBox::currentTextChanged, this, &ComboBoxS1M2::in_mComboBox_currentTextChanged);
    mFirstSize.record(this);
}

ComboBoxS1M2& ComboBoxS1M2::setItems(const QStringList& items, const QString& current)
{
    mSelected = false;
    clear();
    addItems(items);
    const int index = findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0) {
        setCurrentIndex(index);
        mSelected = true;
    }
    return *this;
}

ComboBoxS1M2& ComboBoxS1M2::setFont(const QFont& font)
{
    mFont = font;
    // A box not yet laid out takes its sheet and its fitted font with the
    // resize it gets before it first shows, not for the size it was made
    // with (each sheet set re-resolves the box and its list; each fit loads
    // a font engine per size it tries).
    if (mFirstSize.awaited(this))
        return *this;
    followHeight();
    fitFont();
    update();
    return *this;
}

void ComboBoxS1M2::in_mComboBox_currentTextChanged(const QString& text)
{
    if (mSelected)
        emit attributeChanged(objectName(), "ItemChanged", text);
}

void ComboBoxS1M2::resizeEvent(QResizeEvent* event)
{
    QComboBox::resizeEvent(event);
    followHeight();
    fitFont();
}

void ComboBoxS1M2::followHeight()
{
    if (height() != mStyledHeight) {
        mStyledHeight = height();
        setStyleSheet(HeaderComboStyle::forHeight(mStyledHeight));
    }
}

void ComboBoxS1M2::fitFont()
{
    mFont.setPointSize(std::max(1, GlobalFont::instance().getSuitablePointSize(mFont, height())));
    QComboBox::setFont(mFont);
}

void ComboBoxS1M2::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}
