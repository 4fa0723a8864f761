#include "AboutPictures.h"

#include "WindowLook.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace zorvik {

namespace {

const QColor kMaroon(128, 0, 0);
const QColor kNavy(0, 0, 128);

// A small saloon seen from the side, standing on `ground`.
void drawCar(QPainter& p, qreal left, qreal ground, qreal length)
{
    const qreal u = length / 10;
    QPainterPath body;
    body.moveTo(left, ground - u * 1.2);
    body.lineTo(left, ground - u * 2.6);
    body.quadTo(left + u * 0.3, ground - u * 3.1, left + u * 1.6, ground - u * 3.2);
    body.lineTo(left + u * 3.0, ground - u * 4.6);
    body.quadTo(left + u * 5.0, ground - u * 5.4, left + u * 6.8, ground - u * 4.6);
    body.lineTo(left + u * 8.2, ground - u * 3.3);
    body.quadTo(left + u * 9.9, ground - u * 3.1, left + u * 10, ground - u * 2.0);
    body.lineTo(left + u * 10, ground - u * 1.2);
    body.closeSubpath();
    QLinearGradient paint(0, ground - u * 5.4, 0, ground - u);
    paint.setColorAt(0, kMaroon.lighter(150));
    paint.setColorAt(1, kMaroon);
    p.setPen(Qt::NoPen);
    p.setBrush(paint);
    p.drawPath(body);

    QPainterPath windows;
    windows.moveTo(left + u * 3.3, ground - u * 3.3);
    windows.lineTo(left + u * 3.9, ground - u * 4.3);
    windows.quadTo(left + u * 5.2, ground - u * 4.8, left + u * 6.5, ground - u * 4.3);
    windows.lineTo(left + u * 7.4, ground - u * 3.3);
    windows.closeSubpath();
    p.setBrush(QColor(220, 232, 245));
    p.drawPath(windows);

    for (qreal centre : {left + u * 2.3, left + u * 7.7}) {
        p.setBrush(QColor(40, 40, 40));
        p.drawEllipse(QPointF(centre, ground - u * 1.1), u * 1.1, u * 1.1);
        p.setBrush(QColor(190, 190, 190));
        p.drawEllipse(QPointF(centre, ground - u * 1.1), u * 0.45, u * 0.45);
    }
}

void drawHeart(QPainter& p, QPointF centre, qreal size, const QColor& colour)
{
    QPainterPath heart;
    const qreal s = size / 2;
    heart.moveTo(centre.x(), centre.y() + s);
    heart.cubicTo(centre.x() - s * 1.6, centre.y(), centre.x() - s * 0.8, centre.y() - s * 1.3,
                  centre.x(), centre.y() - s * 0.45);
    heart.cubicTo(centre.x() + s * 0.8, centre.y() - s * 1.3, centre.x() + s * 1.6, centre.y(),
                  centre.x(), centre.y() + s);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(heart);
}

// A rounded golden button with a heart and its caption.
void drawDonationButton(QPainter& p, const QRectF& area, const QString& caption, int captionSize)
{
    const QRectF button = area.adjusted(1.5, 1.5, -1.5, -1.5);
    QLinearGradient gold(button.topLeft(), button.bottomLeft());
    gold.setColorAt(0, QColor(255, 230, 140));
    gold.setColorAt(1, QColor(240, 176, 20));
    p.setPen(QPen(QColor(190, 130, 0), 1.5));
    p.setBrush(gold);
    p.drawRoundedRect(button, button.height() / 2.2, button.height() / 2.2);

    const qreal heartSize = button.height() * 0.42;
    drawHeart(p, QPointF(button.left() + button.height() * 0.55, button.center().y()), heartSize,
              QColor(200, 30, 40));
    p.setPen(kNavy);
    p.setFont(arial(captionSize, true));
    p.drawText(button.adjusted(button.height() * 0.9, 0, -4, 0), Qt::AlignCenter, caption);
}

} // namespace

QPixmap productLogo()
{
    return drawnPixmap({195, 65}, [](QPainter& p, const QRectF& area) {
        // A road under the car and the name beside it.
        p.setPen(QPen(QColor(120, 120, 120), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 52), QPointF(76, 52));
        drawCar(p, 6, 51, 68);

        p.setPen(kNavy);
        p.setFont(arial(24, true));
        p.drawText(QRectF(80, 6, area.width() - 80, 32), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Quintaro"));
        p.setPen(kMaroon);
        p.setFont(arial(11, false));
        p.drawText(QRectF(82, 38, area.width() - 82, 16), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Kfz-Steuer · CO2"));
    });
}

QPixmap donationButton()
{
    return drawnPixmap({104, 51}, [](QPainter& p, const QRectF& area) {
        drawDonationButton(p, area.adjusted(0, 8, 0, -8), QStringLiteral("Spenden"), 14);
    });
}

QPixmap largeDonationButton()
{
    return drawnPixmap({152, 58}, [](QPainter& p, const QRectF& area) {
        drawDonationButton(p, area.adjusted(0, 6, 0, -6), QStringLiteral("Jetzt spenden"), 15);
    });
}

QPixmap okGlyph(int size)
{
    return drawnPixmap({size, size}, [](QPainter& p, const QRectF& area) {
        const qreal s = area.width();
        p.setPen(QPen(QColor(0, 130, 0), s / 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath tick;
        tick.moveTo(s * 0.18, s * 0.55);
        tick.lineTo(s * 0.42, s * 0.78);
        tick.lineTo(s * 0.84, s * 0.24);
        p.drawPath(tick);
    });
}

} // namespace zorvik
