// Keyboard and screen reader access: the pop-up menu with its accelerators, the keys of every
// action, the tab order and the names that a screen reader speaks.
#include "MainWindow.h"

#include "VehicleLists.h"
#include "WindowLook.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

namespace zorvik {

namespace {

QString captionWithUnit(const QString& caption, const QString& unit)
{
    return caption + QStringLiteral(", ") + unit;
}

} // namespace

void MainWindow::createMenu()
{
    PopupMenu = named(new QMenu(this), "PopupMenu");
    PopupMenu->setAccessibleName(QStringLiteral("Menü"));
    auto addItem = [this](const char* name, const QString& caption) {
        QAction* action = PopupMenu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        return action;
    };
    auto addSeparator = [this](const char* name) {
        PopupMenu->addSeparator()->setObjectName(QLatin1String(name));
    };
    Open1 = addItem("Open1", QStringLiteral("Ö&ffnen"));
    Speichern1 = addItem("Speichern1", QStringLiteral("&Speichern..."));
    Drucken2 = addItem("Drucken2", QStringLiteral("&Drucken"));
    addSeparator("Drucken1");
    Umrechnen1 = addItem("Umrechnen1", QStringLiteral("&Umrechnen"));
    Update1 = addItem("Update1", QStringLiteral("U&pdate"));
    addSeparator("N1");
    Hilfe1 = addItem("Hilfe1", QStringLiteral("&Hilfe"));
    ber1 = addItem("ber1", QStringLiteral("Üb&er..."));
    addSeparator("N2");
    Beenden1 = addItem("Beenden1", QStringLiteral("&Beenden"));

    // Closing, the menu hands the focus back to the field without telling assistive tools, as it
    // never took it (Qt); they are told once the menu is gone.
    connect(
        PopupMenu, &QMenu::aboutToHide, this,
        [this] {
            if (QWidget* focus = QApplication::focusWidget(); focus && focus->window() == this) {
                QAccessibleEvent event(focus, QAccessible::Focus);
                QAccessible::updateAccessibility(&event);
            }
        },
        Qt::QueuedConnection);

    // Items whose window is not attached stay disabled (attachWindows).
    for (QAction* item : {Open1, Speichern1, Drucken2, Umrechnen1, Update1, ber1})
        item->setEnabled(false);
}

void MainWindow::createActionShortcuts()
{
    MenuKey = named(new QAction(this), "MenuKey");
    MenuKey->setShortcuts({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)});
    Open1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    Speichern1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    Drucken2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    Hilfe1->setShortcut(QKeySequence(Qt::Key_F1));
    // The menu is hidden most of the time; the window carries the keys.
    addActions({MenuKey, Open1, Speichern1, Drucken2, Hilfe1});
}

void MainWindow::openMenuFromKeyboard()
{
    Image1Click();
    PopupMenu->setActiveAction(PopupMenu->actions().constFirst());
}

void MainWindow::setTabOrder()
{
    const QWidget* order[] = {
        EditKennzeichen, EditJahr,      EditHersteller, EditTyp,     ComboBox2,    ComboBox1,
        EditLauf,        EditVerbrauch, SpeedButton3,   EditCOtotal, SpeedButton1, EditCO2,
        SpeedButton2,    Edit1,         EditCcm,        EditGewicht, CheckBox1,    EditMonat,
        SpeedButton5,    SpeedButton4,  Image1,         Image3,      Image2};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(const_cast<QWidget*>(order[i]), const_cast<QWidget*>(order[i + 1]));
    // The title strip comes first in the window but last in the order; the window opens on the
    // first field.
    EditKennzeichen->setFocus();
}

void MainWindow::nameControlsForScreenReaders()
{
    const VehicleCaptions& captions = vehicleCaptions();
    const std::pair<QWidget*, QString> names[] = {
        {EditKennzeichen, captions.plate},
        {EditMonat, QStringLiteral("Erstzulassung Monat")},
        {EditJahr, QStringLiteral("Erstzulassung Jahr")},
        {EditHersteller, captions.maker},
        {EditTyp, captions.type},
        {ComboBox2, captions.emissionNorm},
        {ComboBox1, captions.fuelType},
        {EditCcm, captionWithUnit(QStringLiteral("Hubraum"), QStringLiteral("ccm"))},
        {EditLauf, captionWithUnit(captions.mileage, Label5->text())},
        {EditGewicht, captionWithUnit(QStringLiteral("Zul. Gesamtgewicht"), QStringLiteral("Kg"))},
        {EditVerbrauch, captionWithUnit(captions.consumption, Label17->text())},
        {EditCO2, captionWithUnit(captions.co2PerKm, Label19->text())},
        {Edit1, captionWithUnit(captions.tax, Label6->text())},
        {CheckBox1, CheckBox1->text()},
    };
    for (const auto& [control, name] : names)
        control->setAccessibleName(name);
    // Some platforms name a list by its current item and the label it is given.
    Label2->setBuddy(EditMonat);
    Label9->setBuddy(ComboBox2);
    Label7->setBuddy(ComboBox1);
    nameCo2TotalField();
}

void MainWindow::nameCo2TotalField()
{
    EditCOtotal->setAccessibleName(captionWithUnit(Label25->text(), LabelGramm->text()));
}

} // namespace zorvik
