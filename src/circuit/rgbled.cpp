// SPDX-License-Identifier: MIT
#include "rgbled.h"

#include "app/datafiles.h"
#include "app/designpixels.h"
#include "app/messages.h"
#include "circuit/picturewidget.h"
#include "circuit/shapewidget.h"
#include "colour/colourmodel.h"
#include "help/help.h"

#include <QAction>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QSlider>

TfZarnov* fZarnov = nullptr;

namespace {

const QString CathodeWord = QStringLiteral("cathode");
const QString AnodeWord = QStringLiteral("anode");

QFont fontOfHeight(const QFont& base, int designHeight, bool bold = false)
{
    QFont font = base;
    font.setPixelSize(dp(designHeight));
    font.setBold(bold);
    return font;
}

// The layout's label widths fit the design font; a wider system font must not clip the text.
void setCaption(QLabel* label, const QString& caption)
{
    label->setText(caption);
    const int textWidth = label->fontMetrics().horizontalAdvance(caption);
    if (textWidth > label->width())
        label->resize(textWidth, label->height());
}

void replaceFirst(QLabel* label, const QString& from, const QString& to)
{
    QString caption = label->text();
    const int at = caption.indexOf(from);
    if (at < 0)
        return;
    caption.replace(at, from.size(), to);
    setCaption(label, caption);
}

// Several controls show the same layout picture; decode each one once.
QImage layoutImage(const QString& resource)
{
    static QHash<QString, QImage> images;
    auto it = images.find(resource);
    if (it == images.end())
        it = images.insert(resource, QImage(resource));
    return *it;
}

// Every new description is announced to a screen reader; repeat none while a slider moves
// through one colour.
void setSpokenState(QWidget* widget, const QString& text)
{
    if (widget->accessibleDescription() != text)
        widget->setAccessibleDescription(text);
}

} // namespace

Qt::BrushStyle toQtBrush(TBrushStyle style)
{
    switch (style) {
    case bsBDiagonal:
        return Qt::BDiagPattern;
    case bsDiagCross:
        return Qt::DiagCrossPattern;
    case bsSolid:
        break;
    }
    return Qt::SolidPattern;
}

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
    createControls();

    move(dp(259), dp(58));
    resize(dp(1212), dp(815) + menuBar()->sizeHint().height());

    guarded([this] { FormCreate(); });
}

TfZarnov::~TfZarnov()
{
    if (fZarnov == this)
        fZarnov = nullptr;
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

    mHelpHelp = createMenuItem("mHelpHelp", QStringLiteral("Help"), &TfZarnov::mHelpHelpClick);
    mHelpAbout = createMenuItem("mHelpAbout", QStringLiteral("About"), &TfZarnov::mHelpAboutClick);

    // The keys a desktop user expects; the captions stay as they are.
    // Some platforms bind no key to quitting; Ctrl+Q is what users of the others expect there.
    const QList<QKeySequence> quitKeys = QKeySequence::keyBindings(QKeySequence::Quit);
    mSimulationExit->setShortcuts(
        quitKeys.isEmpty() ? QList<QKeySequence> { QKeySequence(Qt::CTRL | Qt::Key_Q) } : quitKeys);
    mHelpHelp->setShortcut(QKeySequence::HelpContents);
}

void TfZarnov::createMenus()
{
    QMenuBar* mMenu = menuBar();
    mMenu->setObjectName(QStringLiteral("mMenu"));

    mSimulation = mMenu->addMenu(QStringLiteral("Simulation"));
    mSimulation->setObjectName(QStringLiteral("mSimulation"));
    mSimulation->addActions({ mSimulationResetAllOff, mSimulationResetAllOn, mSimulationResetRed,
        mSimulationResetGreen, mSimulationResetBlue, mSimulationExit });

    mOptions = mMenu->addMenu(QStringLiteral("Options"));
    mOptions->setObjectName(QStringLiteral("mOptions"));
    mOptionsLed = mOptions->addMenu(QStringLiteral("RGB LED type"));
    mOptionsLed->setObjectName(QStringLiteral("mOptionsLed"));
    mOptionsLed->addActions({ mOptionsLedCathode, mOptionsLedAnode });
    mOptionsRGB = mOptions->addMenu(QStringLiteral("RGB values display"));
    mOptionsRGB->setObjectName(QStringLiteral("mOptionsRGB"));
    mOptionsRGB->addActions({ mOptionsRGBDec, mOptionsRGBHex });
    mOptions->addAction(mOptionsNoBrightness);

    mHelp = mMenu->addMenu(QStringLiteral("Help"));
    mHelp->setObjectName(QStringLiteral("mHelp"));
    mHelp->addActions({ mHelpHelp, mHelpAbout });
}

