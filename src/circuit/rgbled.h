// SPDX-License-Identifier: MIT
// The circuit window: the schematic of the colour-mixing circuit, its menu, the three pots, the
// switch S and the LED. It holds the named controls, the switch and the LED type, all its own,
// and the handlers of their events; the board, the menus, the narration for a screen reader, the
// keyboard, the zoom and the undo history are objects of their own, each handed what it uses.
// The circuit routines reach the controls through the window's one instance.
#pragma once

#include "circuit/circuithistory.h"
#include "circuit/switchrecord.h"

#include <QMainWindow>
#include <QString>

#include <functional>

class CircuitBoard;
class CircuitMenus;
class DesignScale;
class KeyboardAccess;
class Narrator;
class PictureWidget;
class QAction;
class QLabel;
class QLineEdit;
class QRect;
class QSlider;
class ShapeWidget;
class WindowZoom;

class TfZarnov final : public QMainWindow, private CircuitHistory::Circuit {
    Q_OBJECT

public:
    explicit TfZarnov(DesignScale& scale, QWidget* parent = nullptr);
    ~TfZarnov() override;

    // At start: shrinks the program where the window would not fit the area at its size, and
    // places the window inside it.
    void fitScreen(const QRect& available);
    // In a page, laid out as an app from now on: centred in the page at the largest zoom that
    // fits, and again whenever the page changes its size.
    void followPage();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend void OperateSwitch(TSwitch& sw, const QString& action);
    friend void DisplayLed(TSwitch sw, int p1, int p2, int p3);
    friend void ResetCircuit(const QString& ledType, const QString& preset);
    friend void ShowLedTypeBoard(const QString& ledType, const std::function<void()>& showPictures);
    friend void ShowSupplyPictures(const QString& ledType);

    TSwitch Switch;
    QString LedType;

    QAction* mSimulationResetAllOff = nullptr;
    QAction* mSimulationResetAllOn = nullptr;
    QAction* mSimulationResetRed = nullptr;
    QAction* mSimulationResetGreen = nullptr;
    QAction* mSimulationResetBlue = nullptr;
    QAction* mSimulationExit = nullptr;
    QAction* mOptionsLedCathode = nullptr;
    QAction* mOptionsLedAnode = nullptr;
    QAction* mOptionsRGBDec = nullptr;
    QAction* mOptionsRGBHex = nullptr;
    QAction* mOptionsNoBrightness = nullptr;
    QAction* mHelpHelp = nullptr;
    QAction* mHelpAbout = nullptr;

    PictureWidget* imPowerSupply1 = nullptr;
    PictureWidget* imPowerSupply2 = nullptr;
    PictureWidget* imPowerSupply3 = nullptr;
    QLabel* laVoltage1 = nullptr;
    QLabel* laVoltage2 = nullptr;
    ShapeWidget* shSwitchH = nullptr;
    ShapeWidget* shSwitchV = nullptr;
    PictureWidget* imSwitch = nullptr;
    ShapeWidget* shLed = nullptr;
    QSlider* tbPot1 = nullptr;
    QSlider* tbPot2 = nullptr;
    QSlider* tbPot3 = nullptr;
    QLabel* laPot1 = nullptr;
    QLabel* laPot2 = nullptr;
    QLabel* laPot3 = nullptr;
    QLineEdit* edPot1 = nullptr;
    QLineEdit* edPot2 = nullptr;
    QLineEdit* edPot3 = nullptr;
    QLineEdit* edRed = nullptr;
    QLineEdit* edGreen = nullptr;
    QLineEdit* edBlue = nullptr;
    QLabel* laT1 = nullptr;
    QLabel* laT2 = nullptr;
    QLabel* laT3 = nullptr;
    QLabel* laP1 = nullptr;
    QLabel* laP2 = nullptr;
    QLabel* laP3 = nullptr;
    QLabel* laLed = nullptr;
    QLabel* laLedColor = nullptr;

    void FormCreate();

    void tbPot1Change();
    void tbPot2Change();
    void tbPot3Change();
    void imSwitchClick();

    void mSimulationResetAllOffClick();
    void mSimulationResetAllOnClick();
    void mSimulationResetRedClick();
    void mSimulationResetGreenClick();
    void mSimulationResetBlueClick();
    void mSimulationExitClick();
    void mOptionsLedCathodeClick();
    void mOptionsLedAnodeClick();
    void mOptionsRGBDecClick();
    void mOptionsRGBHexClick();
    void mOptionsNoBrightnessClick();
    void mHelpHelpClick();
    void mHelpAboutClick();
    // The menu items of the program's own, beside the circuit's.
    void mSimulationCopyPictureClick();
    void mOptionsZoomInClick();
    void mOptionsZoomOutClick();
    void mOptionsZoomActualClick();
    void mOptionsFullScreenClick();
    void mSimulationUndoClick();
    void mSimulationRedoClick();

    void createMenus();
    // The named controls the board made, into the window's fields.
    void takeControls();
    void connectControls();
    // Sets every text of the window that does not follow from the circuit's state.
    void retranslate();
    // The two display options as their menu items are checked.
    TDisplayOptions displayOptions() const;
    // Redraws the display from the switch and the three pots: every handler ends here.
    void refreshLed();
    // A preset from its menu item: the pots it moved are told with the LED that follows.
    void runPreset(QAction* item, const QString& preset);
    void switchLedType(const QString& ledType);

    // The circuit as the undo history keeps it and puts it back.
    CircuitState circuitState() const override;
    StagePictures stagePictures() const override;
    void restoreCircuit(const CircuitState& state, const StagePictures& pictures) override;
    void refreshCircuit() override { refreshLed(); }

    CircuitMenus* m_menus = nullptr;
    CircuitBoard* m_board = nullptr;
    Narrator* m_narrator = nullptr;
    KeyboardAccess* m_keyboard = nullptr;
    WindowZoom* m_zoom = nullptr;
    CircuitHistory* m_history = nullptr;
};

extern TfZarnov* fZarnov;
