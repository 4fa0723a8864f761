#include "FlatButton.h"

#include <QPen>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace zorvik {

FlatButton::FlatButton(Look look, QWidget* parent)
    : QToolButton(parent)
    , m_look(look)
{
    setAutoRaise(true);
    setFocusPolicy(Qt::TabFocus);
}

void FlatButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    const QStyle::State focus = QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    const bool keyboardFocus = (option.state & focus) == focus;
    option.state &= ~QStyle::State_HasFocus;
    if (m_look == Look::Plain)
        option.state &= ~(QStyle::State_MouseOver | QStyle::State_Sunken | QStyle::State_On |
                          QStyle::State_Raised);
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    if (keyboardFocus) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1.5));
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
    }
}

} // namespace zorvik