QLabel* TfZarnov::createLabel(const char* name, int left, int top, int width, int height,
    const QString& caption, int fontHeight, bool bold)
{
    auto* label = new QLabel(m_board);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(dpRect(left, top, width, height));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    if (fontHeight != 18 || bold)
        label->setFont(fontOfHeight(m_board->font(), fontHeight, bold));
    setCaption(label, caption);
    return label;
}

ShapeWidget* TfZarnov::createWire(const char* name, int left, int top, int width, int height)
{
    auto* wire = new ShapeWidget(ShapeWidget::Kind::Rectangle, m_board);
    wire->setObjectName(QLatin1String(name));
    wire->setGeometry(dpRect(left, top, width, height));
    wire->setBrushColor(Qt::black);
    return wire;
}

ShapeWidget* TfZarnov::createDot(const char* name, int left, int top)
{
    auto* dot = new ShapeWidget(ShapeWidget::Kind::Circle, m_board);
    dot->setObjectName(QLatin1String(name));
    dot->setGeometry(dpRect(left, top, 15, 15));
    dot->setBrushColor(Qt::black);
    return dot;
}

PictureWidget* TfZarnov::createPicture(
    const char* name, int left, int top, int width, int height, const QString& resource)
{
    auto* picture = new PictureWidget(m_board);
    picture->setObjectName(QLatin1String(name));
    picture->setGeometry(dpRect(left, top, width, height));
    if (!resource.isEmpty())
        picture->setImage(layoutImage(resource));
    return picture;
}

