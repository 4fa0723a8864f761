#include "Glyphs.h"

#include "WindowLook.h"

#include <QPainter>
#include <QPainterPath>

namespace zorvik {

namespace {

const QColor kInk(60, 60, 70);

template <typename Draw> QPixmap drawGlyph(int size, Draw draw)
{
    return drawnPixmap(QSize(size, size),
                       [&](QPainter& painter, const QRectF& area) { draw(painter, area.width()); });
}

QPen inkPen(qreal width)
{
    return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void drawCaption(QPainter& painter, qreal size, const QString& text, const QColor& colour,
                 qreal scale = 0.42)
{
    painter.setFont(pixelFont(static_cast<int>(size * scale), true));
    painter.setPen(colour);
    painter.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, text);
}

} // namespace

QPixmap menuGlyph(int size)
{
    return drawGlyph(size, [](QPainter& p, qreal s) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(128, 0, 0));
        p.drawEllipse(QRectF(1, 1, s - 2, s - 2));
        p.setPen(QPen(Qt::white, s / 10, Qt::SolidLine, Qt::RoundCap));
        for (qreal y : {0.33, 0.5, 0.67})
            p.drawLine(QPointF(s * 0.3, s * y), QPointF(s * 0.7, s * y));
    });
}

QPixmap minimiseGlyph(int size)
{
    return drawGlyph(size, [](QPainter& p, qreal s) {
        p.setPen(inkPen(s / 9));
        p.drawLine(QPointF(s * 0.25, s * 0.7), QPointF(s * 0.75, s * 0.7));
    });
}

QPixmap closeGlyph(int size)
{
    return drawGlyph(size, [](QPainter& p, qreal s) {
        p.setPen(inkPen(s / 9));
        p.drawLine(QPointF(s * 0.27, s * 0.27), QPointF(s * 0.73, s * 0.73));
        p.drawLine(QPointF(s * 0.73, s * 0.27), QPointF(s * 0.27, s * 0.73));
    });
}

QPixmap co2Glyph(int size)
{
    return drawGlyph(size, [](QPainter& p, qreal s) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 210, 220));
        p.drawEllipse(QRectF(1, s * 0.15, s - 2, s * 0.7));
        drawCaption(p, s, QStringLiteral("CO"), kInk);
    });
}

QPixmap sumGlyph(int size)
{
    return drawGlyph(size, [](QPainter& p, qreal s) {
        drawCaption(p, s, QStringLiteral("Σ"), QColor(0, 0, 128), 0.8);
    });
}

QPixmap taxGlyph(int size)
{
    return drawGlyph(size, [](QPainter& p, qreal s) {
        drawCaption(p, s, QStringLiteral("€"), QColor(128, 0, 0), 0.8);
    });
}

} // namespace zorvik
