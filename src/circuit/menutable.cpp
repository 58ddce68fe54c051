// SPDX-License-Identifier: MIT
#include "menutable.h"

#include <QCoreApplication>

const std::vector<MenuEntry>& menuTable()
{
    static const std::vector<MenuEntry> table = {
        //: The first menu: the circuit's presets, undo and redo, the picture and Exit.
        { MenuKind::Menu, "mSimulation", nullptr, QT_TRANSLATE_NOOP("TfZarnov", "Simulation") },
        //: A preset: all three pots to 0. The switch stays as it is.
        { MenuKind::Step, "mSimulationResetAllOff", "mSimulation",
            QT_TRANSLATE_NOOP("TfZarnov", "Reset all off"), MenuItem::ResetAllOff },
        //: A preset: all three pots to 10000, the LED white while the switch is closed.
        { MenuKind::Step, "mSimulationResetAllOn", "mSimulation",
            QT_TRANSLATE_NOOP("TfZarnov", "Reset all on"), MenuItem::ResetAllOn },
        //: A preset: P1 (red) to 10000, the other two pots to 0.
        { MenuKind::Step, "mSimulationResetRed", "mSimulation",
            QT_TRANSLATE_NOOP("TfZarnov", "Reset red"), MenuItem::ResetRed },
        //: A preset: P2 (green) to 10000, the other two pots to 0.
        { MenuKind::Step, "mSimulationResetGreen", "mSimulation",
            QT_TRANSLATE_NOOP("TfZarnov", "Reset green"), MenuItem::ResetGreen },
        //: A preset: P3 (blue) to 10000, the other two pots to 0.
        { MenuKind::Step, "mSimulationResetBlue", "mSimulation",
            QT_TRANSLATE_NOOP("TfZarnov", "Reset blue"), MenuItem::ResetBlue },
        { MenuKind::Item, "mSimulationUndo", "mSimulation", QT_TRANSLATE_NOOP("TfZarnov", "Undo"),
            MenuItem::Undo, MenuCheck::None, undoKeys, true },
        { MenuKind::Item, "mSimulationRedo", "mSimulation", QT_TRANSLATE_NOOP("TfZarnov", "Redo"),
            MenuItem::Redo, MenuCheck::None, redoKeys },
        //: Puts a picture of the board on the clipboard, for a worksheet.
        { MenuKind::Item, "mSimulationCopyPicture", "mSimulation",
            QT_TRANSLATE_NOOP("TfZarnov", "Copy circuit picture"), MenuItem::CopyPicture,
            MenuCheck::None, copyPictureKeys, true },
        { MenuKind::Item, "mSimulationExit", "mSimulation", QT_TRANSLATE_NOOP("TfZarnov", "Exit"),
            MenuItem::Exit, MenuCheck::None, quitKeys, true },
        { MenuKind::Menu, "mOptions", nullptr, QT_TRANSLATE_NOOP("TfZarnov", "Options") },
        //: A submenu: the circuit with a common-cathode or a common-anode LED.
        { MenuKind::ChoiceMenu, "mOptionsLed", "mOptions",
            QT_TRANSLATE_NOOP("TfZarnov", "RGB LED type") },
        { MenuKind::Step, "mOptionsLedCathode", "mOptionsLed",
            QT_TRANSLATE_NOOP("TfZarnov", "Common cathode"), MenuItem::LedCathode, MenuCheck::On },
        { MenuKind::Step, "mOptionsLedAnode", "mOptionsLed",
            QT_TRANSLATE_NOOP("TfZarnov", "Common anode"), MenuItem::LedAnode, MenuCheck::Off },
        //: A submenu: the value boxes in decimal (0 to 255) or hexadecimal (00 to FF).
        { MenuKind::ChoiceMenu, "mOptionsRGB", "mOptions",
            QT_TRANSLATE_NOOP("TfZarnov", "RGB values display") },
        { MenuKind::Step, "mOptionsRGBDec", "mOptionsRGB", QT_TRANSLATE_NOOP("TfZarnov", "Decimal"),
            MenuItem::RGBDec, MenuCheck::On },
        { MenuKind::Step, "mOptionsRGBHex", "mOptionsRGB",
            QT_TRANSLATE_NOOP("TfZarnov", "Hexadecimal"), MenuItem::RGBHex, MenuCheck::Off },
        //: Checked: the LED solid at every level; unchecked: dim settings drawn hatched.
        { MenuKind::Step, "mOptionsNoBrightness", "mOptions",
            QT_TRANSLATE_NOOP("TfZarnov", "Disable LED brightness"), MenuItem::NoBrightness,
            MenuCheck::On },
        //: A submenu of the program's languages, each named in its own words.
        { MenuKind::LanguageMenu, "mOptionsLanguage", "mOptions",
            QT_TRANSLATE_NOOP("TfZarnov", "Language") },
        //: Makes the whole window larger, in steps, as far as the screen has room.
        { MenuKind::Item, "mOptionsZoomIn", "mOptions", QT_TRANSLATE_NOOP("TfZarnov", "Zoom in"),
            MenuItem::ZoomIn, MenuCheck::None, zoomInKeys, true },
        //: Makes the whole window smaller, in steps.
        { MenuKind::Item, "mOptionsZoomOut", "mOptions", QT_TRANSLATE_NOOP("TfZarnov", "Zoom out"),
            MenuItem::ZoomOut, MenuCheck::None, zoomOutKeys },
        //: Back to the size the window started at.
        { MenuKind::Item, "mOptionsZoomActual", "mOptions",
            QT_TRANSLATE_NOOP("TfZarnov", "Actual size"), MenuItem::ZoomActual, MenuCheck::None,
            actualSizeKeys },
        { MenuKind::Item, "mOptionsFullScreen", "mOptions",
            QT_TRANSLATE_NOOP("TfZarnov", "Full screen"), MenuItem::FullScreen, MenuCheck::Off,
            fullScreenKeys },
        { MenuKind::Menu, "mHelp", nullptr, QT_TRANSLATE_NOOP("TfZarnov", "Help") },
        { MenuKind::Item, "mHelpHelp", "mHelp", QT_TRANSLATE_NOOP("TfZarnov", "Help"),
            MenuItem::HelpHelp, MenuCheck::None, helpKeys },
        { MenuKind::Item, "mHelpAbout", "mHelp", QT_TRANSLATE_NOOP("TfZarnov", "About"),
            MenuItem::HelpAbout },
    };
    return table;
}
