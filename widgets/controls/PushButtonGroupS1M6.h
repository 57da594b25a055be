#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

// A microphone selector drawn without pictures: three text entries, each with
// an indicator that is green for the selected one. No strip builds it.
class PushButtonGroupS1M6 : public QWidget {
    Q_OBJECT

public:
    explicit PushButtonGroupS1M6(QWidget* parent = nullptr);

    // Selects "Mic1", "Mic35" or "MicHP"; stateChanged follows only when the
    // item changes, with `state` passed on unread. Unknown names change nothing.
    PushButtonGroupS1M6* setState(QString item, QString state, bool emitSignal);
    // The selected item, whatever the argument.
    QString getState(QString button) const;

signals:
    void stateChanged(QString button, QString state);

public slots:
    void on_Item1PushButton_clicked(bool checked);
    void on_Item2PushButton_clicked(bool checked);
    void on_Item3PushButton_clicked(bool checked);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitFont();

    QList<QLabel*> mLabels;
    QList<QPushButton*> mButtons;
    QFont mFont;
    QString mCurrentItem;
};
