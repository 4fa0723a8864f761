#include "AboutPictures.h"

#include "ProgramIcon.h"
#include "WindowLook.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace zorvik {

namespace {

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
    p.setFont(pixelFont(captionSize, true));
    p.drawText(button.adjusted(button.height() * 0.9, 0, -4, 0), Qt::AlignCenter, caption);
}

} // namespace

QPixmap productLogo()
{
    return drawnPixmap({195, 65}, [](QPainter& p, const QRectF& area) {
        // The program's icon and the name beside it.
        p.drawPixmap(QPointF(8, 0), programIcon().pixmap(64));

        p.setPen(kNavy);
        p.setFont(pixelFont(24, true));
        p.drawText(QRectF(80, 6, area.width() - 80, 32), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Quintaro"));
        p.setPen(kMaroon);
        p.setFont(pixelFont(11, false));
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
