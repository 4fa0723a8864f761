#include "TitleStripButton.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace zorvik {

TitleStripButton::TitleStripButton(const QPixmap& picture, QWidget* parent)
    : QToolButton(parent)
{
    setIcon(QIcon(picture));
    setIconSize(picture.size());
    setAutoRaise(true);
    setFocusPolicy(Qt::TabFocus);
}

void TitleStripButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.state &=
        ~(QStyle::State_MouseOver | QStyle::State_Sunken | QStyle::State_On | QStyle::State_Raised);
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
}

} // namespace zorvik
