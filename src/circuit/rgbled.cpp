// SPDX-License-Identifier: MIT
// The circuit window: its menus, the handlers of its controls and its creation.
#include "rgbled.h"

#include "app/designscale.h"
#include "app/messages.h"
#include "app/screenfit.h"
#include "circuit/boardtable.h"
#include "circuit/circuitboard.h"
#include "circuit/circuithistory.h"
#include "circuit/circuitmenus.h"
#include "circuit/circuitroutines.h"
#include "circuit/keyboardaccess.h"
#include "circuit/narrator.h"
#include "circuit/picturewidget.h"
#include "circuit/shapewidget.h"
#include "circuit/windowzoom.h"
#include "colour/leddisplay.h"
#include "help/help.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QSlider>

TfZarnov* fZarnov = nullptr;

namespace {

const QString CathodeWord = QStringLiteral("cathode");
const QString AnodeWord = QStringLiteral("anode");
} // namespace

TfZarnov::TfZarnov(DesignScale& scale, QWidget* parent)
    : QMainWindow(parent)
{
    fZarnov = this;
    setObjectName(QStringLiteral("fZarnov"));
    setUpTopLevel(this, true, QPoint(scale.dp(259), scale.dp(58)));
    // No docks or tool bars to slide: the layout's animation would only be kept in memory. (Not
    // setAnimated(), which a Qt built without docks, as the page's, does not have.)
    setDockOptions(dockOptions() & ~AnimatedDocks);

    createMenus();
    // Everything that needs no font comes first: start-up reads the system's font list beside
    // it, and the first text measured waits for that list.
    m_board = new CircuitBoard(*this, scale);
    setCentralWidget(m_board);
    takeControls();
    retranslate();
    m_narrator = new Narrator(*this, { { tbPot1, tbPot2, tbPot3 }, imSwitch, shLed });
    m_zoom = new WindowZoom(*this, scale, *m_board, *m_narrator,
        { m_menus->item(MenuItem::ZoomIn), m_menus->item(MenuItem::ZoomOut),
            m_menus->item(MenuItem::ZoomActual), m_menus->item(MenuItem::FullScreen) });
    m_keyboard = new KeyboardAccess(*this, *m_narrator,
        { { tbPot1, tbPot2, tbPot3 }, imSwitch,
            { edPot1, edPot2, edPot3, edRed, edGreen, edBlue } });
    connectControls();
    m_board->setTexts();

    resize(m_zoom->windowSize());

    guarded([this] { FormCreate(); });
    // The history starts from the circuit as the window first shows it.
    m_history = new CircuitHistory(*this, *m_narrator,
        { { tbPot1, tbPot2, tbPot3 }, m_menus->item(MenuItem::Undo),
            m_menus->item(MenuItem::Redo) },
        this);
}

TfZarnov::~TfZarnov()
{
    if (fZarnov == this)
        fZarnov = nullptr;
}

void TfZarnov::fitScreen(const QRect& available) { m_zoom->fitScreen(available); }

void TfZarnov::followPage() { m_zoom->followPage(); }

void TfZarnov::createMenus()
{
    m_menus = new CircuitMenus(*menuBar(), *this);
    // Every item runs its handler, reporting what fails; an item that changes the circuit runs it
    // as one step of the history.
    using W = TfZarnov;
    const auto on = [this](MenuItem item, void (W::*handler)()) {
        QAction* action = m_menus->item(item);
        const char* step = m_menus->stepName(item);
        connect(action, &QAction::triggered, this, [this, handler, step] {
            if (step)
                m_history->record(step, [this, handler] { (this->*handler)(); });
            else
                guarded([this, handler] { (this->*handler)(); });
        });
        return action;
    };
    mSimulationResetAllOff = on(MenuItem::ResetAllOff, &W::mSimulationResetAllOffClick);
    mSimulationResetAllOn = on(MenuItem::ResetAllOn, &W::mSimulationResetAllOnClick);
    mSimulationResetRed = on(MenuItem::ResetRed, &W::mSimulationResetRedClick);
    mSimulationResetGreen = on(MenuItem::ResetGreen, &W::mSimulationResetGreenClick);
    mSimulationResetBlue = on(MenuItem::ResetBlue, &W::mSimulationResetBlueClick);
    on(MenuItem::Undo, &W::mSimulationUndoClick);
    on(MenuItem::Redo, &W::mSimulationRedoClick);
    on(MenuItem::CopyPicture, &W::mSimulationCopyPictureClick);
    mSimulationExit = on(MenuItem::Exit, &W::mSimulationExitClick);
    mOptionsLedCathode = on(MenuItem::LedCathode, &W::mOptionsLedCathodeClick);
    mOptionsLedAnode = on(MenuItem::LedAnode, &W::mOptionsLedAnodeClick);
    mOptionsRGBDec = on(MenuItem::RGBDec, &W::mOptionsRGBDecClick);
    mOptionsRGBHex = on(MenuItem::RGBHex, &W::mOptionsRGBHexClick);
    mOptionsNoBrightness = on(MenuItem::NoBrightness, &W::mOptionsNoBrightnessClick);
    on(MenuItem::ZoomIn, &W::mOptionsZoomInClick);
    on(MenuItem::ZoomOut, &W::mOptionsZoomOutClick);
    on(MenuItem::ZoomActual, &W::mOptionsZoomActualClick);
    on(MenuItem::FullScreen, &W::mOptionsFullScreenClick);
    mHelpHelp = on(MenuItem::HelpHelp, &W::mHelpHelpClick);
    mHelpAbout = on(MenuItem::HelpAbout, &W::mHelpAboutClick);
}

