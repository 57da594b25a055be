#pragma once

#include <QWidget>

class QPushButton;

// The row widget of one workspace in the selector's list: a dustbin button
// at the right end that reports the row's name (the widget's object name).
// A row sets no sheet of its own: the list it lives in carries listStyle(),
// so making, showing or dropping a row re-resolves no sheet.
class ComboBoxS1M1_ItemS1M1 : public QWidget
{
    Q_OBJECT

public:
    explicit ComboBoxS1M1_ItemS1M1(QWidget* parent = nullptr);

    QPushButton* deleteButton() const { return mButtonDelete; }

    // The rules the rows' list adds to its own sheet.
    static QString listStyle();

signals:
    void deleteClicked(QString item);

public slots:
    void in_mButtonDelete_clicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QPushButton* mButtonDelete;
};
