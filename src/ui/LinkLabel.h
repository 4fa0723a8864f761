#pragma once

#include <QLabel>

namespace zorvik {

// A picture or text that leads somewhere: a left click on it, or Space or Enter once Tab has
// reached it, emits clicked(). Screen readers see a link with a "press" action.
class LinkLabel : public QLabel {
    Q_OBJECT

public:
    explicit LinkLabel(QWidget* parent = nullptr);

    // What a click does, for keys and assistive tools.
    void click();

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace zorvik
