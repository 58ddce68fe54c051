// SPDX-License-Identifier: MIT
// The circuit window as a test meets it, as a user does: its controls and menu items found by
// the objectNames the program gives them, and what they show of the circuit.
#pragma once

#include <QColor>
#include <QString>

class CircuitBoard;
class CircuitHistory;
class PictureWidget;
class QAction;
class QLabel;
class QLineEdit;
class QMainWindow;
class QSlider;
class QWidget;
class ShapeWidget;
class WindowZoom;

class CircuitControls {
public:
    explicit CircuitControls(QMainWindow* circuitWindow);

    QMainWindow* window;

    QAction* mSimulationResetAllOff;
    QAction* mSimulationResetAllOn;
    QAction* mSimulationResetRed;
    QAction* mSimulationResetGreen;
    QAction* mSimulationResetBlue;
    QAction* mSimulationExit;
    QAction* mOptionsLedCathode;
    QAction* mOptionsLedAnode;
    QAction* mOptionsRGBDec;
    QAction* mOptionsRGBHex;
    QAction* mOptionsNoBrightness;
    QAction* mHelpHelp;
    QAction* mHelpAbout;

    PictureWidget* imPowerSupply1;
    PictureWidget* imPowerSupply2;
    PictureWidget* imPowerSupply3;
    QLabel* laVoltage1;
    QLabel* laVoltage2;
    ShapeWidget* shSwitchH;
    ShapeWidget* shSwitchV;
    PictureWidget* imSwitch;
    ShapeWidget* shLed;
    QSlider* tbPot1;
    QSlider* tbPot2;
    QSlider* tbPot3;
    QLabel* laPot1;
    QLabel* laPot2;
    QLabel* laPot3;
    QLineEdit* edPot1;
    QLineEdit* edPot2;
    QLineEdit* edPot3;
    QLineEdit* edRed;
    QLineEdit* edGreen;
    QLineEdit* edBlue;
    QLabel* laT1;
    QLabel* laT2;
    QLabel* laT3;
    QLabel* laP1;
    QLabel* laP2;
    QLabel* laP3;
    QLabel* laLed;
    QLabel* laLedColor;

    // Any item of the menus, by its objectName.
    QAction* item(const QString& name) const;
    // The switch as its lever shows it: closed while the bar lies on the contacts.
    bool switchClosed() const;
    // The LED type as its menu shows it: "anode" or "cathode".
    QString ledType() const;
    // The colour the unlit LED shows: the window's own background.
    QColor formColor() const;

    // The parts of the window a test asks what no control shows.
    CircuitBoard& board() const;
    CircuitHistory& history() const;
    WindowZoom& zoom() const;

private:
    QWidget* m_contact; // the switch's left contact
};
