// SPDX-License-Identifier: MIT
#include "help.h"

#include "app/datafiles.h"
#include "app/designscale.h"
#include "app/language.h"
#include "app/messages.h"
#include "app/screenfit.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QTextOption>
#include <QTouchEvent>

#include <algorithm>
#include <cmath>

TfHelp* fHelp = nullptr;

namespace {

// The help text's lines fit the box at the design size. The box's frame and scroll bar keep
// their size at every zoom, so the room for the text changes faster than the box: the font
// follows that room, and never rounds up, lest the lines wrap.
QFont memoFont(int fixedWidth, const DesignScale& scale, Qt::LayoutDirection direction)
{
    QFont font = QFontDatabase::hasFamily(QStringLiteral("Consolas"))
        ? QFont(QStringLiteral("Consolas"))
        : QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // A typewriter's face is made for Latin letters: the joined letters of a right-to-left
    // script squeezed into its cells read badly. Those texts take a face made for their script
    // where one is installed, else the desktop's own, which draws it in proportion.
    if (direction == Qt::RightToLeft) {
        static const char* const arabicFaces[] = { "Noto Naskh Arabic UI", "Noto Sans Arabic UI",
            "Noto Naskh Arabic", "Noto Sans Arabic", "KacstOne" };
        font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        for (const char* face : arabicFaces) {
            if (QFontDatabase::hasFamily(QLatin1String(face))) {
                font = QFont(QLatin1String(face));
                break;
            }
        }
    }
    const int atDesignSize = qRound(17 * scale.density());
    const qreal roomAtDesignSize = qRound(980 * scale.density()) - fixedWidth;
    const qreal room = scale.dp(980) - fixedWidth;
    const qreal share = std::min(scale.zoom(), room / roomAtDesignSize);
    font.setPixelSize(std::max(1, int(std::floor(atDesignSize * share + 1e-6))));
    return font;
}

// A plain top-level widget is no window to a screen reader, which would not say its title.
QAccessibleInterface* helpWindowFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String("TfHelp") || !object || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

} // namespace

TfHelp::TfHelp(const DesignScale& scale, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_scale(scale)
{
    fHelp = this;
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(helpWindowFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setObjectName(QStringLiteral("fHelp"));
    retranslate();
    setUpTopLevel(this, false, QPoint(m_scale.dp(308), m_scale.dp(171)));
    // Only the circuit window keeps the program alive; closing it ends the program even while
    // this window is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    applyDesignScale();
    connect(&m_scale, &DesignScale::changed, this, &TfHelp::followScale);
}

TfHelp::~TfHelp()
{
    if (fHelp == this)
        fHelp = nullptr;
}

void TfHelp::FormCreate()
{
    m_read = true;
    m_text.clear();
    m_unread = true;
    showText();
    m_text = loadTextLines(helpFileName(currentLanguage())).join(QLatin1Char('\n'));
    m_unread = false;
    showText();
}

void TfHelp::readText()
{
    // Read and any error reported at start-up, not when the text is first shown.
    if (!m_read)
        guarded([this] { FormCreate(); });
}

void TfHelp::showText()
{
    if (!Memo1)
        return;
    Memo1->setPlainText(m_text);
    // An empty box must not look like a help with nothing to say; the reader hears it too.
    //: Shown in the empty help window, and said by a screen reader, when the help file could
    //: not be read; an error box has said why.
    const QString note = m_unread ? tr("The help file could not be read.") : QString();
    Memo1->setPlaceholderText(note);
    Memo1->setAccessibleDescription(note);
}

void TfHelp::setVisible(bool visible)
{
    if (visible)
        readText();
    if (visible && !Memo1)
        createControls();
    QWidget::setVisible(visible);
    // Each showing starts in the text, where the arrows read it; its caret stays where it was.
    if (visible)
        Memo1->setFocus(Qt::ActiveWindowFocusReason);
}

void TfHelp::createControls()
{
    btClose = new QPushButton(this);
    btClose->setObjectName(QStringLiteral("btClose"));
    // Return works it as well as Space, as on a dialog's button.
    btClose->setAutoDefault(true);
    connect(btClose, &QPushButton::clicked, this, [this] { guarded([this] { btCloseClick(); }); });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] { guarded([this] { btCloseClick(); }); });

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A tab stop, and Tab leaves it for Close rather than typing into a text that is read-only.
    Memo1->setFocusPolicy(Qt::StrongFocus);
    Memo1->setTabChangesFocus(true);
    // A caret, so that the arrow keys read the text line by line; the text opens with it.
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setTabOrder(Memo1, btClose);
    // A finger on a whiteboard scrolls the text, as on a phone, rather than select it.
    Memo1->viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    Memo1->viewport()->installEventFilter(this);
    // Sized and in its font before the text comes, which is then laid out once.
    layOutControls();
    showText();
    retranslate();
}

