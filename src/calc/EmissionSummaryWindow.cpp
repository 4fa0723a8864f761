#include "EmissionSummaryWindow.h"

#include "WindowLook.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace zorvik {

namespace {

const QColor kCircleColour(113, 0, 56);

// A circle outline without fill, as large as its widget allows and centred in it.
class CircleShape final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPen pen(kCircleColour);
        pen.setWidth(3);
        painter.setPen(pen);
        const qreal diameter = std::min(width(), height()) - 3.0;
        QRectF circle(0, 0, diameter, diameter);
        circle.moveCenter(QRectF(rect()).center());
        painter.drawEllipse(circle);
    }
};

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, QPoint position,
                  int pixelSize, const QColor& colour)
{
    auto* label = named(new QLabel(text, parent), name);
    label->setFont(pixelFont(pixelSize));
    setColour(label, QPalette::WindowText, colour);
    label->move(position);
    label->adjustSize();
    return label;
}

} // namespace

EmissionSummaryWindow::EmissionSummaryWindow(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormMess"));
    setWindowTitle(QStringLiteral("CO2-Emissionen"));
    setModal(false);
    setFixedSize(349, 500);
    setBackground(this, QColor(239, 238, 233));
    setFont(pixelFont(11));

    JvShape1 = new CircleShape(this);
    JvShape1->setObjectName(QStringLiteral("JvShape1"));
    JvShape1->setGeometry(rect());
    JvShape1->setAttribute(Qt::WA_TransparentForMouseEvents);

    Label1 = makeLabel(this, "Label1", QStringLiteral("nach 10.000Km"), {10, 12}, 13, Qt::black);
    Label2 = makeLabel(this, "Label2", QStringLiteral("nach 50.000Km"), {125, 12}, 13, Qt::black);
    Label3 = makeLabel(this, "Label3", QStringLiteral("nach 100.000Km"), {238, 12}, 13, Qt::black);
    const QColor maroon(128, 0, 0);
    Em1 = makeLabel(this, "Em1", QStringLiteral("1.0t"), {30, 34}, 16, maroon);
    Em2 = makeLabel(this, "Em2", QStringLiteral("1.0t"), {150, 34}, 16, maroon);
    Em3 = makeLabel(this, "Em3", QStringLiteral("1.0t"), {262, 34}, 16, maroon);

    LabelCo = makeLabel(this, "LabelCo", QStringLiteral("199,0"), {74, 200}, 67, kCircleColour);
    LabelCo->setFixedSize(198, 90);
    LabelCo->setAlignment(Qt::AlignCenter);
    LabelBezeich =
        makeLabel(this, "LabelBezeich", QStringLiteral("g/Km"), {146, 432}, 19, Qt::black);

    Button1 = new QPushButton(QStringLiteral("Schliessen"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(115, 467, 117, 25);
    connect(Button1, &QPushButton::clicked, this, &EmissionSummaryWindow::Button1Click);
}

void EmissionSummaryWindow::Button1Click()
{
    hide();
}

} // namespace zorvik
