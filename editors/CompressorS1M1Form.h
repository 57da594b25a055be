#pragma once

class Chart;
class DialS1M5;
class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;
class VolumeMeterS1M1;
class VolumeMeterS1M6;

// The widgets of the compressor dialog, built into its content widget and
// laid out by stretch factors: the top bar (switch, title, close), the band
// with the input meter, the gain-reduction bar, the chart and the output
// meter, and the column of six dials over the Auto button. The widgets carry
// their form names; the dialog renames the dials and the two buttons.
class CompressorS1M1Form
{
public:
    explicit CompressorS1M1Form(QWidget* content);

    QWidget* widgetTop;
    QPushButton* buttonSwitch;
    QLabel* labelTitle;
    QPushButton* buttonClose;
    QWidget* bottomWidget;
    QWidget* widget_2;
    VolumeMeterS1M6* volumeLeft;
    QProgressBar* compressMeter;
    Chart* compressorChart;
    VolumeMeterS1M1* volumeRight;
    DialS1M5* dialThreshold;
    DialS1M5* dialAttack;
    DialS1M5* dialRelease;
    DialS1M5* dialRatio;
    DialS1M5* dialGain;
    DialS1M5* dialMix;
    QLabel* labelThreshold;
    QLabel* labelAttack;
    QLabel* labelRelease;
    QLabel* labelRatio;
    QLabel* labelGain;
    QLabel* labelMix;
    QPushButton* buttonAuto;

private:
    void buildTop(QWidget* content);
    void buildBottom(QWidget* content);
    void buildMeterBand();
    // One dial under its caption (caption 8, gap 2, dial 70).
    QWidget* dialCell(DialS1M5*& dial, QLabel*& caption, const char* dialName, const char* captionName,
                      const char* text);
};