QSlider* TfZarnov::createPot(const char* name, int top, void (TfZarnov::*handler)())
{
    auto* slider = new QSlider(Qt::Horizontal, m_board);
    slider->setObjectName(QLatin1String(name));
    slider->setGeometry(dpRect(40, top, 1000, 31));
    slider->setRange(PotMin, PotMax);
    slider->setSingleStep(10);
    slider->setPageStep(100);
    slider->setValue(0);
    // Reachable by mouse and, once clicked, by the keys; never by Tab.
    slider->setFocusPolicy(Qt::ClickFocus);
    // valueChanged fires for a user's move and for a new position set from code alike, and not
    // at all when the position stays the same.
    connect(slider, &QSlider::valueChanged, this,
        [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    return slider;
}

QLineEdit* TfZarnov::createValueBox(const char* name, int left, int top, const QString& text)
{
    auto* box = new QLineEdit(text, m_board);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(dpRect(left, top, 65, 33));
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setFocusPolicy(Qt::ClickFocus);
    return box;
}

void TfZarnov::createControls()
{
    m_board = new QWidget(this);
    m_board->setObjectName(QStringLiteral("board"));
    m_board->setFont(fontOfHeight(font(), 18));
    setCentralWidget(m_board);

    // Created in stacking order: each control paints over the ones made before it.
    auto* Shape22 = new ShapeWidget(ShapeWidget::Kind::Rectangle, m_board);
    Shape22->setObjectName(QStringLiteral("Shape22"));
    Shape22->setGeometry(dpRect(10, 56, 1192, 600));
    Shape22->setBrushColor(Qt::white);

    createLabel("StaticText1", 10, 10, 486, 29,
        QStringLiteral("Electronics simulation: Simple Quorvel."), 20, true);
    createWire("Shape1", 25, 229, 4, 415);
    createWire("Shape2", 270, 72, 868, 4);
    imPowerSupply1 = createPicture(
        "imPowerSupply1", 80, 110, 217, 162, QStringLiteral(":/driver_cathode.png"));
    createWire("Shape3", 25, 229, 55, 4);
    createWire("Shape4", 270, 72, 4, 40);
    imPowerSupply2 = createPicture(
        "imPowerSupply2", 455, 110, 217, 162, QStringLiteral(":/driver_cathode.png"));
    createWire("Shape5", 400, 229, 55, 4);
    createWire("Shape6", 645, 72, 4, 40);
    imPowerSupply3 = createPicture(
        "imPowerSupply3", 830, 110, 217, 162, QStringLiteral(":/driver_cathode.png"));
    createWire("Shape7", 775, 229, 55, 4);
    createWire("Shape8", 1020, 72, 4, 40);
    createWire("Shape9", 25, 290, 752, 4);
    createWire("Shape10", 400, 229, 4, 64);
    createWire("Shape11", 775, 229, 4, 64);
    createDot("Shape12", 20, 284);
    createDot("Shape13", 395, 284);
    createDot("Shape14", 639, 66);
    createDot("Shape15", 1014, 66);
    createWire("Shape16", 270, 270, 4, 44);
    createWire("Shape17", 645, 270, 4, 44);
    createWire("Shape18", 1020, 270, 4, 44);
    createPicture("Image7", 255, 314, 35, 77, QStringLiteral(":/resistor_220.png"));
    createPicture("Image8", 630, 314, 35, 77, QStringLiteral(":/resistor_220.png"));
    createPicture("Image9", 1005, 314, 35, 77, QStringLiteral(":/resistor_220.png"));
    createPicture("Image11", 598, 452, 101, 123, QStringLiteral(":/rgb_led.png"));
    createWire("Shape23", 645, 389, 4, 78);
    createWire("Shape29", 645, 560, 4, 84);
    createWire("Shape19", 270, 389, 4, 24);
    createWire("Shape20", 1020, 389, 4, 24);
    createWire("Shape24", 626, 413, 4, 58);
    createWire("Shape28", 664, 413, 4, 58);
    createWire("Shape30", 270, 413, 356, 4);
    createWire("Shape40", 664, 413, 359, 4);
    createWire("Shape21", 25, 640, 1033, 4);
    laVoltage1 = createLabel("laVoltage1", 1146, 61, 33, 23, QStringLiteral("+5V"), 17, true);
    laVoltage2 = createLabel("laVoltage2", 1146, 630, 38, 23, QStringLiteral("GND"), 17, true);

    shSwitchH = createWire("shSwitchH", 1054, 616, 40, 10);
    shSwitchV = createWire("shSwitchV", 1069, 600, 10, 20);
    createWire("Shape32", 1088, 640, 50, 4);
    createDot("Shape41", 1056, 634);
    createDot("Shape42", 1081, 634);
    imSwitch = createPicture("imSwitch", 1050, 596, 48, 34, QString());
    imSwitch->setClickable(true);
    connect(
        imSwitch, &PictureWidget::clicked, this, [this] { guarded([this] { imSwitchClick(); }); });

    shLed = new ShapeWidget(ShapeWidget::Kind::Circle, m_board);
    shLed->setObjectName(QStringLiteral("shLed"));
    shLed->setGeometry(dpRect(625, 489, 50, 50));
    shLed->setBrushColor(formColor());

    tbPot1 = createPot("tbPot1", 672, &TfZarnov::tbPot1Change);
    tbPot2 = createPot("tbPot2", 724, &TfZarnov::tbPot2Change);
    tbPot3 = createPot("tbPot3", 776, &TfZarnov::tbPot3Change);
    laPot1 = createLabel("laPot1", 10, 676, 20, 25, QStringLiteral("P1"));
    laPot2 = createLabel("laPot2", 10, 728, 20, 25, QStringLiteral("P2"));
    laPot3 = createLabel("laPot3", 10, 780, 20, 25, QStringLiteral("P3"));
    edPot1 = createValueBox("edPot1", 1048, 672, QStringLiteral("0"));
    edPot2 = createValueBox("edPot2", 1048, 724, QStringLiteral("0"));
    edPot3 = createValueBox("edPot3", 1048, 776, QStringLiteral("0"));
    edRed = createValueBox("edRed", 1137, 672, QString());
    edGreen = createValueBox("edGreen", 1137, 724, QString());
    edBlue = createValueBox("edBlue", 1137, 776, QString());

    createLabel("Label3", 211, 89, 38, 25, QStringLiteral("1 kΩ"));
    createLabel("Label4", 586, 89, 38, 25, QStringLiteral("1 kΩ"));
    createLabel("Label5", 960, 89, 38, 25, QStringLiteral("1 kΩ"));
    createLabel("Label6", 290, 338, 49, 25, QStringLiteral("220 Ω"));
    createLabel("Label7", 665, 338, 49, 25, QStringLiteral("220 Ω"));
    createLabel("Label8", 955, 338, 49, 25, QStringLiteral("220 Ω"));
    laT3 = createLabel("laT3", 1032, 260, 40, 25, QStringLiteral("8050"));
    laT2 = createLabel("laT2", 656, 260, 40, 25, QStringLiteral("8050"));
    laT1 = createLabel("laT1", 282, 260, 40, 25, QStringLiteral("8050"));
    laP1 = createLabel("laP1", 102, 184, 20, 25, QStringLiteral("P1"));
    laP2 = createLabel("laP2", 477, 184, 20, 25, QStringLiteral("P2"));
    laP3 = createLabel("laP3", 852, 184, 20, 25, QStringLiteral("P3"));
    createLabel("Label12", 110, 242, 48, 25, QStringLiteral("10 kΩ"));
    createLabel("Label13", 485, 242, 48, 25, QStringLiteral("10 kΩ"));
    createLabel("Label14", 861, 242, 48, 25, QStringLiteral("10 kΩ"));
    createLabel("Label15", 1104, 601, 10, 25, QStringLiteral("S"));
    laLed = createLabel("laLed", 656, 561, 217, 25, QStringLiteral("Common cathode RGB LED"));

    laLedColor = createLabel("laLedColor", 700, 501, 85, 25, QString());
    laLedColor->setAutoFillBackground(true);
    QPalette ledColorPalette = laLedColor->palette();
    ledColorPalette.setColor(QPalette::Window, Qt::black);
    ledColorPalette.setColor(QPalette::WindowText, Qt::white);
    laLedColor->setPalette(ledColorPalette);
    setAutoSizedText(laLedColor, QStringLiteral(" LED is off "));

    // The junction dots come last so that they cover the wires and pictures they join.
    createDot("Shape45", 544, 224);
    createDot("Shape43", 920, 224);
    createDot("Shape44", 168, 224);
    createDot("Shape31", 87, 224);
    createDot("Shape25", 264, 119);
    createDot("Shape33", 462, 224);
    createDot("Shape26", 639, 119);
    createDot("Shape34", 837, 224);
    createDot("Shape27", 1014, 119);
    createDot("Shape46", 639, 634);

    describeControls();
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
    shLed->setAccessibleDescription(QStringLiteral("off"));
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
    Switch.TopH = 616;
    Switch.TopV = 600;
    Switch.TopImage = 596;
    Switch.Drop = 9;
    Switch.Closed = false;

    LedType = CathodeWord;
}

QColor TfZarnov::formColor() const { return palette().color(QPalette::Window); }

void TfZarnov::setAutoSizedText(QLabel* label, const QString& text)
{
    label->setText(text);
    label->resize(label->fontMetrics().horizontalAdvance(text), label->height());
}

void TfZarnov::tbPot1Change()
{
    edPot1->setText(QString::number(tbPot1->value()));
    DisplayLed(Switch, tbPot1->value(), tbPot2->value(), tbPot3->value());
}

void TfZarnov::tbPot2Change()
{
    edPot2->setText(QString::number(tbPot2->value()));
    DisplayLed(Switch, tbPot1->value(), tbPot2->value(), tbPot3->value());
}

void TfZarnov::tbPot3Change()
{
    edPot3->setText(QString::number(tbPot3->value()));
    DisplayLed(Switch, tbPot1->value(), tbPot2->value(), tbPot3->value());
}

void TfZarnov::imSwitchClick()
{
    OperateSwitch(Switch, QStringLiteral("switch"));
    DisplayLed(Switch, tbPot1->value(), tbPot2->value(), tbPot3->value());
}

void TfZarnov::mSimulationResetAllOffClick()
{
    ResetCircuit(LedType, QStringLiteral("off"));
    DisplayLed(Switch, tbPot1->value(), tbPot2->value(), tbPot3->value());
}

void TfZarnov::mSimulationResetAllOnClick()
{
    ResetCircuit(LedType, QStringLiteral("on"));
    DisplayLed(Switch, tbPot1->value(), tbPot2->value(), tbPot3->value());
}

void TfZarnov::mSimulationResetRedClick()
{
    ResetCircuit(LedType, QStringLiteral("red"));
    DisplayLed(Switch, tbPot1->value(), tbPot2->value(), tbPot3->value());
}

void TfZarnov::mSimulationResetGreenClick()
{
    ResetCircuit(LedType, QStringLiteral("green"));
    DisplayLed(Switch, tbPot1->value(), tbPot2->value(), tbPot3->value());
}

void TfZarnov::mSimulationResetBlueClick()
{
    ResetCircuit(LedType, QStringLiteral("blue"));
    DisplayLed(Switch, tbPot1->value(), tbPot2->value(), tbPot3->value());
}

void TfZarnov::mSimulationExitClick() { close(); }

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
        DisplayLed(Switch, tbPot1->value(), tbPot2->value(), tbPot3->value());
        throw;
    }
    DisplayLed(Switch, tbPot1->value(), tbPot2->value(), tbPot3->value());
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

void OperateSwitch(TSwitch& sw, const QString& action)
{
    fZarnov->laLedColor->hide();
    if (action == QLatin1String("on"))
        sw.Closed = true;
    else if (action == QLatin1String("off"))
        sw.Closed = false;
    else
        sw.Closed = !sw.Closed;
    const int drop = sw.Closed ? sw.Drop : 0;
    sw.ShapeH->move(sw.ShapeH->x(), dp(sw.TopH + drop));
    sw.ShapeV->move(sw.ShapeV->x(), dp(sw.TopV + drop));
    sw.Image->move(sw.Image->x(), dp(sw.TopImage + drop));
}

void DisplayLed(TSwitch sw, int p1, int p2, int p3)
{
    TfZarnov* w = fZarnov;
    setSpokenState(w->imSwitch, sw.Closed ? QStringLiteral("closed") : QStringLiteral("open"));
    if (!sw.Closed) {
        setSpokenState(w->shLed, QStringLiteral("off"));
        w->edRed->clear();
        w->edGreen->clear();
        w->edBlue->clear();
        w->shLed->setBrushColor(w->formColor());
        TfZarnov::setAutoSizedText(w->laLedColor, QStringLiteral(" LED is off "));
        w->laLedColor->show();
        return;
    }

    w->laLedColor->hide();
    const TRGB rgb = PotsToRGB(p1, p2, p3);
    if (w->mOptionsRGBDec->isChecked()) {
        w->edRed->setText(QString::number(rgb.Level[0]));
        w->edGreen->setText(QString::number(rgb.Level[1]));
        w->edBlue->setText(QString::number(rgb.Level[2]));
    } else {
        w->edRed->setText(QString::fromStdString(rgb.Hex[0]));
        w->edGreen->setText(QString::fromStdString(rgb.Hex[1]));
        w->edBlue->setText(QString::fromStdString(rgb.Hex[2]));
    }
    w->shLed->setBrushColor(
        QColor(rgb.Color & 0xFF, (rgb.Color >> 8) & 0xFF, (rgb.Color >> 16) & 0xFF));
    w->shLed->setBrushStyle(
        toQtBrush(BrightnessPattern(p1, p2, p3, w->mOptionsNoBrightness->isChecked())));
    const auto name = FindColorName(rgb);
    QString spoken = QStringLiteral("red %1, green %2, blue %3")
                         .arg(rgb.Level[0])
                         .arg(rgb.Level[1])
                         .arg(rgb.Level[2]);
    if (name)
        spoken += QStringLiteral(": ") + QString::fromStdString(*name);
    setSpokenState(w->shLed, spoken);
    if (name) {
        TfZarnov::setAutoSizedText(
            w->laLedColor, QStringLiteral(" LED color = %1 ").arg(QString::fromStdString(*name)));
        w->laLedColor->show();
    }
}

void ResetCircuit(const QString& ledType, const QString& preset)
{
    TfZarnov* w = fZarnov;
    struct Preset {
        const char* word;
        int p1, p2, p3;
    };
    static constexpr Preset presets[] = {
        { "off", 0, 0, 0 },
        { "on", PotMax, PotMax, PotMax },
        { "red", PotMax, 0, 0 },
        { "green", 0, PotMax, 0 },
        { "blue", 0, 0, PotMax },
    };
    for (const Preset& p : presets) {
        if (preset == QLatin1String(p.word)) {
            // Each set that moves a slider runs its change handler right here.
            w->tbPot1->setValue(p.p1);
            w->tbPot2->setValue(p.p2);
            w->tbPot3->setValue(p.p3);
            break;
        }
    }

    const bool anode = ledType == AnodeWord;
    setCaption(w->laLed,
        anode ? QStringLiteral("Common anode RGB LED") : QStringLiteral("Common cathode RGB LED"));
    setCaption(w->laVoltage1, anode ? QStringLiteral("GND") : QStringLiteral("+5V"));
    setCaption(w->laVoltage2, anode ? QStringLiteral("+5V") : QStringLiteral("GND"));
    const QString pictureFile
        = anode ? QStringLiteral("power_supply2.jpg") : QStringLiteral("power_supply.jpg");
    // A file that fails throws here and leaves the remaining steps undone.
    w->imPowerSupply1->setImage(loadPicture(pictureFile));
    w->imPowerSupply2->setImage(loadPicture(pictureFile));
    w->imPowerSupply3->setImage(loadPicture(pictureFile));
    const QString oldType = anode ? QStringLiteral("8050") : QStringLiteral("8550");
    const QString newType = anode ? QStringLiteral("8550") : QStringLiteral("8050");
    replaceFirst(w->laT1, oldType, newType);
    replaceFirst(w->laT2, oldType, newType);
    replaceFirst(w->laT3, oldType, newType);
}
