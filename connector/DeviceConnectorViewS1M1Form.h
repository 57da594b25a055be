#pragma once

#include <QList>
#include <QString>

class QCheckBox;
class QGridLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QWidget;

// The widgets of the connection view: thirteen pages on a stacked widget,
// each a one-column grid whose row stretches set every proportion. Every
// widget carries its object name; the view finds them by it.
class DeviceConnectorViewS1M1Form
{
public:
    static constexpr int PageCount = 13;

    void setupUi(QWidget* form);

    QLabel* label(const QString& objectName) const;
    QPushButton* pushButton(const QString& objectName) const;
    QCheckBox* checkBox(const QString& objectName) const;

    QGridLayout* gridLayout = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    QProgressBar* Page8ProgressBar = nullptr;
    QList<QLabel*> labels;
    QList<QPushButton*> pushButtons;
    QList<QCheckBox*> checkBoxes;

private:
    struct Row;
    struct Page;

    static const QList<Page>& pages();
    QWidget* buildPage(const Page& page);
    void addRow(QGridLayout* layout, int index, const Row& row);
    QGridLayout* addNestedRow(QGridLayout* layout, int index, const char* name, const QList<int>& stretches);
    QLabel* addLabel(const char* name);
    QPushButton* addPushButton(const char* name);
    QCheckBox* addCheckBox(const char* name);
};
