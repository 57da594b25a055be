#pragma once

class Chart;
class EqualizerControllerS1M1;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QPushButton;
class QSpacerItem;
class QToolButton;
class QVBoxLayout;
class QWidget;

// The widgets of the equaliser response panel: an empty left column; the
// main column with the head bar, the six curve toggles, the chart and the
// band editor; a narrow right column with the tool button. Every layout has
// no spacing and no margins.
class EqualizerPanelS1M1Form
{
public:
    void setupUi(QWidget* form);
    void retranslateUi(QWidget* form);

    QHBoxLayout* horizontalLayout = nullptr;
    QWidget* widget = nullptr;
    QWidget* widgetLeft = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QFrame* frameButtonHead = nullptr;
    QGridLayout* gridLayout = nullptr;
    QPushButton* pushButtonHead = nullptr;
    QWidget* widgetButtons = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QPushButton* buttonTarget = nullptr;
    QPushButton* buttonSource = nullptr;
    QPushButton* buttonEach = nullptr;
    QPushButton* buttonCombined = nullptr;
    QPushButton* buttonFiltered = nullptr;
    QPushButton* buttonCompensated = nullptr;
    Chart* widgetChart = nullptr;
    EqualizerControllerS1M1* widgetController = nullptr;
    QWidget* widgetRight = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QToolButton* widgetToolButton = nullptr;
    QSpacerItem* verticalSpacer = nullptr;

private:
    QPushButton* addToggle(const char* name, bool checked);
};
