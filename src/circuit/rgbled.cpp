// SPDX-License-Identifier: MIT
// The circuit window: its menus, the handlers of its controls and its creation.
#include "rgbled.h"

#include "app/designpixels.h"
#include "app/messages.h"
#include "circuit/picturewidget.h"
#include "circuit/rgbledboard.h"
#include "circuit/shapewidget.h"
#include "colour/colourmodel.h"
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
    setWindowTitle(QStringLiteral("Quorvel"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    createActions();
    createMenus();
    if (designZoom() != 1.0)
        zoomMenus();
    // Everything that needs no font comes first: start-up reads the system's font list beside
    // it, and the first text measured waits for that list.
    createControls();
    connectControls();
    describeControls();
    createKeys();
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

QAction* TfZarnov::createMenuItem(const char* name, const QString& caption,
    void (TfZarnov::*handler)(), bool checkable, bool checked)
{
    auto* action = new QAction(caption, this);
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
    mSimulationResetAllOff = createMenuItem("mSimulationResetAllOff",
        QStringLiteral("Reset all off"), &TfZarnov::mSimulationResetAllOffClick);
    mSimulationResetAllOn = createMenuItem("mSimulationResetAllOn", QStringLiteral("Reset all on"),
        &TfZarnov::mSimulationResetAllOnClick);
    mSimulationResetRed = createMenuItem(
        "mSimulationResetRed", QStringLiteral("Reset red"), &TfZarnov::mSimulationResetRedClick);
    mSimulationResetGreen = createMenuItem("mSimulationResetGreen", QStringLiteral("Reset green"),
        &TfZarnov::mSimulationResetGreenClick);
    mSimulationResetBlue = createMenuItem(
        "mSimulationResetBlue", QStringLiteral("Reset blue"), &TfZarnov::mSimulationResetBlueClick);
    mSimulationCopyPicture = createMenuItem("mSimulationCopyPicture", tr("Copy circuit picture"),
        &TfZarnov::mSimulationCopyPictureClick);
    mSimulationExit = createMenuItem(
        "mSimulationExit", QStringLiteral("Exit"), &TfZarnov::mSimulationExitClick);

    mOptionsLedCathode = createMenuItem("mOptionsLedCathode", QStringLiteral("Common cathode"),
        &TfZarnov::mOptionsLedCathodeClick, true, true);
    mOptionsLedAnode = createMenuItem("mOptionsLedAnode", QStringLiteral("Common anode"),
        &TfZarnov::mOptionsLedAnodeClick, true, false);
    mOptionsRGBDec = createMenuItem(
        "mOptionsRGBDec", QStringLiteral("Decimal"), &TfZarnov::mOptionsRGBDecClick, true, true);
    mOptionsRGBHex = createMenuItem("mOptionsRGBHex", QStringLiteral("Hexadecimal"),
        &TfZarnov::mOptionsRGBHexClick, true, false);
    mOptionsNoBrightness = createMenuItem("mOptionsNoBrightness",
        QStringLiteral("Disable LED brightness"), &TfZarnov::mOptionsNoBrightnessClick, true, true);
    mOptionsZoomIn
        = createMenuItem("mOptionsZoomIn", tr("Zoom in"), &TfZarnov::mOptionsZoomInClick);
    mOptionsZoomOut
        = createMenuItem("mOptionsZoomOut", tr("Zoom out"), &TfZarnov::mOptionsZoomOutClick);
    mOptionsZoomActual = createMenuItem(
        "mOptionsZoomActual", tr("Actual size"), &TfZarnov::mOptionsZoomActualClick);

    mHelpHelp = createMenuItem("mHelpHelp", QStringLiteral("Help"), &TfZarnov::mHelpHelpClick);
    mHelpAbout = createMenuItem("mHelpAbout", QStringLiteral("About"), &TfZarnov::mHelpAboutClick);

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

    mSimulation = mMenu->addMenu(QStringLiteral("Simulation"));
    mSimulation->setObjectName(QStringLiteral("mSimulation"));
    mSimulation->addActions({ mSimulationResetAllOff, mSimulationResetAllOn, mSimulationResetRed,
        mSimulationResetGreen, mSimulationResetBlue });
    mSimulation->addSeparator();
    mSimulation->addAction(mSimulationCopyPicture);
    mSimulation->addSeparator();
    mSimulation->addAction(mSimulationExit);

    mOptions = mMenu->addMenu(QStringLiteral("Options"));
    mOptions->setObjectName(QStringLiteral("mOptions"));
    mOptionsLed = mOptions->addMenu(QStringLiteral("RGB LED type"));
    mOptionsLed->setObjectName(QStringLiteral("mOptionsLed"));
    mOptionsLed->addActions({ mOptionsLedCathode, mOptionsLedAnode });
    mOptionsRGB = mOptions->addMenu(QStringLiteral("RGB values display"));
    mOptionsRGB->setObjectName(QStringLiteral("mOptionsRGB"));
    mOptionsRGB->addActions({ mOptionsRGBDec, mOptionsRGBHex });
    mOptions->addAction(mOptionsNoBrightness);
    mOptions->addSeparator();
    mOptions->addActions({ mOptionsZoomIn, mOptionsZoomOut, mOptionsZoomActual });

    mHelp = mMenu->addMenu(QStringLiteral("Help"));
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

void TfZarnov::describeControls()
{
    // What a screen reader announces; the refresh keeps the switch and LED texts current.
    tbPot1->setAccessibleName(QStringLiteral("P1 (red)"));
    tbPot2->setAccessibleName(QStringLiteral("P2 (green)"));
    tbPot3->setAccessibleName(QStringLiteral("P3 (blue)"));
    edPot1->setAccessibleName(QStringLiteral("P1 position"));
    edPot2->setAccessibleName(QStringLiteral("P2 position"));
    edPot3->setAccessibleName(QStringLiteral("P3 position"));
    edRed->setAccessibleName(QStringLiteral("Red value"));
    edGreen->setAccessibleName(QStringLiteral("Green value"));
    edBlue->setAccessibleName(QStringLiteral("Blue value"));
    imSwitch->setAccessibleName(QStringLiteral("Switch S"));
    imSwitch->setAccessibleDescription(QStringLiteral("open"));
    shLed->setAccessibleName(QStringLiteral("RGB LED"));
    shLed->setAccessibleDescription(QStringLiteral("LED off"));
}

void TfZarnov::FormCreate()
{
    replaceFirst(laP1, QStringLiteral("1"), QStringLiteral("\u2081"));
    replaceFirst(laP2, QStringLiteral("2"), QStringLiteral("\u2082"));
    replaceFirst(laP3, QStringLiteral("3"), QStringLiteral("\u2083"));
    replaceFirst(laPot1, QStringLiteral("1"), QStringLiteral("\u2081"));
    replaceFirst(laPot2, QStringLiteral("2"), QStringLiteral("\u2082"));
    replaceFirst(laPot3, QStringLiteral("3"), QStringLiteral("\u2083"));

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
    QMainWindow::changeEvent(event);
}

QColor TfZarnov::formColor() const { return palette().color(QPalette::Window); }

void TfZarnov::setCaption(QLabel* label, const QString& caption)
{
    // The layout's label widths fit the design font; a wider system font must not clip the text.
    label->setText(caption);
    const int textWidth = label->fontMetrics().horizontalAdvance(caption);
    if (textWidth > label->width())
        label->resize(textWidth, label->height());
}

void TfZarnov::replaceFirst(QLabel* label, const QString& from, const QString& to)
{
    QString caption = label->text();
    const int at = caption.indexOf(from);
    if (at < 0)
        return;
    caption.replace(at, from.size(), to);
    setCaption(label, caption);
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
    ResetCircuit(LedType, QStringLiteral("off"));
    refreshLed();
}

void TfZarnov::mSimulationResetAllOnClick()
{
    ResetCircuit(LedType, QStringLiteral("on"));
    refreshLed();
}

void TfZarnov::mSimulationResetRedClick()
{
    ResetCircuit(LedType, QStringLiteral("red"));
    refreshLed();
}

void TfZarnov::mSimulationResetGreenClick()
{
    ResetCircuit(LedType, QStringLiteral("green"));
    refreshLed();
}

void TfZarnov::mSimulationResetBlueClick()
{
    ResetCircuit(LedType, QStringLiteral("blue"));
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
    refreshLed();
}

void TfZarnov::mOptionsRGBDecClick()
{
    mOptionsRGBDec->setChecked(true);
    mOptionsRGBHex->setChecked(false);
}

void TfZarnov::mOptionsRGBHexClick()
{
    mOptionsRGBDec->setChecked(false);
    mOptionsRGBHex->setChecked(true);
}

void TfZarnov::mOptionsNoBrightnessClick()
{
    mOptionsNoBrightness->setChecked(!mOptionsNoBrightness->isChecked());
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
    showMessage({ MessageKind::Information, QStringLiteral("About \"Zarnov\""), AboutText() });
}
