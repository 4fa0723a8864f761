#include "UnitConverterWindow.h"

#include "WindowLook.h"

#include "MessageDialogs.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace zorvik {

using convert::Field;

namespace {

const QColor kWindowColour(239, 238, 233);
const QColor kMaroon(128, 0, 0);

// An edit with its caption above it; the caption also names the field for assistive tools.
QLineEdit* makeLabelledEdit(QWidget* parent, const char* name, QPoint position,
                            const QString& caption, const QString& hint)
{
    auto* edit = named(new QLineEdit(parent), name);
    edit->setGeometry(position.x(), position.y(), 73, 21);
    edit->setFont(pixelFont(13));
    edit->setToolTip(hint);
    edit->setAccessibleName(caption);
    edit->setAccessibleDescription(hint);

    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name) + QStringLiteral("Label"));
    label->setFont(pixelFont(11));
    setColour(label, QPalette::WindowText, Qt::black);
    label->adjustSize();
    label->move(position.x(), position.y() - label->height() - 3);
    label->setBuddy(edit);
    return edit;
}

QPushButton* makeArrowButton(QWidget* parent, const char* name, QPoint position,
                             const QString& arrow, const QString& hint)
{
    auto* button = named(new QPushButton(arrow, parent), name);
    button->setGeometry(position.x(), position.y(), 25, 25);
    button->setFont(pixelFont(16, true));
    setColour(button, QPalette::ButtonText, kMaroon);
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    // Enter in a field must not run whichever button happens to be the default.
    button->setAutoDefault(false);
    return button;
}

QPushButton* makeButton(QWidget* parent, const char* name, QRect geometry, const QString& caption)
{
    auto* button = named(new QPushButton(caption, parent), name);
    button->setGeometry(geometry);
    button->setFont(pixelFont(13));
    button->setAutoDefault(false);
    return button;
}

} // namespace

UnitConverterWindow::UnitConverterWindow(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormUmrech"));
    setWindowTitle(QStringLiteral("Umrechnen"));
    setFixedSize(257, 294);
    setBackground(this, kWindowColour);

    createControls();
    connectHandlers();
}

void UnitConverterWindow::createControls()
{
    const QString toLeft = QStringLiteral("<");
    const QString toRight = QStringLiteral(">");
    // Fields in the five rows; the arrow buttons sit two pixels higher, as they are taller.
    LEditKW = makeLabelledEdit(this, "LEditKW", {26, 26}, QStringLiteral("KW"),
                               QStringLiteral("Kilowatt"));
    ButtonToKW = makeArrowButton(this, "ButtonToKW", {100, 24}, toLeft,
                                 QStringLiteral("PS in  KW umrechnen"));
    ButtonToPS = makeArrowButton(this, "ButtonToPS", {128, 24}, toRight,
                                 QStringLiteral("KW in PS umrechen"));
    LEditPS = makeLabelledEdit(this, "LEditPS", {156, 26}, QStringLiteral("PS"),
                               QStringLiteral("PS (HP)"));

    LEditKmh = makeLabelledEdit(this, "LEditKmh", {26, 68}, QStringLiteral("Km"),
                                QStringLiteral("Maßeinheit Kilometer"));
    LEditKmh->installEventFilter(this);
    ButtonToKmh = makeArrowButton(this, "ButtonToKmh", {100, 66}, toLeft,
                                  QStringLiteral("Miles per hour in Km/h umrechnen"));
    ButtonToMph = makeArrowButton(this, "ButtonToMph", {128, 66}, toRight,
                                  QStringLiteral("Km/h in Miles per hour umrechnen"));
    LEditMph = makeLabelledEdit(this, "LEditMph", {156, 68}, QStringLiteral("Meilen"),
                                QStringLiteral("Maßeinheit Meilen (international)"));

    LEditLiter = makeLabelledEdit(this, "LEditLiter", {26, 115}, QStringLiteral("Liter"),
                                  QStringLiteral("Maßeinheit Liter"));
    ButtonToL = makeArrowButton(this, "ButtonToL", {100, 113}, toLeft,
                                QStringLiteral("Gallonen in Liter umrechnen"));
    ButtonToG = makeArrowButton(this, "ButtonToG", {128, 113}, toRight,
                                QStringLiteral("Liter in Gallonen umrechnen"));
    LEditGal = makeLabelledEdit(this, "LEditGal", {156, 115}, QStringLiteral("Gallonen"),
                                QStringLiteral("Maßeinheit Gallonen (amerik.)"));

    LEditVerbrauchL =
        makeLabelledEdit(this, "LEditVerbrauchL", {26, 157}, QStringLiteral("Liter/100Km"),
                         QStringLiteral("Verbrauch in Litern auf 100Km"));
    ButtonToVerbrauch =
        makeArrowButton(this, "ButtonToVerbrauch", {100, 155}, toLeft,
                        QStringLiteral("Miles per gallone in Liter/100km umrechnen"));
    ButtonToGal = makeArrowButton(this, "ButtonToGal", {128, 155}, toRight,
                                  QStringLiteral("Liter/100Km in Miles per gallone umrechnen"));
    LEditVerbrauchG = makeLabelledEdit(this, "LEditVerbrauchG", {156, 157}, QStringLiteral("MPG"),
                                       QStringLiteral("Verbrauch in Miles Per Gallone"));

    EditKm2 = makeLabelledEdit(this, "EditKm2", {26, 200}, QStringLiteral("Km"),
                               QStringLiteral("Maßeinheit Km"));
    ButtonToKm2 = makeArrowButton(this, "ButtonToKm2", {100, 198}, toLeft,
                                  QStringLiteral("Seemeilen/Knoten in Km bzw. Km/h umrechnen"));
    ButtonToSM = makeArrowButton(this, "ButtonToSM", {128, 198}, toRight,
                                 QStringLiteral("Km in Seemeile bzw. Knoten umrechnen"));
    EditSeemeile =
        makeLabelledEdit(this, "EditSeemeile", {159, 200}, QStringLiteral("Seemeile/Knoten"),
                         QStringLiteral("Maßeinheit Seemeilen/Knoten (int.)"));

    Button1 = makeButton(this, "Button1", {26, 240, 101, 30}, QStringLiteral("Reset"));
    Button9 = makeButton(this, "Button9", {128, 241, 101, 30}, QStringLiteral("Schliessen"));
}

