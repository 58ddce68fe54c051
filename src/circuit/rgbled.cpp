// SPDX-License-Identifier: MIT
// The circuit window: its menus, the handlers of its controls and its creation.
#include "rgbled.h"

#include "app/designpixels.h"
#include "app/messages.h"
#include "circuit/announcer.h"
#include "circuit/picturewidget.h"
#include "circuit/rgbledboard.h"
#include "circuit/shapewidget.h"
#include "colour/colourmodel.h"
#include "colour/leddisplay.h"
#include "help/help.h"

#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QSlider>

TfZarnov* fZarnov = nullptr;

namespace {

const QString CathodeWord = QStringLiteral("cathode");
const QString AnodeWord = QStringLiteral("anode");

} // namespace

TfZarnov::TfZarnov(QWidget* parent)
    : QMainWindow(parent)
{
    fZarnov = this;
    setObjectName(QStringLiteral("fZarnov"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // No docks or tool bars to slide: the layout's animation would only be kept in memory.
    setAnimated(false);

    createActions();
    createMenus();
    if (designZoom() != 1.0)
        zoomMenus();
    // Everything that needs no font comes first: start-up reads the system's font list beside
    // it, and the first text measured waits for that list.
    createControls();
    retranslate();
    // Before the pots' own handlers: what the reader says of a pot is known when they refresh.
    createKeys();
    connectControls();
    setControlTexts();

    move(dp(259), dp(58));
    resize(designWindowSize());

    guarded([this] { FormCreate(); });
}

TfZarnov::~TfZarnov()
{
    if (fZarnov == this)
        fZarnov = nullptr;
    // The zoom lives as long as the window: the next one starts at its design size.
    setDesignZoom(1.0);
}

QAction* TfZarnov::createMenuItem(
    const char* name, void (TfZarnov::*handler)(), bool checkable, bool checked)
{
    auto* action = new QAction(this);
    action->setObjectName(QLatin1String(name));
    action->setCheckable(checkable);
    action->setChecked(checked);
    connect(action, &QAction::triggered, this, [this, action, handler] {
        // Qt flips a checkable item before it reports the click; undo that so the handler alone
        // decides the check mark.
        if (action->isCheckable())
            action->setChecked(!action->isChecked());
        guarded([this, handler] { (this->*handler)(); });
    });
    return action;
}

void TfZarnov::createActions()
{
    mSimulationResetAllOff
        = createMenuItem("mSimulationResetAllOff", &TfZarnov::mSimulationResetAllOffClick);
    mSimulationResetAllOn
        = createMenuItem("mSimulationResetAllOn", &TfZarnov::mSimulationResetAllOnClick);
    mSimulationResetRed
        = createMenuItem("mSimulationResetRed", &TfZarnov::mSimulationResetRedClick);
    mSimulationResetGreen
        = createMenuItem("mSimulationResetGreen", &TfZarnov::mSimulationResetGreenClick);
    mSimulationResetBlue
        = createMenuItem("mSimulationResetBlue", &TfZarnov::mSimulationResetBlueClick);
    mSimulationCopyPicture
        = createMenuItem("mSimulationCopyPicture", &TfZarnov::mSimulationCopyPictureClick);
    mSimulationExit = createMenuItem("mSimulationExit", &TfZarnov::mSimulationExitClick);

    mOptionsLedCathode
        = createMenuItem("mOptionsLedCathode", &TfZarnov::mOptionsLedCathodeClick, true, true);
    mOptionsLedAnode
        = createMenuItem("mOptionsLedAnode", &TfZarnov::mOptionsLedAnodeClick, true, false);
    mOptionsRGBDec = createMenuItem("mOptionsRGBDec", &TfZarnov::mOptionsRGBDecClick, true, true);
    mOptionsRGBHex = createMenuItem("mOptionsRGBHex", &TfZarnov::mOptionsRGBHexClick, true, false);
    mOptionsNoBrightness
        = createMenuItem("mOptionsNoBrightness", &TfZarnov::mOptionsNoBrightnessClick, true, true);
    mOptionsZoomIn = createMenuItem("mOptionsZoomIn", &TfZarnov::mOptionsZoomInClick);
    mOptionsZoomOut = createMenuItem("mOptionsZoomOut", &TfZarnov::mOptionsZoomOutClick);
    mOptionsZoomActual = createMenuItem("mOptionsZoomActual", &TfZarnov::mOptionsZoomActualClick);

    mHelpHelp = createMenuItem("mHelpHelp", &TfZarnov::mHelpHelpClick);
    mHelpAbout = createMenuItem("mHelpAbout", &TfZarnov::mHelpAboutClick);

    // The keys a desktop user expects; the captions stay as they are.
    // Some platforms bind no key to quitting; Ctrl+Q is what users of the others expect there.
    const QList<QKeySequence> quitKeys = QKeySequence::keyBindings(QKeySequence::Quit);
    mSimulationExit->setShortcuts(
        quitKeys.isEmpty() ? QList<QKeySequence> { QKeySequence(Qt::CTRL | Qt::Key_Q) } : quitKeys);
    mHelpHelp->setShortcut(QKeySequence::HelpContents);
    // Ctrl+C stays with the value boxes, which copy their own text with it.
    mSimulationCopyPicture->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    // Ctrl+= as well: on many keyboards + takes Shift, and a teacher presses the key without it.
    QList<QKeySequence> zoomInKeys = QKeySequence::keyBindings(QKeySequence::ZoomIn);
    if (!zoomInKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Equal)))
        zoomInKeys.append(QKeySequence(Qt::CTRL | Qt::Key_Equal));
    mOptionsZoomIn->setShortcuts(zoomInKeys);
    mOptionsZoomOut->setShortcuts(QKeySequence::ZoomOut);
    mOptionsZoomActual->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
}

