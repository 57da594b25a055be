#pragma once

class EqualizerPanelS1M1;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

// The widgets of an equaliser window: the title row (switch, title, close)
// over the body row (input column, response panel, output column). The
// meters and faders differ by window; the window builds them and places them
// with placeControls. Layouts have no spacing, the outer ones no margins.
class EqualizerWindowForm
{
public:
    void setupUi(QWidget* form);
    // Either fader may be null (the input equalisers have no input fader).
    void placeControls(QWidget* inputMeter, QWidget* inputFader, QWidget* outputMeter, QWidget* outputFader);

    QVBoxLayout* verticalLayout = nullptr;
    QWidget* widgetTop = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* buttonSwitch = nullptr;
    QLabel* labelTitle = nullptr;
    QPushButton* buttonClose = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QWidget* widgetLeft = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QLabel* label = nullptr;
    QGridLayout* gridLayout_6 = nullptr;
    EqualizerPanelS1M1* widgetEqPanel = nullptr;
    QWidget* widgetRight = nullptr;
    QGridLayout* gridLayout_4 = nullptr;
    QLabel* label_2 = nullptr;
    QGridLayout* gridLayout_7 = nullptr;
    QWidget* widgetMeter = nullptr;
    QWidget* widgetMeter2 = nullptr;
};
