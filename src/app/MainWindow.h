#pragma once

#include <QWidget>

#include "CompanionWindow.h"
#include "TextFile.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QTimer;
class QToolButton;

namespace zorvik {

class AboutBox;
class EmissionSummaryWindow;
class UnitConverterWindow;
class UpdateDialog;

// The windows that the main window opens.
struct CompanionWindows {
    CompanionWindow<AboutBox> about;
    CompanionWindow<UnitConverterWindow> umrech;
    CompanionWindow<EmissionSummaryWindow> mess;
    CompanionWindow<UpdateDialog> update;
};

// The main window: one vehicle's fields, the calculations' buttons and the menu that leads to
// everything else. Its methods are spread over one file per concern (MainWindow*.cpp).
class MainWindow : public QWidget {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Enables the menu items whose windows are available.
    void attachWindows(const CompanionWindows& windows);

    // File locations, formed when the window is shown.
    QString ProgramFolder;
    QString ProgramFileName;
    QString CheckerFile;
    QString HelpFile;
    QString DataFolder;
    QString CurrentVehicleFile;
    QString UpdateExchangeFilePath;

    // Month of first registration used by the tax calculation: 1..12, or -1 for none.
    int RegistrationMonth = -1;
    // Timer ticks of the update notice since the window was last shown.
    int UpdateTicks = 0;

    // Title strip
    QFrame* Panel1 = nullptr;
    QToolButton* Image1 = nullptr; // menu
    QToolButton* Image2 = nullptr; // close
    QToolButton* Image3 = nullptr; // minimise

    // Vehicle fields
    QLabel* Label1 = nullptr;
    QLineEdit* EditKennzeichen = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* EditMonat = nullptr;
    QLineEdit* EditJahr = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* EditHersteller = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* EditTyp = nullptr;
    QLabel* Label9 = nullptr;
    QComboBox* ComboBox2 = nullptr; // emission norm
    QLabel* Label7 = nullptr;
    QComboBox* ComboBox1 = nullptr; // fuel type
    QLabel* LabelHubraum = nullptr;
    QLineEdit* EditCcm = nullptr;
    QLabel* Label24 = nullptr;
    QLineEdit* EditLauf = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* LabelGewicht = nullptr;
    QLineEdit* EditGewicht = nullptr;
    QLabel* Label16 = nullptr;
    QLineEdit* EditVerbrauch = nullptr;
    QLabel* Label17 = nullptr;

    // Results
    QLabel* Label25 = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QLineEdit* EditCOtotal = nullptr;
    QLabel* LabelGramm = nullptr;
    QLabel* Label18 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QLineEdit* EditCO2 = nullptr;
    QLabel* Label19 = nullptr;
    QLabel* Label8 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Label6 = nullptr;

    QFrame* Panel3 = nullptr;
    QToolButton* SpeedButton5 = nullptr; // "Neu"
    QFrame* Panel2 = nullptr;
    QToolButton* SpeedButton4 = nullptr; // "Beenden"
    QLabel* Label13 = nullptr;

    QMenu* PopupMenu = nullptr;
    QAction* Open1 = nullptr;
    QAction* Speichern1 = nullptr;
    QAction* Drucken2 = nullptr;
    QAction* Umrechnen1 = nullptr;
    QAction* Update1 = nullptr;
    QAction* Hilfe1 = nullptr;
    QAction* ber1 = nullptr;
    QAction* Beenden1 = nullptr;
    // Opens PopupMenu from the keyboard, as Image1 does for the mouse.
    QAction* MenuKey = nullptr;

    QTimer* TimerUpdate = nullptr;

    // Application start and main window
    void FormShow();
    void FormClose();
    void Panel1MouseDown(Qt::MouseButton button);
    void Image1Click();
    void Image2Click();
    void Image3Click();
    void Inhalt1Click();
    void Umrechner1Click();
    void BitBtn2Click();
    void ButtonNeuClick();
    void EditMonatSelect(int index);
    void EditCcmEnter();
    void EditGewichtEnter();
    void ber1Click();

    // CO2 calculation; `sender` is the button that started it, or nullptr.
    void BitBtn4Click(QObject* sender);
    void EditCOtotalEnter();

    // Vehicle tax
    void BitBtn1Click();
    void CalculateVehicleTax();

    // Vehicle data file and data sheet
    void BitBtn3Click();
    void SaveVehicleFile(const QString& path);
    void Oeffnen1Click();
    void OpenVehicleFile();
    void Drucken1Click();

    // Update notice and dialog
    void StartUpdateCheck();
    void TimerUpdateTimer();
    void Updates1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    // Keyboard and screen reader access (MainWindowKeys.cpp)
    void createMenu();
    void createActionShortcuts();
    // The menu as Image1 opens it, with its first item chosen so that a screen reader speaks it.
    void openMenuFromKeyboard();
    void setTabOrder();
    void nameControlsForScreenReaders();
    // The unit of the yearly CO2 changes with its size; the field's spoken name follows it.
    void nameCo2TotalField();

    void connectHandlers();
    // Each concern's file binds its own controls.
    void connectTaxHandlers();
    void connectFileHandlers();
    void connectToolHandlers();
    void connectUpdateHandlers();
    void formFileLocations();
    bool handleTitleStripMouse(QEvent* event);

    CompanionWindows m_windows;
    // Encoding of the vehicle file opened last; a save uses it.
    TextEncoding m_vehicleFileEncoding = TextEncoding::Ansi;
    // Manual dragging where the window system offers no system move.
    bool m_dragging = false;
    QPoint m_dragOffset;
};

} // namespace zorvik
