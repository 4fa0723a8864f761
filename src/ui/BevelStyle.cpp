#include "BevelStyle.h"

#include "ProgramLook.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

namespace zorvik {

namespace {

const QColor kShadow(0xa0, 0xa0, 0xa0);
const QColor kLight(Qt::white);

void drawBevel(QPainter* painter, const QRect& area)
{
    painter->setPen(kShadow);
    painter->drawLine(area.topLeft(), area.topRight());
    painter->drawLine(area.topLeft(), area.bottomLeft());
    painter->setPen(kLight);
    painter->drawLine(area.bottomLeft() + QPoint(1, 0), area.bottomRight());
    painter->drawLine(area.topRight() + QPoint(0, 1), area.bottomRight());
}

class BevelStyle final : public QProxyStyle {
public:
    // On the program's style, whatever the desktop's style is.
    BevelStyle()
        : QProxyStyle(makeProgramStyle())
    {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        switch (element) {
        case PE_PanelLineEdit:
            painter->fillRect(option->rect, option->palette.base());
            drawBevel(painter, option->rect);
            return;
        case PE_Frame: // the frame of a text box
            drawBevel(painter, option->rect);
            return;
        default:
            QProxyStyle::drawPrimitive(element, option, painter, widget);
        }
    }

    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override
    {
        if (element == SE_LineEditContents)
            return option->rect.adjusted(3, 1, -1, -1);
        return QProxyStyle::subElementRect(element, option, widget);
    }
};

} // namespace

QStyle* bevelStyle()
{
    static QStyle* style = [] {
        auto* made = new BevelStyle;
        made->setParent(qApp);
        return made;
    }();
    return style;
}

} // namespace zorvik
