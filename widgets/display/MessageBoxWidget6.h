#pragma once

#include "widgets/display/MessageBoxContent.h"

class QLabel;
class QMovie;

// An animated picture without text, scaled to the content's size. Nothing in
// the program opens it; it shows nothing until it is given a movie.
class MessageBoxWidget6 : public MessageBoxContent
{
    Q_OBJECT

public:
    explicit MessageBoxWidget6(QWidget* parent = nullptr);

    QMovie* movie() const { return mMovie; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* mLabelMovie;
    QMovie* mMovie = nullptr;
};