void UnitConverterWindow::connectHandlers()
{
    connect(ButtonToPS, &QPushButton::clicked, this, &UnitConverterWindow::ButtonToPSClick);
    connect(ButtonToKW, &QPushButton::clicked, this, &UnitConverterWindow::ButtonToKWClick);
    connect(ButtonToMph, &QPushButton::clicked, this, &UnitConverterWindow::ButtonToMphClick);
    connect(ButtonToKmh, &QPushButton::clicked, this, &UnitConverterWindow::ButtonToKmhClick);
    connect(ButtonToG, &QPushButton::clicked, this, &UnitConverterWindow::ButtonToGClick);
    connect(ButtonToL, &QPushButton::clicked, this, &UnitConverterWindow::ButtonToLClick);
    connect(ButtonToGal, &QPushButton::clicked, this, &UnitConverterWindow::ButtonToGalClick);
    connect(ButtonToVerbrauch, &QPushButton::clicked, this,
            &UnitConverterWindow::ButtonToVerbrauchClick);
    connect(ButtonToSM, &QPushButton::clicked, this, &UnitConverterWindow::ButtonToSMClick);
    connect(ButtonToKm2, &QPushButton::clicked, this, &UnitConverterWindow::ButtonToKm2Click);
    connect(Button1, &QPushButton::clicked, this, &UnitConverterWindow::Button1Click);
    connect(Button9, &QPushButton::clicked, this, &UnitConverterWindow::Button9Click);
}

QLineEdit* UnitConverterWindow::edit(Field field) const
{
    switch (field) {
    case Field::Kilowatt:
        return LEditKW;
    case Field::Horsepower:
        return LEditPS;
    case Field::Kilometres:
        return LEditKmh;
    case Field::Miles:
        return LEditMph;
    case Field::Litres:
        return LEditLiter;
    case Field::Gallons:
        return LEditGal;
    case Field::LitresPer100Km:
        return LEditVerbrauchL;
    case Field::MilesPerGallon:
        return LEditVerbrauchG;
    case Field::KilometresAtSea:
        return EditKm2;
    case Field::NauticalMiles:
        return EditSeemeile;
    }
    return nullptr;
}

void UnitConverterWindow::convertField(Field source, Field target)
{
    const std::optional<QString> result =
        convert::applyConversion(convert::conversionBetween(source, target), edit(source)->text());
    if (result)
        edit(target)->setText(*result);
    else
        MessageDialogs::showPlain(QStringLiteral("Ungültige Eingabe oder Feld leer!"));
}

void UnitConverterWindow::ButtonToPSClick()
{
    convertField(Field::Kilowatt, Field::Horsepower);
}

void UnitConverterWindow::ButtonToKWClick()
{
    convertField(Field::Horsepower, Field::Kilowatt);
}

void UnitConverterWindow::ButtonToMphClick()
{
    convertField(Field::Kilometres, Field::Miles);
}

void UnitConverterWindow::ButtonToKmhClick()
{
    convertField(Field::Miles, Field::Kilometres);
}

void UnitConverterWindow::ButtonToGClick()
{
    convertField(Field::Litres, Field::Gallons);
}

void UnitConverterWindow::ButtonToLClick()
{
    convertField(Field::Gallons, Field::Litres);
}

void UnitConverterWindow::ButtonToGalClick()
{
    convertField(Field::LitresPer100Km, Field::MilesPerGallon);
}

void UnitConverterWindow::ButtonToVerbrauchClick()
{
    convertField(Field::MilesPerGallon, Field::LitresPer100Km);
}

void UnitConverterWindow::ButtonToSMClick()
{
    convertField(Field::KilometresAtSea, Field::NauticalMiles);
}

void UnitConverterWindow::ButtonToKm2Click()
{
    convertField(Field::NauticalMiles, Field::KilometresAtSea);
}

void UnitConverterWindow::Button1Click()
{
    for (Field field : convert::kFields)
        edit(field)->setText(convert::resetText(field));
}

void UnitConverterWindow::Button9Click()
{
    close();
}

void UnitConverterWindow::FormShow()
{
    Button1Click();
}

void UnitConverterWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

bool UnitConverterWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The kilometre field takes digits from the keyboard and nothing else that would type a
    // character; editing keys and shortcuts still work.
    if (watched == LEditKmh && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        const bool typesCharacter =
            !text.isEmpty() && text.at(0).isPrint() &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier));
        const bool allDigits =
            std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        if (typesCharacter && !allDigits)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace zorvik
