#pragma once

#include <QFont>
#include <QList>
#include <QTimer>
#include <QWidget>

class QFrame;
class QPushButton;

// The panel at the end of a band through which a hidden strip comes back: a
// "+" that unfolds into a column of the hidden strips' names; a click on a
// name reports it. The column folds back one second after the pointer left.
class ButtonBoxS1M1 : public QWidget
{
    Q_OBJECT

public:
    explicit ButtonBoxS1M1(QWidget* parent = nullptr);
    ~ButtonBoxS1M1() override;

    ButtonBoxS1M1& setItems(const QStringList& names);
    ButtonBoxS1M1& addAvailableItem(const QString& name);
    ButtonBoxS1M1& setAvailableItems(const QStringList& names);
    ButtonBoxS1M1& setPercents(int widthPercent, int heightPercent);
    ButtonBoxS1M1& setFont(const QFont& font);

    bool isUnfolded() const;
    // Entries on offer; an entry offered twice counts once.
    int availableCount() const;
    QPushButton* additionButton() const { return mButtonAddition; }
    QPushButton* entryButton(const QString& name) const;
    const QTimer& foldTimer() const { return mTimer; }

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

public slots:
    void in_mButtonAddition_clicked();
    void in_mButtonListAll_clicked();
    void in_mTimer_timeout();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Entry {
        bool offered = false;
        QPushButton* button = nullptr;
    };

    void deleteEntries();
    void relayout();

    QFrame* mFrame;
    QFont mFont;
    QPushButton* mButtonAddition;
    QTimer mTimer;
    QList<Entry> mEntries;
    QString mLongestName;
    int mWidthPercent = 90;
    int mHeightPercent = 20;
};