void TfZarnov::takeControls()
{
    imPowerSupply1 = m_board->control<PictureWidget>("imPowerSupply1");
    imPowerSupply2 = m_board->control<PictureWidget>("imPowerSupply2");
    imPowerSupply3 = m_board->control<PictureWidget>("imPowerSupply3");
    laVoltage1 = m_board->control<QLabel>("laVoltage1");
    laVoltage2 = m_board->control<QLabel>("laVoltage2");
    shSwitchH = m_board->control<ShapeWidget>("shSwitchH");
    shSwitchV = m_board->control<ShapeWidget>("shSwitchV");
    imSwitch = m_board->control<PictureWidget>("imSwitch");
    shLed = m_board->control<ShapeWidget>("shLed");
    tbPot1 = m_board->control<QSlider>("tbPot1");
    tbPot2 = m_board->control<QSlider>("tbPot2");
    tbPot3 = m_board->control<QSlider>("tbPot3");
    laPot1 = m_board->control<QLabel>("laPot1");
    laPot2 = m_board->control<QLabel>("laPot2");
    laPot3 = m_board->control<QLabel>("laPot3");
    edPot1 = m_board->control<QLineEdit>("edPot1");
    edPot2 = m_board->control<QLineEdit>("edPot2");
    edPot3 = m_board->control<QLineEdit>("edPot3");
    edRed = m_board->control<QLineEdit>("edRed");
    edGreen = m_board->control<QLineEdit>("edGreen");
    edBlue = m_board->control<QLineEdit>("edBlue");
    laT1 = m_board->control<QLabel>("laT1");
    laT2 = m_board->control<QLabel>("laT2");
    laT3 = m_board->control<QLabel>("laT3");
    laP1 = m_board->control<QLabel>("laP1");
    laP2 = m_board->control<QLabel>("laP2");
    laP3 = m_board->control<QLabel>("laP3");
    laLed = m_board->control<QLabel>("laLed");
    laLedColor = m_board->control<QLabel>("laLedColor");
}

