#pragma once

#include <QToolButton>

namespace zorvik {

// A flat button of the program's windows. Once the keyboard has moved onto it, a ring in the
// highlight colour shows the focus (the style's own frame would hide under a picture).
class FlatButton : public QToolButton {
    Q_OBJECT

public:
    enum class Look {
        Raised, // the style's flat button, raised under the mouse
        Plain,  // the bare picture or caption, whatever the mouse does
    };

    explicit FlatButton(Look look, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Look m_look;
};

} // namespace zorvik
