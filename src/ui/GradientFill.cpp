#include "GradientFill.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace zorvik {

namespace {

int blend(int from, int to, int step, int steps)
{
    return from + (to - from) * step / std::max(1, steps - 1);
}

} // namespace

GradientFill::GradientFill(const QColor& top, const QColor& bottom, QWidget* parent)
    : QWidget(parent)
    , m_top(top)
    , m_bottom(bottom)
{}

void GradientFill::setColours(const QColor& top, const QColor& bottom)
{
    if (top == m_top && bottom == m_bottom)
        return;
    m_top = top;
    m_bottom = bottom;
    update();
}

void GradientFill::setSteps(int steps)
{
    m_steps = steps;
    update();
}

void GradientFill::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    if (m_steps <= 0) {
        QLinearGradient gradient(0, 0, 0, height());
        gradient.setColorAt(0, m_top);
        gradient.setColorAt(1, m_bottom);
        painter.fillRect(rect(), gradient);
        return;
    }
    for (int step = 0; step < m_steps; ++step) {
        const int top = height() * step / m_steps;
        const int bottom = height() * (step + 1) / m_steps;
        const QColor colour(blend(m_top.red(), m_bottom.red(), step, m_steps),
                            blend(m_top.green(), m_bottom.green(), step, m_steps),
                            blend(m_top.blue(), m_bottom.blue(), step, m_steps));
        painter.fillRect(0, top, width(), bottom - top, colour);
    }
}

} // namespace zorvik
