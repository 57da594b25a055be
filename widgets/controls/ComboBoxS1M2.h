#pragma once

#include "widgets/display/FirstSize.h"

#include <QComboBox>
#include <QFont>

// The header bar's sample-rate and buffer-size selector. Its owner fills it;
// it reports the user's choice as (object name, "ItemChanged", text), and
// stays silent until a fill has found its current entry, so that filling it
// never sends anything to the device.
class ComboBoxS1M2 : public QComboBox
{
    Q_OBJECT

public:
    explicit ComboBoxS1M2(QWidget* parent = nullptr);

    ComboBoxS1M2& setItems(const QStringList& items, const QString& current);
    ComboBoxS1M2& setFont(const QFont& font);

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

public slots:
    void in_mComboBox_currentTextChanged(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void followHeight();
    void fitFont();

    QFont mFont;
    FirstSize mFirstSize;
    // The height the style sheet was made for: a sheet is set again only when it changes.
    int mStyledHeight = -1;
    bool mSelected = false;
};
