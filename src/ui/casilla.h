// A check box whose caption is squeezed a little, never cut, when a
// translation is longer than the room the window has for it.
#pragma once

#include <QCheckBox>

class TCasilla : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;
    // The narrowest the caption may be drawn, as a share of its natural width.
    static constexpr double estrechez_minima = 0.9;

protected:
    void paintEvent(QPaintEvent* e) override;
};
