#pragma once

#include <QLabel>

namespace zorvik {

// A picture that reacts to a click, like the pictures of the title strip.
class ClickableImage : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace zorvik
