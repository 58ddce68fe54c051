// SPDX-License-Identifier: MIT
// The circuit window: the schematic of the colour-mixing circuit, its menu, the three pots, the
// switch S and the LED, and the routines that run the simulation on it.
#pragma once

#include "colour/colourmodel.h"
#include "colour/leddisplay.h"

#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QString>

#include <vector>

class Announcer;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QSlider;
class QStyle;
class PictureWidget;
class ShapeWidget;
struct TLedDisplay;

struct TSwitch {
    ShapeWidget* ShapeH = nullptr;
    ShapeWidget* ShapeV = nullptr;
    PictureWidget* Image = nullptr;
    int TopH = 0;
    int TopV = 0;
    int TopImage = 0;
    int Drop = 0;
    bool Closed = false;
};

class TfZarnov : public QMainWindow {
    Q_OBJECT

public:
    explicit TfZarnov(QWidget* parent = nullptr);
    ~TfZarnov() override;

    TSwitch Switch;
    QString LedType;

    // Controls the circuit routines and the tests reach by name.
    QAction* mSimulationResetAllOff = nullptr;
    QAction* mSimulationResetAllOn = nullptr;
    QAction* mSimulationResetRed = nullptr;
    QAction* mSimulationResetGreen = nullptr;
    QAction* mSimulationResetBlue = nullptr;
    QAction* mSimulationCopyPicture = nullptr;
    QAction* mSimulationExit = nullptr;
    QAction* mOptionsLedCathode = nullptr;
    QAction* mOptionsLedAnode = nullptr;
    QAction* mOptionsRGBDec = nullptr;
    QAction* mOptionsRGBHex = nullptr;
    QAction* mOptionsNoBrightness = nullptr;
    QAction* mOptionsZoomIn = nullptr;
    QAction* mOptionsZoomOut = nullptr;
    QAction* mOptionsZoomActual = nullptr;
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
    void mSimulationCopyPictureClick();
    void mSimulationExitClick();
    void mOptionsLedCathodeClick();
    void mOptionsLedAnodeClick();
    void mOptionsRGBDecClick();
    void mOptionsRGBHexClick();
    void mOptionsNoBrightnessClick();
    void mOptionsZoomInClick();
    void mOptionsZoomOutClick();
    void mOptionsZoomActualClick();
    void mHelpHelpClick();
    void mHelpAboutClick();

    // Redraws the display from the switch and the three pots: every handler ends here.
    void refreshLed();

    // Tells a screen reader what the last refresh changed: what the command that ran it did, the
    // switch, then the LED. A refresh with no command that changes neither says nothing.
    void announceCircuit(bool closed, const QString& led);
    // Says the switch and the LED as the display shows them now, changing nothing.
    void sayLed();
    // The display options the last refresh showed, so that new words for the same display (a
    // language switch) keep its number format until the next refresh.
    void rememberDisplayOptions(const TDisplayOptions& options) { m_shownOptions = options; }
    // Puts the keyboard focus on a pot and makes the reader say which one and where it stands.
    void focusPot(QSlider* pot);
    // Opens the menu bar on its first menu, for the keyboard.
    void openMenuBar();

    // At start: shrinks the design scale where the window would not fit the area at the size it
    // has now, never below the readable floor, and places the windows inside the area. The zoom
    // it leaves is the one "Actual size" returns to.
    void fitScreen(const QRect& available);
    // The zoom to build the window at for an area, before there is a window to measure.
    static qreal guessStartZoom(const QRect& available);
    // The whole window, the help window and the boxes at a new zoom, the circuit as it was.
    void zoomTo(qreal zoom);
    qreal startZoom() const { return m_startZoom; }
    // The zoom range the window's screen allows now.
    qreal lowestZoom() const;
    qreal highestZoom() const;
    // The board as it stands, `ratio` device pixels to a logical pixel, on white.
    QImage circuitPicture(qreal ratio) const;

