#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

class BatteryS1M1;
class ComboBoxS1M2;
class QLabel;
class QPushButton;

// The shared core of the page headers: the background, the logo, the
// sample-rate and buffer-size selectors with their captions, the battery
// gauge and the settings button, placed by hand as fractions of the header's
// height from the right edge inwards. A header adds its own controls and turns
// every use of a control into one attributeChanged triple; it does none of the
// work itself.
class FieldHeadCore : public QWidget
{
    Q_OBJECT

public:
    // The places that follow from the height and width alone.
    struct Grid {
        double u = 0; // a hundredth of the height
        int t = 0;    // a tenth of the height
        int c = 0;    // the settings button's side
        int f = 0;    // the height of a selector
        QRect logo;
        QRect settings;

        static Grid of(int height, int width);
        int scaled(double hundredths) const { return int(hundredths * u); }
        // The battery, e hundredths of the height tall, top at the given hundredths.
        QRect battery(int width, double e, double top) const;
        // The buffer-size selector, left of the battery.
        QRect bufferSize(int batteryLeft) const;
        // A selector or caption row at the given left edge and width.
        QRect row(int left, int width) const { return QRect(left, scaled(16), width, f); }
    };

    void setSampleRateList(const QList<unsigned>& rates, unsigned current);
    void setBufferSizeList(const QList<unsigned>& sizes, unsigned current);
    const QString& language() const { return mLanguage; }

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

public slots:
    void in_mComboBoxAll_attributeChanged(QString objectName, QString attribute, QString value);
    void in_mPushButtonAll_clicked();

protected:
    explicit FieldHeadCore(QWidget* parent);

    static const char* const kCaptionStyle;
    static QString pictureButtonStyle(const QString& picture);
    QLabel* makeCaption(const QString& name, const QString& text);
    QPushButton* makePictureButton(const QString& name, const QString& picture);

    // Stores the language and gives the audio captions their texts.
    void applyLanguage(const QString& language);
    static QString inLanguage(const QString& language, const char* english, const char* chinese);
    // Places the logo, the settings button, the battery and the audio rows;
    // fits the header font to the selector height. Returns the left edge of
    // the sample-rate caption.
    int placeSharedControls(double batteryShare, double batteryTop);
    // Places a caption in the fitted header font, its right edge gap pixels
    // left of rightEdge, and returns its width.
    int placeCaption(QLabel* caption, int rightEdge, int gap);

    void paintEvent(QPaintEvent* event) override;

    QFont mFont;
    QString mLanguage { "Chinese" };
    QColor mColorBG { 31, 31, 31 };
    QLabel* mLabelLogo;
    QLabel* mLabelSampleRate;
    QLabel* mLabelBufferSize;
    ComboBoxS1M2* mComboBoxSampleRate;
    ComboBoxS1M2* mComboBoxBufferSize;
    BatteryS1M1* mBattery;
    QPushButton* mPushButtonSettings;
    Grid mGrid;
};
