// SPDX-License-Identifier: MIT
#include "circuitroutines.h"

#include "app/datafiles.h"
#include "circuit/circuitboard.h"
#include "circuit/circuitstate.h"
#include "circuit/narrator.h"
#include "circuit/picturewidget.h"
#include "circuit/rgbled.h"
#include "circuit/shapewidget.h"
#include "colour/leddisplay.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

namespace {

const QString AnodeWord = QStringLiteral("anode");

// A box lays its text out and repaints on every set, even of the same text; most slider steps
// leave two or all three levels as they were.
void setBoxText(QLineEdit* box, const QString& text)
{
    if (box->text() != text)
        box->setText(text);
}

// One of the colour model's formats in the language in use, filled in with its arguments.
QString translatedLedText(const char* format, const TLedDisplay& d, int levels)
{
    QString text = QCoreApplication::translate(LedDisplayContext, format);
    for (int i = 0; i < levels; ++i)
        text = text.arg(QString::fromStdString(d.Values[std::size_t(i)]));
    if (d.ColorName)
        text = text.arg(QCoreApplication::translate("Colour", d.ColorName->c_str()));
    return text;
}

} // namespace

QString ledLabelText(const TLedDisplay& d) { return translatedLedText(d.LabelFormat, d, 0); }

QString ledSpokenText(const TLedDisplay& d)
{
    return translatedLedText(d.SpokenFormat, d, d.Lit ? 3 : 0);
}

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

QString ledTypeCaption(const QString& ledType)
{
    //: The LED's caption on the board, under the LED: room for about 30 characters.
    return ledType == AnodeWord ? QCoreApplication::translate("TfZarnov", "Common anode RGB LED")
                                : QCoreApplication::translate("TfZarnov", "Common cathode RGB LED");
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
    fZarnov->m_board->placeSwitch(sw);
}

void DisplayLed(TSwitch sw, int p1, int p2, int p3)
{
    TfZarnov* w = fZarnov;
    // The circuit as this refresh shows it, built once and handed on.
    const CircuitState state { { p1, p2, p3 }, sw.Closed, w->LedType, w->displayOptions() };
    // The colour model decides what shows; this only applies it, in the display's order.
    const TLedDisplay d
        = LedDisplayFor(state.closed, state.pots[0], state.pots[1], state.pots[2], state.options);
    if (!d.Lit) {
        setBoxText(w->edRed, QString());
        setBoxText(w->edGreen, QString());
        setBoxText(w->edBlue, QString());
        w->shLed->setBrushColor(w->m_board->formColor());
        CircuitBoard::setAutoSizedText(w->laLedColor, ledLabelText(d));
        w->laLedColor->show();
    } else {
        w->laLedColor->hide();
        setBoxText(w->edRed, QString::fromStdString(d.Values[0]));
        setBoxText(w->edGreen, QString::fromStdString(d.Values[1]));
        setBoxText(w->edBlue, QString::fromStdString(d.Values[2]));
        w->shLed->setBrushColor(
            QColor(d.Color & 0xFF, (d.Color >> 8) & 0xFF, (d.Color >> 16) & 0xFF));
        w->shLed->setBrushStyle(toQtBrush(*d.Pattern));
        if (d.LabelVisible) {
            CircuitBoard::setAutoSizedText(w->laLedColor, ledLabelText(d));
            w->laLedColor->show();
        }
    }
    // Only once the display shows it is the new state told.
    w->m_narrator->displayShown(state, d);
}

void ShowSupplyPictures(const QString& ledType)
{
    TfZarnov* w = fZarnov;
    const QString pictureFile = ledType == AnodeWord ? QStringLiteral("power_supply2.jpg")
                                                     : QStringLiteral("power_supply.jpg");
    // Read and decoded once, at the size shown, for the three stages alike.
    const QImage picture = loadPicture(pictureFile, w->imPowerSupply1->pixelSize());
    w->imPowerSupply1->setImage(picture);
    w->imPowerSupply2->setImage(picture);
    w->imPowerSupply3->setImage(picture);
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

    ShowLedTypeBoard(ledType, [&ledType] { ShowSupplyPictures(ledType); });
}

void ShowLedTypeBoard(const QString& ledType, const std::function<void()>& showPictures)
{
    TfZarnov* w = fZarnov;
    const bool anode = ledType == AnodeWord;
    CircuitBoard::setCaption(w->laLed, ledTypeCaption(ledType));
    CircuitBoard::setCaption(w->laVoltage1, anode ? QStringLiteral("GND") : QStringLiteral("+5V"));
    CircuitBoard::setCaption(w->laVoltage2, anode ? QStringLiteral("+5V") : QStringLiteral("GND"));
    // A file that fails throws here and leaves the remaining steps undone.
    showPictures();
    // The transistors' type is a part name, the same in every language.
    const QString transistor = anode ? QStringLiteral("8550") : QStringLiteral("8050");
    for (QLabel* label : { w->laT1, w->laT2, w->laT3 })
        CircuitBoard::setCaption(label, transistor);
}