    // The LED's fill while the switch is open: the window's own background colour.
    QColor formColor() const;
    // Sets a label's text and fits its width to it, as an auto-sized label does.
    static void setAutoSizedText(QLabel* label, const QString& text);
    // Sets a label's caption, widening the label where the font needs more than its layout width.
    static void setCaption(QLabel* label, const QString& caption);
    // The same with the caption's width in the label's font already known.
    static void setCaption(QLabel* label, const QString& caption, int textWidth);
    // The texts that depend on the circuit's state, in the language in use.
    static QString switchStateText(bool closed);
    static QString ledTypeCaption(const QString& ledType);

protected:
    void changeEvent(QEvent* event) override;

private:
    void switchLedType(const QString& ledType);
    // A preset from its menu item: the pots it moved are told with the LED that follows.
    void runPreset(QAction* item, const QString& preset);
    // What a command did, said with the LED's state by the refresh that ends the command.
    void tellPreset(const QString& caption, const int (&before)[3]);
    // Says a message now, after anything still waiting: for what the display does not show.
    void tell(const QString& text);
    // The descriptions of the switch and the pots: the circuit as the display shows it.
    void describeCircuit();
    void potMoved(QSlider* pot, int value);
    // A pot's name and position, as a message.
    QString potWords(const QSlider* pot) const;
    // Whether the control with the focus has the circuit in the description a reader says.
    bool focusSaysCircuit() const;
    // The switch's state and the LED's, as one message.
    QString circuitWords(bool closed, const QString& led) const;
    void createActions();
    void createMenus();
    // Sets every text of the window that does not follow from the circuit's state.
    void retranslate();
    // The language menu and what a change of the language in use redoes; defined with the
    // language code.
    void createLanguageMenu();
    void chooseLanguage(const QString& code);
    void languageChanged();

    QAction* createMenuItem(const char* name, void (TfZarnov::*handler)(), bool checkable = false,
        bool checked = false);
    // Builds the board from its table, placed and named but without texts; defined beside the
    // table, as is the next one.
    void createControls();
    // The board's fonts and texts: the first step that needs the system's font list.
    void setControlTexts();
    void connectControls();
    // The keys of the circuit window and the order of Tab; defined with the keyboard code.
    void createKeys();
    // Every board control at its table place and font for the current design scale, with the
    // texts it shows now; defined beside the table.
    void layOutControls();
    void setControlFonts();
    // Everything sized by the design scale, again after the scale changed.
    void applyDesignScale();
    void zoomMenus();
    QSize designWindowSize() const;
    void updateZoomActions();
    void menusClosed();
    void menuOpened(QMenu* menu);

    QWidget* m_board = nullptr;
    std::vector<QWidget*> m_boardControls; // in the board table's order
    QMenu* mSimulation = nullptr;
    QMenu* mOptions = nullptr;
    QMenu* mOptionsLed = nullptr;
    QMenu* mOptionsRGB = nullptr;
    QMenu* mOptionsLanguage = nullptr;
    QMenu* mHelp = nullptr;

    Announcer* m_announcer = nullptr;
    bool m_shownClosed = false;
    QString m_shownLed;
    TDisplayOptions m_shownOptions;
    bool m_switchNews = false;
    QString m_commandNews;
    QString m_potNews;
    int m_readerValue = -1; // the last pot value the reader said
    QPointer<QWidget> m_focusBeforeMenus;
    bool m_menusFromKey = false;
    bool m_menuSwitch = false; // a menu of the bar has just closed
    qreal m_startZoom = 1;
    QStyle* m_potStyle = nullptr;
};

extern TfZarnov* fZarnov;

// The colour model's LED patterns as Qt paints them.
Qt::BrushStyle toQtBrush(TBrushStyle style);

void OperateSwitch(TSwitch& sw, const QString& action);
// Puts the switch's parts where its state has them, at the current design scale.
void PlaceSwitch(const TSwitch& sw);
void DisplayLed(TSwitch sw, int p1, int p2, int p3);
// The colour model's texts of the display in the language in use.
QString ledLabelText(const TLedDisplay& d);
QString ledSpokenText(const TLedDisplay& d);
void ResetCircuit(const QString& ledType, const QString& preset);
// The driver stages' picture of the LED type, read from its file at the size the stages have.
void ShowSupplyPictures(const QString& ledType);
