#include "MainWindow.h"

#include "BevelStyle.h"
#include "FlatButton.h"
#include "Glyphs.h"
#include "PopupMenuKeys.h"
#include "UpperCaseValidator.h"
#include "VehicleLists.h"
#include "WindowLook.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainterPath>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

namespace zorvik {

namespace {

const QColor kWindowColour(235, 233, 226);
const QColor kComputedFieldColour(233, 233, 233);
const QColor kNavy(0, 0, 128);
const QColor kMaroon(128, 0, 0);

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, QPoint position)
{
    auto* label = named(new QLabel(text, parent), name);
    label->setFont(pixelFont(11));
    label->move(position);
    label->adjustSize();
    return label;
}

enum class Digits { Any, Only };

QLineEdit* makeEdit(QWidget* parent, const char* name, QRect geometry, Digits digits = Digits::Any,
                    const QColor& textColour = kNavy)
{
    auto* edit = named(new QLineEdit(parent), name);
    edit->setGeometry(geometry);
    edit->setFrame(false);
    edit->setFont(pixelFont(13));
    setColour(edit, QPalette::Base, Qt::white);
    setColour(edit, QPalette::Text, textColour);
    // A soft lowered bevel in place of a frame.
    edit->setStyle(bevelStyle());
    if (digits == Digits::Only) {
        static const QRegularExpression digitsOnly(QStringLiteral("[0-9]*"));
        edit->setValidator(new QRegularExpressionValidator(digitsOnly, edit));
    }
    return edit;
}

void makeComputed(QLineEdit* edit)
{
    setColour(edit, QPalette::Base, kComputedFieldColour);
}

QComboBox* makeList(QWidget* parent, const char* name, QRect geometry, const QStringList& items)
{
    auto* list = named(new QComboBox(parent), name);
    list->addItems(items);
    list->setGeometry(geometry);
    list->setFont(pixelFont(13));
    return list;
}

// The calculation buttons raise under the mouse; the pictures of the title strip look as bare
// pictures whatever the mouse does. Their hints, where they have them, are also their names.
QToolButton* makePictureButton(QWidget* parent, const char* name, QRect geometry,
                               const QPixmap& glyph, const QString& accessibleName,
                               FlatButton::Look look = FlatButton::Look::Raised)
{
    auto* button = named(new FlatButton(look, parent), name);
    button->setGeometry(geometry);
    button->setIcon(QIcon(glyph));
    button->setIconSize(glyph.size());
    button->setAccessibleName(accessibleName);
    if (look == FlatButton::Look::Raised)
        button->setToolTip(accessibleName);
    return button;
}

QToolButton* makePanelButton(QWidget* parent, QFrame** panel, const char* panelName,
                             const char* name, QRect geometry, const QString& caption)
{
    *panel = named(new QFrame(parent), panelName);
    (*panel)->setGeometry(geometry);
    (*panel)->setFrameShape(QFrame::StyledPanel);
    auto* button = named(new FlatButton(FlatButton::Look::Raised, *panel), name);
    button->setGeometry(0, 0, geometry.width(), geometry.height());
    button->setText(caption);
    button->setFont(pixelFont(13));
    button->setAccessibleName(caption);
    return button;
}

// Fields that empty or calculate on entry do so only when the user moves into them, not when the
// focus comes back after a menu, a dialog or another window: that would lose what was typed.
bool userMovedInto(const QEvent* event)
{
    if (event->type() != QEvent::FocusIn)
        return false;
    switch (static_cast<const QFocusEvent*>(event)->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::MouseFocusReason:
    case Qt::ShortcutFocusReason:
        return true;
    default:
        return false;
    }
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FormRechner"));
    setWindowTitle(QStringLiteral("Steuer/Quintaro '21"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(367, 469);
    setBackground(this, kWindowColour);
    setFont(pixelFont(11));

    createControls();
    createMenu();
    createActionShortcuts();
    setTabOrder();
    nameControlsForScreenReaders();
    connectHandlers();
    new PopupMenuKeys(this, [this] { openMenuFromKeyboard(); });

    TimerUpdate = named(new QTimer(this), "TimerUpdate");
    TimerUpdate->setInterval(5000);
    connectUpdateHandlers();
}

MainWindow::~MainWindow() = default;

void MainWindow::createControls()
{
    const VehicleCaptions& captions = vehicleCaptions();

    Panel1 = named(new QFrame(this), "Panel1");
    Panel1->setGeometry(12, 5, width() - 24, 30);
    auto* caption = new QLabel(QStringLiteral("Steuer/Quintaro '21"), Panel1);
    caption->setObjectName(QStringLiteral("Panel1Caption"));
    caption->setFont(pixelFont(15));
    caption->setGeometry(0, 0, Panel1->width(), Panel1->height());
    caption->setAlignment(Qt::AlignCenter);
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    Panel1->installEventFilter(this);

    Image1 = makePictureButton(Panel1, "Image1", {10, 0, 30, 30}, glyphPicture(Glyph::Menu),
                               QStringLiteral("Menü"), FlatButton::Look::Plain);
    Image3 = makePictureButton(Panel1, "Image3", {284, 2, 28, 28}, glyphPicture(Glyph::Minimise),
                               QStringLiteral("Minimieren"), FlatButton::Look::Plain);
    Image2 = makePictureButton(Panel1, "Image2", {313, 2, 28, 28}, glyphPicture(Glyph::Close),
                               QStringLiteral("Schließen"), FlatButton::Look::Plain);

    Label1 = makeLabel(this, "Label1", captions.plate, {46, 56});
    EditKennzeichen = makeEdit(this, "EditKennzeichen", {45, 71, 121, 21});
    EditKennzeichen->setValidator(new UpperCaseValidator(EditKennzeichen));

    Label2 = makeLabel(this, "Label2", captions.registration, {190, 56});
    EditMonat = makeList(this, "EditMonat", {188, 71, 80, 21}, monthNames());
    EditMonat->setFont(pixelFont(11));
    EditJahr = makeEdit(this, "EditJahr", {272, 71, 39, 21}, Digits::Only, Qt::black);
    EditJahr->setMaxLength(4);
    EditJahr->setAlignment(Qt::AlignCenter);

    Label3 = makeLabel(this, "Label3", captions.maker, {46, 96});
    EditHersteller = makeEdit(this, "EditHersteller", {45, 110, 121, 21});
    Label4 = makeLabel(this, "Label4", captions.type, {190, 94});
    EditTyp = makeEdit(this, "EditTyp", {190, 110, 121, 21});

    Label9 = makeLabel(this, "Label9", captions.emissionNorm, {46, 142});
    ComboBox2 = makeList(this, "ComboBox2", {45, 157, 121, 24}, emissionNormNames());
    ComboBox2->setCurrentIndex(3); // Euro 4
    Label7 = makeLabel(this, "Label7", captions.fuelType, {190, 142});
    ComboBox1 = makeList(this, "ComboBox1", {190, 157, 121, 24}, fuelTypeNames());

    const QColor windowText = palette().color(QPalette::WindowText);
    LabelHubraum = makeLabel(this, "LabelHubraum", captions.displacement, {46, 192});
    EditCcm = makeEdit(this, "EditCcm", {45, 207, 121, 21}, Digits::Only, windowText);
    EditCcm->setMaxLength(5);
    EditCcm->setText(QStringLiteral("0"));
    EditCcm->installEventFilter(this);

    Label24 = makeLabel(this, "Label24", captions.mileage, {189, 188});
    EditLauf = makeEdit(this, "EditLauf", {190, 207, 121, 21}, Digits::Only);
    EditLauf->setAlignment(Qt::AlignRight);
    Label5 = makeLabel(this, "Label5", QStringLiteral("Km"), {315, 210});

    LabelGewicht = makeLabel(this, "LabelGewicht", captions.weight, {46, 238});
    EditGewicht = makeEdit(this, "EditGewicht", {45, 253, 121, 21}, Digits::Only, windowText);
    EditGewicht->setMaxLength(5);
    EditGewicht->setText(QStringLiteral("0"));
    EditGewicht->installEventFilter(this);

    Label16 = makeLabel(this, "Label16", captions.consumption, {190, 240});
    EditVerbrauch = makeEdit(this, "EditVerbrauch", {190, 253, 118, 21});
    EditVerbrauch->setAlignment(Qt::AlignRight);
    Label17 = makeLabel(this, "Label17", QStringLiteral("L/100 Km"), {315, 257});

    Label25 = makeLabel(this, "Label25", captions.co2PerYear, {45, 292});
    SpeedButton3 =
        makePictureButton(this, "SpeedButton3", {151, 288, 28, 24}, glyphPicture(Glyph::Sum),
                          QStringLiteral("Gesamtemissionen bis 100.000 Km berechnen"));
    EditCOtotal = makeEdit(this, "EditCOtotal", {190, 288, 118, 21}, Digits::Only);
    EditCOtotal->setAlignment(Qt::AlignRight);
    makeComputed(EditCOtotal);
    EditCOtotal->installEventFilter(this);
    LabelGramm = makeLabel(this, "LabelGramm", QStringLiteral("g"), {312, 291});

    Label18 = makeLabel(this, "Label18", captions.co2PerKm, {46, 325});
    SpeedButton1 =
        makePictureButton(this, "SpeedButton1", {151, 318, 28, 24}, glyphPicture(Glyph::Co2),
                          QStringLiteral("CO2 Emissionen in Gramm pro Kilometer berechnen"));
    EditCO2 = makeEdit(this, "EditCO2", {190, 319, 118, 21}, Digits::Only);
    EditCO2->setAlignment(Qt::AlignRight);
    makeComputed(EditCO2);
    Label19 = makeLabel(this, "Label19", QStringLiteral("g/Km"), {312, 322});

    Label8 = makeLabel(this, "Label8", captions.tax, {45, 354});
    CheckBox1 = named(new QCheckBox(QStringLiteral("Ohne Cent"), this), "CheckBox1");
    CheckBox1->setGeometry(82, 352, 74, 17);
    CheckBox1->setChecked(true);
    setBackground(CheckBox1, QColor(192, 192, 192));
    SpeedButton2 =
        makePictureButton(this, "SpeedButton2", {151, 347, 28, 24}, glyphPicture(Glyph::Tax),
                          QStringLiteral("Kfzsteuer berechnen"));
    Edit1 = makeEdit(this, "Edit1", {190, 348, 118, 21}, Digits::Any, kMaroon);
    Edit1->setReadOnly(true);
    Edit1->setAlignment(Qt::AlignRight);
    Edit1->setFont(pixelFont(13, true));
    makeComputed(Edit1);
    Label6 = makeLabel(this, "Label6", QStringLiteral("€/Jahr"), {312, 352});

    SpeedButton5 = makePanelButton(this, &Panel3, "Panel3", "SpeedButton5", {46, 385, 120, 30},
                                   QStringLiteral("Neu"));
    SpeedButton4 = makePanelButton(this, &Panel2, "Panel2", "SpeedButton4", {194, 384, 120, 30},
                                   QStringLiteral("Beenden"));
    Label13 =
        makeLabel(this, "Label13", QStringLiteral("Alle Berechnungen ohne Gerwähr"), {100, 432});
}

void MainWindow::connectHandlers()
{
    connect(Image1, &QToolButton::clicked, this, &MainWindow::Image1Click);
    connect(Image2, &QToolButton::clicked, this, &MainWindow::Image2Click);
    connect(Image3, &QToolButton::clicked, this, &MainWindow::Image3Click);
    connect(MenuKey, &QAction::triggered, this, &MainWindow::openMenuFromKeyboard);
    connect(Hilfe1, &QAction::triggered, this, &MainWindow::Inhalt1Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &MainWindow::BitBtn2Click);
    connect(Beenden1, &QAction::triggered, this, &MainWindow::BitBtn2Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &MainWindow::ButtonNeuClick);
    connect(EditMonat, &QComboBox::activated, this, &MainWindow::EditMonatSelect);

    connect(SpeedButton1, &QToolButton::clicked, this, [this] { BitBtn4Click(SpeedButton1); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { BitBtn4Click(SpeedButton3); });

    connectTaxHandlers();
    connectFileHandlers();
    connectToolHandlers();
}

void MainWindow::attachWindows(const CompanionWindows& windows)
{
    m_windows = windows;
    Umrechnen1->setEnabled(windows.umrech.available());
    ber1->setEnabled(windows.about.available());
    Update1->setEnabled(windows.update.available());
}

void MainWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    FormClose();
    QWidget::closeEvent(event);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Rounded corners with a radius of 20 pixels.
    QPainterPath outline;
    outline.addRoundedRect(QRectF(rect()), 20, 20);
    setMask(QRegion(outline.toFillPolygon().toPolygon()));
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == EditCcm && userMovedInto(event))
        EditCcmEnter();
    else if (watched == EditGewicht && userMovedInto(event))
        EditGewichtEnter();
    else if (watched == EditCOtotal && userMovedInto(event))
        EditCOtotalEnter();
    else if (watched == Panel1)
        return handleTitleStripMouse(event);
    return QWidget::eventFilter(watched, event);
}

bool MainWindow::handleTitleStripMouse(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        Panel1MouseDown(mouse->button());
        if (m_dragging)
            m_dragOffset = mouse->globalPosition().toPoint() - pos();
        return true;
    }
    case QEvent::MouseMove:
        if (m_dragging)
            move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - m_dragOffset);
        return m_dragging;
    case QEvent::MouseButtonRelease:
        m_dragging = false;
        return true;
    default:
        return false;
    }
}

} // namespace zorvik
