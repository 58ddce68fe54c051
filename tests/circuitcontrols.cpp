// SPDX-License-Identifier: MIT
#include "circuitcontrols.h"

#include "circuit/circuitboard.h"
#include "circuit/circuithistory.h"
#include "circuit/picturewidget.h"
#include "circuit/shapewidget.h"
#include "circuit/windowzoom.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QSlider>

namespace {

template <class T> T* found(const QObject* window, const char* name)
{
    auto* object = window->findChild<T*>(QLatin1String(name));
    if (!object)
        qFatal("the circuit window has no %s", name);
    return object;
}

template <class T> T& part(const QObject* window)
{
    auto* object = window->findChild<T*>();
    if (!object)
        qFatal("the circuit window has no %s", T::staticMetaObject.className());
    return *object;
}

} // namespace

CircuitControls::CircuitControls(QMainWindow* circuitWindow)
    : window(circuitWindow)
    , mSimulationResetAllOff(found<QAction>(circuitWindow, "mSimulationResetAllOff"))
    , mSimulationResetAllOn(found<QAction>(circuitWindow, "mSimulationResetAllOn"))
    , mSimulationResetRed(found<QAction>(circuitWindow, "mSimulationResetRed"))
    , mSimulationResetGreen(found<QAction>(circuitWindow, "mSimulationResetGreen"))
    , mSimulationResetBlue(found<QAction>(circuitWindow, "mSimulationResetBlue"))
    , mSimulationExit(found<QAction>(circuitWindow, "mSimulationExit"))
    , mOptionsLedCathode(found<QAction>(circuitWindow, "mOptionsLedCathode"))
    , mOptionsLedAnode(found<QAction>(circuitWindow, "mOptionsLedAnode"))
    , mOptionsRGBDec(found<QAction>(circuitWindow, "mOptionsRGBDec"))
    , mOptionsRGBHex(found<QAction>(circuitWindow, "mOptionsRGBHex"))
    , mOptionsNoBrightness(found<QAction>(circuitWindow, "mOptionsNoBrightness"))
    , mHelpHelp(found<QAction>(circuitWindow, "mHelpHelp"))
    , mHelpAbout(found<QAction>(circuitWindow, "mHelpAbout"))
    , imPowerSupply1(found<PictureWidget>(circuitWindow, "imPowerSupply1"))
    , imPowerSupply2(found<PictureWidget>(circuitWindow, "imPowerSupply2"))
    , imPowerSupply3(found<PictureWidget>(circuitWindow, "imPowerSupply3"))
    , laVoltage1(found<QLabel>(circuitWindow, "laVoltage1"))
    , laVoltage2(found<QLabel>(circuitWindow, "laVoltage2"))
    , shSwitchH(found<ShapeWidget>(circuitWindow, "shSwitchH"))
    , shSwitchV(found<ShapeWidget>(circuitWindow, "shSwitchV"))
    , imSwitch(found<PictureWidget>(circuitWindow, "imSwitch"))
    , shLed(found<ShapeWidget>(circuitWindow, "shLed"))
    , tbPot1(found<QSlider>(circuitWindow, "tbPot1"))
    , tbPot2(found<QSlider>(circuitWindow, "tbPot2"))
    , tbPot3(found<QSlider>(circuitWindow, "tbPot3"))
    , laPot1(found<QLabel>(circuitWindow, "laPot1"))
    , laPot2(found<QLabel>(circuitWindow, "laPot2"))
    , laPot3(found<QLabel>(circuitWindow, "laPot3"))
    , edPot1(found<QLineEdit>(circuitWindow, "edPot1"))
    , edPot2(found<QLineEdit>(circuitWindow, "edPot2"))
    , edPot3(found<QLineEdit>(circuitWindow, "edPot3"))
    , edRed(found<QLineEdit>(circuitWindow, "edRed"))
    , edGreen(found<QLineEdit>(circuitWindow, "edGreen"))
    , edBlue(found<QLineEdit>(circuitWindow, "edBlue"))
    , laT1(found<QLabel>(circuitWindow, "laT1"))
    , laT2(found<QLabel>(circuitWindow, "laT2"))
    , laT3(found<QLabel>(circuitWindow, "laT3"))
    , laP1(found<QLabel>(circuitWindow, "laP1"))
    , laP2(found<QLabel>(circuitWindow, "laP2"))
    , laP3(found<QLabel>(circuitWindow, "laP3"))
    , laLed(found<QLabel>(circuitWindow, "laLed"))
    , laLedColor(found<QLabel>(circuitWindow, "laLedColor"))
    , m_contact(found<QWidget>(circuitWindow, "Shape41"))
{
}

QAction* CircuitControls::item(const QString& name) const
{
    return found<QAction>(window, name.toLatin1().constData());
}

bool CircuitControls::switchClosed() const
{
    // The bar rests 18 design pixels above the contacts' top and drops 9 onto them: closed is
    // nearer than 13.5, in the bar's own height of 10 at whatever scale.
    const int gap = m_contact->y() - shSwitchH->y();
    return 20 * gap < 27 * shSwitchH->height();
}

QString CircuitControls::ledType() const
{
    return mOptionsLedAnode->isChecked() ? QStringLiteral("anode") : QStringLiteral("cathode");
}

QColor CircuitControls::formColor() const { return board().formColor(); }

CircuitBoard& CircuitControls::board() const { return part<CircuitBoard>(window); }

CircuitHistory& CircuitControls::history() const { return part<CircuitHistory>(window); }

WindowZoom& CircuitControls::zoom() const { return part<WindowZoom>(window); }
