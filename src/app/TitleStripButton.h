#pragma once

#include <QToolButton>

namespace zorvik {

// A picture of the title strip that works as a button: it looks like the bare picture, neither
// raised by the mouse nor sunken when pressed, and shows the style's focus frame once the keyboard
// has moved onto it.
class TitleStripButton : public QToolButton {
    Q_OBJECT

public:
    TitleStripButton(const QPixmap& picture, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace zorvik