void TfZarnov::createMenus()
{
    QMenuBar* mMenu = menuBar();
    mMenu->setObjectName(QStringLiteral("mMenu"));

    mSimulation = mMenu->addMenu(QString());
    mSimulation->setObjectName(QStringLiteral("mSimulation"));
    mSimulation->addActions({ mSimulationResetAllOff, mSimulationResetAllOn, mSimulationResetRed,
        mSimulationResetGreen, mSimulationResetBlue });
    mSimulation->addSeparator();
    mSimulation->addAction(mSimulationCopyPicture);
    mSimulation->addSeparator();
    mSimulation->addAction(mSimulationExit);

    mOptions = mMenu->addMenu(QString());
    mOptions->setObjectName(QStringLiteral("mOptions"));
    mOptionsLed = mOptions->addMenu(QString());
    mOptionsLed->setObjectName(QStringLiteral("mOptionsLed"));
    mOptionsLed->addActions({ mOptionsLedCathode, mOptionsLedAnode });
    mOptionsRGB = mOptions->addMenu(QString());
    mOptionsRGB->setObjectName(QStringLiteral("mOptionsRGB"));
    mOptionsRGB->addActions({ mOptionsRGBDec, mOptionsRGBHex });
    mOptions->addAction(mOptionsNoBrightness);
    createLanguageMenu();
    mOptions->addSeparator();
    mOptions->addActions({ mOptionsZoomIn, mOptionsZoomOut, mOptionsZoomActual });

    mHelp = mMenu->addMenu(QString());
    mHelp->setObjectName(QStringLiteral("mHelp"));
    mHelp->addActions({ mHelpHelp, mHelpAbout });
}

