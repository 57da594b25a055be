#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class CircleS1M1;
class QLabel;
class QPushButton;

// The shared core of the automatic-gain dialog's four pages: a step
// indicator at the top, then labels and buttons that each page creates and
// places from its own table. A button click reports its word as attribute
// and value.
class AutoGainS1M1_WidgetBase : public QWidget
{
    Q_OBJECT

public:
    explicit AutoGainS1M1_WidgetBase(QWidget* parent = nullptr);

    CircleS1M1* indicator() const { return mIndicator; }
    // The texts of the page's labels and buttons, in the order the page
    // created them; surplus texts are ignored.
    void setTexts(const QStringList& texts);
    QStringList texts() const;

    virtual void updateLayout() = 0;

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

protected:
    enum class Look { Plain, Green, Grey };

    // One child's place as shares of the page's width W and height H (every
    // product truncated); its font is fitted to its height divided by
    // `lines`, times `fontShare`.
    struct Placement {
        QWidget* widget;
        double x; // kCentred puts it in the middle
        double y;
        double width;
        double height;
        int lines;
        double fontShare;
        Look look;
    };
    static constexpr double kCentred = -1.0;

    void resizeEvent(QResizeEvent* event) override;

    CircleS1M1* addIndicator(int state);
    QLabel* addLabel();
    // A button named "pushButton" + name whose click reports `word`.
    QPushButton* addButton(const QString& name, const QString& word, int minimumHeight);
    // The indicator as a square of side min(W, 0.4 H), centred at the top,
    // then every placement in order.
    void place(const QList<Placement>& placements);
    // The detecting page's layout, which the failed page shares: a message
    // over a grey button.
    void placeMessageOverButton(QLabel* label, QPushButton* button);

private:
    void placeOne(const Placement& placement);

    CircleS1M1* mIndicator = nullptr;
    QList<QWidget*> mTextWidgets;
};
