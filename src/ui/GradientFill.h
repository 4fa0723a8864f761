#pragma once

#include <QColor>
#include <QWidget>

namespace zorvik {

// A surface filled with a vertical colour gradient from top to bottom: smooth, or in a number of
// equal bands. Children lie on top of it.
class GradientFill : public QWidget {
    Q_OBJECT

public:
    GradientFill(const QColor& top, const QColor& bottom, QWidget* parent = nullptr);

    void setColours(const QColor& top, const QColor& bottom);
    QColor topColour() const { return m_top; }
    QColor bottomColour() const { return m_bottom; }

    // 0 draws a smooth gradient.
    void setSteps(int steps);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_top;
    QColor m_bottom;
    int m_steps = 0;
};

} // namespace zorvik