void TfHelp::retranslate()
{
    //: The window's title: the program's name.
    setWindowTitle(tr("Quorvel"));
    if (!Memo1)
        return;
    //: The help window's one button: it hides the window. The button widens for a longer word.
    btClose->setText(tr("Close"));
    placeCloseButton();
    //: What a screen reader calls the help window's text.
    Memo1->setAccessibleName(tr("Help text"));
    // Right to left every line is a right-to-left paragraph, also one that begins with a Latin
    // word or a number, and so it starts at the right edge.
    QTextOption option = Memo1->document()->defaultTextOption();
    option.setTextDirection(layoutDirection());
    option.setAlignment(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft));
    Memo1->document()->setDefaultTextOption(option);
    // The face follows the direction, which follows the language's script.
    layOutControls();
}

void TfHelp::placeCloseButton()
{
    // A longer word widens the button towards the text's middle: its outer edge stays under the
    // text's. Right to left, the button sits in the mirrored place, at the bottom left.
    QRect button = m_scale.rect(894, 510, 94, 31);
    const int needed = btClose->fontMetrics().horizontalAdvance(btClose->text())
        + 2 * btClose->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, btClose);
    if (needed > button.width())
        button.setLeft(button.right() + 1 - needed);
    btClose->setGeometry(QStyle::visualRect(layoutDirection(), rect(), button));
}

void TfHelp::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // The help text of the new language, read as at start-up, with its errors.
        guarded([this] { FormCreate(); });
    } else if (event->type() == QEvent::LayoutDirectionChange) {
        retranslate();
    }
    QWidget::changeEvent(event);
}

void TfHelp::followScale()
{
    applyDesignScale();
    if (const QScreen* screen = this->screen())
        keepWindowInside(this, screen->availableGeometry());
}

void TfHelp::applyDesignScale()
{
    QFont base = font();
    base.setPixelSize(m_scale.dp(18));
    setFont(base);
    resize(m_scale.dp(997), m_scale.dp(546));
    if (!Memo1)
        return;
    // The text wraps at a width that grows with its font, so its lines stay the same and the
    // first line shown can stay too.
    QScrollBar* scroll = Memo1->verticalScrollBar();
    const int top = scroll->value();
    layOutControls();
    scroll->setValue(top);
}

void TfHelp::layOutControls()
{
    placeCloseButton();
    Memo1->setGeometry(m_scale.rect(8, 10, 980, 490));
    const int fixedWidth = 2 * Memo1->frameWidth()
        + Memo1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Memo1)
        + 2 * qRound(Memo1->document()->documentMargin());
    Memo1->setFont(memoFont(fixedWidth, m_scale, layoutDirection()));
}

void TfHelp::btCloseClick() { close(); }

bool TfHelp::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (!Memo1 || watched != Memo1->viewport()
        || (type != QEvent::TouchBegin && type != QEvent::TouchUpdate && type != QEvent::TouchEnd))
        return QWidget::eventFilter(watched, event);
    // Taken here, a touch is not made into a mouse's press and drag, which would select: the
    // text follows the finger instead, a line for each line's height it moves.
    const auto* touch = static_cast<QTouchEvent*>(event);
    if (!touch->points().isEmpty()) {
        const qreal y = touch->points().constFirst().position().y();
        if (type == QEvent::TouchBegin) {
            m_touchRest = 0;
        } else {
            m_touchRest += m_touchY - y;
            const int line = std::max(1, Memo1->fontMetrics().lineSpacing());
            const int lines = int(m_touchRest / line);
            m_touchRest -= lines * line;
            QScrollBar* scroll = Memo1->verticalScrollBar();
            scroll->setValue(scroll->value() + lines);
        }
        m_touchY = y;
    }
    event->accept();
    return true;
}

void TfHelp::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    emit hidden();
}

QString helpFileName(const QString& language)
{
    // A language without a help file of its own reads the English one, and says nothing of it.
    for (const QString& suffix : languageFileSuffixes(language)) {
        const QString name = QStringLiteral("help.%1.txt").arg(suffix);
        if (QFileInfo::exists(name))
            return name;
    }
    return QStringLiteral("help.txt");
}

QString AboutText()
{
    //: The About box's first line.
    return TfHelp::tr("Electronics:")
        + QStringLiteral("\r\n")
        //: The About box's description. "RBG" is a slip of the original English text, kept
        //: there; write RGB.
        + TfHelp::tr("Simple simulation of a color mixing circuit with common anode or common "
                     "cathode RBG LED.")
        + QStringLiteral("\r\n\r\n")
        //: The About box's last line, after a blank one; keep "1.0".
        + TfHelp::tr("Version 1.0, a classroom simulator of colour mixing with an RGB LED.");
}
