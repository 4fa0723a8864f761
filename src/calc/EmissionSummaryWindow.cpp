#include "EmissionSummaryWindow.h"

#include "WindowLook.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace zorvik {

namespace {

// A circle outline without fill, as large as its widget allows and centred in it.
class CircleShape final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPen pen(kWine);
        pen.setWidth(3);
        painter.setPen(pen);
        const qreal diameter = std::min(width(), height()) - 3.0;
        QRectF circle(0, 0, diameter, diameter);
        circle.moveCenter(QRectF(rect()).center());
        painter.drawEllipse(circle);
    }
};

} // namespace

EmissionSummaryWindow::EmissionSummaryWindow(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormMess"));
    setWindowTitle(QStringLiteral("CO2-Emissionen"));
    setModal(false);
    setFixedSize(349, 500);
    setBackground(this, kDialogColour);
    setFont(pixelFont(11));

    auto* circle = new CircleShape(this);
    circle->setObjectName(QStringLiteral("JvShape1"));
    circle->setGeometry(rect());
    circle->setAttribute(Qt::WA_TransparentForMouseEvents);

    const QFont captionFont = pixelFont(13);
    makeLabel(this, "Label1", QStringLiteral("nach 10.000Km"), {10, 12}, captionFont);
    makeLabel(this, "Label2", QStringLiteral("nach 50.000Km"), {125, 12}, captionFont);
    makeLabel(this, "Label3", QStringLiteral("nach 100.000Km"), {238, 12}, captionFont);
    const QFont amountFont = pixelFont(16);
    m_afterDistances = {
        makeLabel(this, "Em1", QStringLiteral("1.0t"), {30, 34}, amountFont, kMaroon),
        makeLabel(this, "Em2", QStringLiteral("1.0t"), {150, 34}, amountFont, kMaroon),
        makeLabel(this, "Em3", QStringLiteral("1.0t"), {262, 34}, amountFont, kMaroon)};

    m_co2PerKm =
        makeLabel(this, "LabelCo", QStringLiteral("199,0"), {74, 200}, pixelFont(67), kWine);
    m_co2PerKm->setFixedSize(198, 90);
    m_co2PerKm->setAlignment(Qt::AlignCenter);
    makeLabel(this, "LabelBezeich", QStringLiteral("g/Km"), {146, 432}, pixelFont(19));

    auto* closeButton = new QPushButton(QStringLiteral("Schliessen"), this);
    closeButton->setObjectName(QStringLiteral("Button1"));
    closeButton->setGeometry(115, 467, 117, 25);
    connect(closeButton, &QPushButton::clicked, this, &EmissionSummaryWindow::hide);
}

void EmissionSummaryWindow::showFigures(const QString& co2PerKm,
                                        const std::array<QString, 3>& afterDistances)
{
    for (std::size_t i = 0; i < afterDistances.size(); ++i) {
        m_afterDistances[i]->setText(afterDistances[i]);
        m_afterDistances[i]->adjustSize();
    }
    m_co2PerKm->setText(co2PerKm);
}

} // namespace zorvik