void TfZarnov::connectControls()
{
    // valueChanged fires for a user's move and for a new position set from code alike, and not
    // at all when the position stays the same.
    const auto onChange = [this](QSlider* pot, void (TfZarnov::*handler)()) {
        connect(pot, &QSlider::valueChanged, this,
            [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    };
    onChange(tbPot1, &TfZarnov::tbPot1Change);
    onChange(tbPot2, &TfZarnov::tbPot2Change);
    onChange(tbPot3, &TfZarnov::tbPot3Change);
    connect(
        imSwitch, &PictureWidget::clicked, this, [this] { guarded([this] { imSwitchClick(); }); });
}

void TfZarnov::retranslate()
{
    //: The window's title: the program's name.
    setWindowTitle(tr("Quorvel"));
    mSimulation->setTitle(tr("Simulation"));
    mSimulationResetAllOff->setText(tr("Reset all off"));
    mSimulationResetAllOn->setText(tr("Reset all on"));
    mSimulationResetRed->setText(tr("Reset red"));
    mSimulationResetGreen->setText(tr("Reset green"));
    mSimulationResetBlue->setText(tr("Reset blue"));
    mSimulationCopyPicture->setText(tr("Copy circuit picture"));
    mSimulationExit->setText(tr("Exit"));
    mOptions->setTitle(tr("Options"));
    mOptionsLed->setTitle(tr("RGB LED type"));
    mOptionsLedCathode->setText(tr("Common cathode"));
    mOptionsLedAnode->setText(tr("Common anode"));
    mOptionsRGB->setTitle(tr("RGB values display"));
    mOptionsRGBDec->setText(tr("Decimal"));
    mOptionsRGBHex->setText(tr("Hexadecimal"));
    mOptionsNoBrightness->setText(tr("Disable LED brightness"));
    mOptionsLanguage->setTitle(tr("Language"));
    mOptionsZoomIn->setText(tr("Zoom in"));
    mOptionsZoomOut->setText(tr("Zoom out"));
    mOptionsZoomActual->setText(tr("Actual size"));
    mHelp->setTitle(tr("Help"));
    mHelpHelp->setText(tr("Help"));
    mHelpAbout->setText(tr("About"));

    // What a screen reader announces; the refresh keeps the switch and LED texts current.
    tbPot1->setAccessibleName(tr("P1 (red)"));
    tbPot2->setAccessibleName(tr("P2 (green)"));
    tbPot3->setAccessibleName(tr("P3 (blue)"));
    edPot1->setAccessibleName(tr("P1 position"));
    edPot2->setAccessibleName(tr("P2 position"));
    edPot3->setAccessibleName(tr("P3 position"));
    edRed->setAccessibleName(tr("Red value"));
    edGreen->setAccessibleName(tr("Green value"));
    edBlue->setAccessibleName(tr("Blue value"));
    imSwitch->setAccessibleName(tr("Switch S"));
    shLed->setAccessibleName(tr("RGB LED"));
}

QString TfZarnov::switchStateText(bool closed) { return closed ? tr("closed") : tr("open"); }

QString TfZarnov::ledTypeCaption(const QString& ledType)
{
    return ledType == AnodeWord ? tr("Common anode RGB LED") : tr("Common cathode RGB LED");
}

void TfZarnov::FormCreate()
{
    Switch.ShapeH = shSwitchH;
    Switch.ShapeV = shSwitchV;
    Switch.Image = imSwitch;
    // The switch's rest positions are where the board table puts its parts.
    Switch.TopH = boardTop("shSwitchH");
    Switch.TopV = boardTop("shSwitchV");
    Switch.TopImage = boardTop("imSwitch");
    Switch.Drop = 9;
    Switch.Closed = false;

    LedType = CathodeWord;
}

void TfZarnov::changeEvent(QEvent* event)
{
    // The unlit LED shows the window's own background, which is the desktop's: when the
    // desktop's palette changes while the program runs, the unlit LED changes with it.
    if (event->type() == QEvent::PaletteChange && !Switch.Closed && shLed)
        shLed->setBrushColor(formColor());
    if (event->type() == QEvent::LanguageChange && mSimulation)
        languageChanged();
    QMainWindow::changeEvent(event);
}

QColor TfZarnov::formColor() const { return palette().color(QPalette::Window); }

void TfZarnov::setCaption(QLabel* label, const QString& caption)
{
    setCaption(label, caption, label->fontMetrics().horizontalAdvance(caption));
}

void TfZarnov::setCaption(QLabel* label, const QString& caption, int textWidth)
{
    // The layout's label widths fit the design font; a wider system font must not clip the text.
    label->setText(caption);
    if (textWidth > label->width())
        label->resize(textWidth, label->height());
}

void TfZarnov::setAutoSizedText(QLabel* label, const QString& text)
{
    // Measuring the text is the dear part, and the refresh sets the same text again and again.
    if (text == label->text())
        return;
    label->setText(text);
    label->resize(label->fontMetrics().horizontalAdvance(text), label->height());
}

void TfZarnov::tbPot1Change()
{
    edPot1->setText(QString::number(tbPot1->value()));
    refreshLed();
}

void TfZarnov::tbPot2Change()
{
    edPot2->setText(QString::number(tbPot2->value()));
    refreshLed();
}

void TfZarnov::tbPot3Change()
{
    edPot3->setText(QString::number(tbPot3->value()));
    refreshLed();
}

void TfZarnov::imSwitchClick()
{
    OperateSwitch(Switch, QStringLiteral("switch"));
    refreshLed();
}

void TfZarnov::mSimulationResetAllOffClick()
{
    runPreset(mSimulationResetAllOff, QStringLiteral("off"));
}

void TfZarnov::mSimulationResetAllOnClick()
{
    runPreset(mSimulationResetAllOn, QStringLiteral("on"));
}

void TfZarnov::mSimulationResetRedClick() { runPreset(mSimulationResetRed, QStringLiteral("red")); }

void TfZarnov::mSimulationResetGreenClick()
{
    runPreset(mSimulationResetGreen, QStringLiteral("green"));
}

void TfZarnov::mSimulationResetBlueClick()
{
    runPreset(mSimulationResetBlue, QStringLiteral("blue"));
}

void TfZarnov::runPreset(QAction* item, const QString& preset)
{
    // What an earlier step has still to say is said first, not lost under this command's news.
    m_announcer->flush();
    const int before[3] = { tbPot1->value(), tbPot2->value(), tbPot3->value() };
    ResetCircuit(LedType, preset);
    tellPreset(item->text(), before);
    refreshLed();
}

void TfZarnov::mSimulationExitClick() { close(); }

void TfZarnov::refreshLed()
{
    DisplayLed(Switch, tbPot1->value(), tbPot2->value(), tbPot3->value());
}

void TfZarnov::mOptionsLedCathodeClick()
{
    mOptionsLedAnode->setChecked(false);
    mOptionsLedCathode->setChecked(true);
    switchLedType(CathodeWord);
}

void TfZarnov::mOptionsLedAnodeClick()
{
    mOptionsLedCathode->setChecked(false);
    mOptionsLedAnode->setChecked(true);
    switchLedType(AnodeWord);
}

void TfZarnov::switchLedType(const QString& ledType)
{
    m_announcer->flush();
    LedType = ledType;
    OperateSwitch(Switch, QStringLiteral("off"));
    try {
        ResetCircuit(LedType, QStringLiteral("off"));
    } catch (...) {
        // The switch has just opened; with the sliders already at 0 nothing else refreshes, and
        // the display would go on showing a lit LED while the error is reported.
        refreshLed();
        throw;
    }
    // The board changes in more places than the display: the reader is told them all at once,
    // the switch with them even where it was open already.
    m_commandNews = ledType == AnodeWord
        ? tr("Common anode: supply rails swapped, PNP 8550 transistors, all pots at 0")
        : tr("Common cathode: supply rails as at start, NPN 8050 transistors, all pots at 0");
    m_switchNews = true;
    refreshLed();
}

void TfZarnov::mOptionsRGBDecClick()
{
    mOptionsRGBDec->setChecked(true);
    mOptionsRGBHex->setChecked(false);
    tell(tr("Decimal: values in decimal from the next change"));
}

void TfZarnov::mOptionsRGBHexClick()
{
    mOptionsRGBDec->setChecked(false);
    mOptionsRGBHex->setChecked(true);
    tell(tr("Hexadecimal: values in hexadecimal from the next change"));
}

void TfZarnov::mOptionsNoBrightnessClick()
{
    mOptionsNoBrightness->setChecked(!mOptionsNoBrightness->isChecked());
    tell(mOptionsNoBrightness->isChecked()
            ? tr("LED brightness disabled: the LED solid from the next change")
            : tr("LED brightness enabled: dim colours hatched from the next change"));
}

void TfZarnov::mHelpHelpClick()
{
    if (!fHelp)
        return;
    if (fHelp->isVisible()) {
        fHelp->close();
    } else {
        fHelp->show();
        fHelp->raise();
        fHelp->activateWindow();
    }
}

void TfZarnov::mHelpAboutClick()
{
    showMessage({ MessageKind::Information, tr("About \"Zarnov\""), AboutText() });
}
