#pragma once

#include <QPushButton>

// A plain push button that carries a drop-shadow effect, switched off, for
// an owner to switch on. No page builds it.
class PushButtonS1M15 : public QPushButton {
    Q_OBJECT

public:
    explicit PushButtonS1M15(QWidget* parent = nullptr);
};
