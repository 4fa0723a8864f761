#include "WindowLook.h"

#include <QPainter>
#include <QWidget>

namespace zorvik {

QFont pixelFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

void setBackground(QWidget* widget, const QColor& colour)
{
    // A button's ground is its button colour, a window's its window colour.
    setColour(widget, widget->backgroundRole(), colour);
    widget->setAutoFillBackground(true);
}

QPixmap drawnPixmap(QSize size, const std::function<void(QPainter&, const QRectF&)>& draw)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    draw(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

} // namespace zorvik