void TfZarnov::connectControls()
{
    // Laid out anew, the switch goes back where its state has it. A file's picture was decoded
    // at the size it had; it is read again at the new one, and a file that fails now is reported
    // while the rest of the program follows the zoom.
    connect(m_zoom, &WindowZoom::laidOut, this, [this] {
        m_board->placeSwitch(Switch);
        if (!imPowerSupply1->image().isNull())
            guarded([this] { ShowSupplyPictures(LedType); });
    });
    // valueChanged fires for a user's move and for a new position set from code alike, and not
    // at all when the position stays the same.
    const auto onChange = [this](QSlider* pot, void (TfZarnov::*handler)()) {
        connect(pot, &QSlider::valueChanged, this,
            [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    };
    onChange(tbPot1, &TfZarnov::tbPot1Change);
    onChange(tbPot2, &TfZarnov::tbPot2Change);
    onChange(tbPot3, &TfZarnov::tbPot3Change);
    connect(imSwitch, &PictureWidget::clicked, this, [this] {
        m_history->record(QT_TRANSLATE_NOOP("TfZarnov", "Switch S"), [this] { imSwitchClick(); });
    });
}

void TfZarnov::retranslate()
{
    //: The window's title: the program's name.
    setWindowTitle(tr("Quorvel"));
    m_menus->retranslate();

    // What a screen reader announces; the refresh keeps the switch and LED texts current.
    //: The pots' names for a screen reader; also said in "%1, position %2".
    tbPot1->setAccessibleName(tr("P1 (red)"));
    tbPot2->setAccessibleName(tr("P2 (green)"));
    tbPot3->setAccessibleName(tr("P3 (blue)"));
    //: The boxes' names for a screen reader: a pot's position (0 to 10000) and a colour's level.
    edPot1->setAccessibleName(tr("P1 position"));
    edPot2->setAccessibleName(tr("P2 position"));
    edPot3->setAccessibleName(tr("P3 position"));
    edRed->setAccessibleName(tr("Red value"));
    edGreen->setAccessibleName(tr("Green value"));
    edBlue->setAccessibleName(tr("Blue value"));
    //: The switch's name for a screen reader; also said before its state ("Switch S, closed").
    imSwitch->setAccessibleName(tr("Switch S"));
    //: The LED's name for a screen reader.
    shLed->setAccessibleName(tr("RGB LED"));
    // Undo and Redo name the step they take back or do again.
    if (m_history)
        m_history->updateItems();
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
    if (event->type() == QEvent::PaletteChange && !Switch.Closed && m_board)
        shLed->setBrushColor(m_board->formColor());
    if (event->type() == QEvent::LayoutDirectionChange && m_board)
        m_board->placeHeadings();
    if (event->type() == QEvent::LanguageChange && m_narrator) {
        // New words for the circuit as it is: the pots, the switch and the LED type stay.
        retranslate();
        m_board->retranslate();
        CircuitBoard::setCaption(laLed, ledTypeCaption(LedType));
        // The label's words follow from the switch and the pots alone.
        const CircuitState state = circuitState();
        const TLedDisplay d = LedDisplayFor(
            state.closed, state.pots[0], state.pots[1], state.pots[2], state.options);
        if (d.LabelVisible)
            CircuitBoard::setAutoSizedText(laLedColor, ledLabelText(d));
        m_narrator->retranslate();
    }
    QMainWindow::changeEvent(event);
}

void TfZarnov::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    // Closing this window ends the program at once. Left to Qt, the end would wait in the event
    // queue, and a window shown meanwhile (a box from a step still queued) would call it off.
    if (event->isAccepted())
        QCoreApplication::quit();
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
    m_narrator->flush();
    const std::array<int, 3> before = circuitState().pots;
    ResetCircuit(LedType, preset);
    m_narrator->presetRun(item->text(), before);
    refreshLed();
}

void TfZarnov::mSimulationCopyPictureClick()
{
    // Twice the screen's resolution, so that a worksheet prints it sharply.
    QApplication::clipboard()->setImage(m_board->picture(2 * devicePixelRatioF()));
    m_narrator->pictureCopied();
}

void TfZarnov::mSimulationExitClick() { close(); }

void TfZarnov::refreshLed()
{
    DisplayLed(Switch, tbPot1->value(), tbPot2->value(), tbPot3->value());
}

// Qt has checked the item chosen and cleared the other of its choice, or reversed the check mark
// of "Disable LED brightness", by the time it reports the click.
void TfZarnov::mOptionsLedCathodeClick() { switchLedType(CathodeWord); }

void TfZarnov::mOptionsLedAnodeClick() { switchLedType(AnodeWord); }

void TfZarnov::switchLedType(const QString& ledType)
{
    m_narrator->flush();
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
    m_narrator->ledTypeChosen(ledType == AnodeWord);
    refreshLed();
}

void TfZarnov::mOptionsRGBDecClick() { m_narrator->decimalChosen(true); }

void TfZarnov::mOptionsRGBHexClick() { m_narrator->decimalChosen(false); }

void TfZarnov::mOptionsNoBrightnessClick()
{
    m_narrator->brightnessChosen(mOptionsNoBrightness->isChecked());
}

TDisplayOptions TfZarnov::displayOptions() const
{
    return { mOptionsRGBDec->isChecked(), mOptionsNoBrightness->isChecked() };
}

CircuitState TfZarnov::circuitState() const
{
    return { { tbPot1->value(), tbPot2->value(), tbPot3->value() }, Switch.Closed, LedType,
        displayOptions() };
}

StagePictures TfZarnov::stagePictures() const { return m_board->stagePictures(); }

void TfZarnov::restoreCircuit(const CircuitState& state, const StagePictures& pictures)
{
    // Each pot that moves runs its change handler, as when a preset sets it.
    tbPot1->setValue(state.pots[0]);
    tbPot2->setValue(state.pots[1]);
    tbPot3->setValue(state.pots[2]);
    OperateSwitch(Switch, state.closed ? QStringLiteral("on") : QStringLiteral("off"));
    // Checking one item of a choice clears the other.
    (state.ledType == AnodeWord ? mOptionsLedAnode : mOptionsLedCathode)->setChecked(true);
    (state.options.Decimal ? mOptionsRGBDec : mOptionsRGBHex)->setChecked(true);
    mOptionsNoBrightness->setChecked(state.options.NoBrightness);
    LedType = state.ledType;
    // A picture of another size than its stage's (the zoom changed since) is read again, as the
    // zoom itself reads it.
    ShowLedTypeBoard(LedType, [this, &pictures] {
        if (!m_board->showStagePictures(pictures))
            ShowSupplyPictures(LedType);
    });
}

void TfZarnov::mOptionsZoomInClick() { m_zoom->zoomIn(); }

void TfZarnov::mOptionsZoomOutClick() { m_zoom->zoomOut(); }

void TfZarnov::mOptionsZoomActualClick() { m_zoom->zoomToStart(); }

void TfZarnov::mOptionsFullScreenClick() { m_zoom->toggleFullScreen(); }

void TfZarnov::mSimulationUndoClick() { m_history->undo(); }

void TfZarnov::mSimulationRedoClick() { m_history->redo(); }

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
    //: The About box's title. The help texts take the language's quotation marks from this one.
    showMessage({ MessageKind::Information, tr("About \"Zarnov\""), AboutText() });
}
