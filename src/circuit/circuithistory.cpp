// SPDX-License-Identifier: MIT
#include "circuithistory.h"

#include "app/messages.h"
#include "circuit/narrator.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QSlider>
#include <QUndoStack>

#include <utility>

namespace {

// The pots' names, as Undo names their moves.
const char* const PotNames[] = { QT_TRANSLATE_NOOP("TfZarnov", "P1 (red)"),
    QT_TRANSLATE_NOOP("TfZarnov", "P2 (green)"), QT_TRANSLATE_NOOP("TfZarnov", "P3 (blue)") };

QString stepName(const char* name) { return QCoreApplication::translate("TfZarnov", name); }

// One step: the state before and after it. The command has run when the step is made, so the
// stack's first redo, which comes with the push, does nothing.
class CircuitStep : public QUndoCommand {
public:
    CircuitStep(CircuitHistory& history, const char* name, CircuitHistory::State before,
        CircuitHistory::State after, int pot = -1, int potMove = 0)
        : m_history(history)
        , m_name(name)
        , m_before(std::move(before))
        , m_after(std::move(after))
        , m_pot(pot)
        , m_potMove(potMove)
    {
    }

    const char* name() const { return m_name; }

    void undo() override { m_history.restore(m_before, m_name, false); }
    void redo() override
    {
        if (std::exchange(m_pushed, false))
            return;
        m_history.restore(m_after, m_name, true);
    }
    // The moves of one pot in one drag or run of keys are one step.
    int id() const override { return m_pot; }
    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* next = static_cast<const CircuitStep*>(other);
        if (next->m_potMove != m_potMove)
            return false;
        m_after = next->m_after;
        // Back where it started: no step at all.
        setObsolete(m_after.circuit == m_before.circuit);
        return true;
    }

private:
    CircuitHistory& m_history;
    const char* m_name;
    CircuitHistory::State m_before;
    CircuitHistory::State m_after;
    int m_pot;
    int m_potMove;
    bool m_pushed = true;
};

} // namespace

CircuitHistory::CircuitHistory(
    Circuit& circuit, Narrator& narrator, const Controls& controls, QObject* parent)
    : QObject(parent)
    , m_circuit(circuit)
    , m_narrator(narrator)
    , m_stack(new QUndoStack(this))
    , m_undoItem(controls.undoItem)
    , m_redoItem(controls.redoItem)
    , m_state(circuit.circuitState())
{
    setObjectName(QStringLiteral("circuitHistory"));
    Q_ASSERT(m_undoItem && m_redoItem);
    m_stack->setUndoLimit(Limit);
    connect(m_stack, &QUndoStack::indexChanged, this, &CircuitHistory::updateItems);
    for (std::size_t i = 0; i < controls.pots.size(); ++i) {
        connect(controls.pots[i], &QSlider::valueChanged, this, [this, i] { potMoved(i); });
        controls.pots[i]->installEventFilter(this);
    }
    updateItems();
}

CircuitHistory::~CircuitHistory() = default;

int CircuitHistory::count() const { return m_stack->count(); }

int CircuitHistory::index() const { return m_stack->index(); }

void CircuitHistory::record(const char* name, const std::function<void()>& command)
{
    endPotMove();
    const State before { m_state, capture().pictures };
    m_busy = true;
    guarded(command);
    m_busy = false;
    State after = capture();
    m_state = after.circuit;
    if (after.circuit != before.circuit)
        m_stack->push(new CircuitStep(*this, name, before, std::move(after)));
}

void CircuitHistory::potMoved(std::size_t pot)
{
    if (m_busy)
        return;
    State after = capture();
    State before { std::exchange(m_state, after.circuit), after.pictures };
    m_stack->push(new CircuitStep(
        *this, PotNames[pot], std::move(before), std::move(after), int(pot), m_potMove));
}

bool CircuitHistory::eventFilter(QObject* watched, QEvent* event)
{
    // A press starts a move of its own and its release ends it, with the mouse or a finger
    // alike (Qt makes a finger's touch a mouse's press for the slider); keys and the wheel go
    // on moving the same pot until the focus leaves it.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::FocusOut:
        endPotMove();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void CircuitHistory::undo()
{
    if (!m_stack->canUndo())
        return;
    endPotMove();
    m_stack->undo();
    rethrowFailure();
}

void CircuitHistory::redo()
{
    if (!m_stack->canRedo())
        return;
    endPotMove();
    m_stack->redo();
    rethrowFailure();
}

void CircuitHistory::rethrowFailure()
{
    // Qt's stack has moved on; the failure is reported from the handler, as a command's is.
    if (m_failure)
        std::rethrow_exception(std::exchange(m_failure, nullptr));
}

void CircuitHistory::updateItems()
{
    const auto* undoStep = static_cast<const CircuitStep*>(m_stack->command(m_stack->index() - 1));
    const auto* redoStep = static_cast<const CircuitStep*>(m_stack->command(m_stack->index()));
    m_undoItem->setEnabled(undoStep);
    m_redoItem->setEnabled(redoStep);
    //: The Undo item with the step it takes back. %1 is the step's name: a menu item ("Common
    //: anode", "Reset red"), "Switch S" or a pot's name ("P1 (red)"). Join the two as your
    //: language joins a command and what it acts on, so that they never read as two commands
    //: side by side: "Undo Common anode", "Rückgängig: Gemeinsame Anode", "Deshacer “%1”".
    m_undoItem->setText(undoStep ? tr("Undo %1").arg(stepName(undoStep->name()))
                                 : QCoreApplication::translate("TfZarnov", "Undo"));
    //: The Redo item with the step it does again; %1 and the joining as for Undo.
    m_redoItem->setText(redoStep ? tr("Redo %1").arg(stepName(redoStep->name()))
                                 : QCoreApplication::translate("TfZarnov", "Redo"));
}

CircuitHistory::State CircuitHistory::capture()
{
    State state { m_circuit.circuitState(), m_circuit.stagePictures() };
    for (StagePicture& picture : state.pictures)
        picture.image = kept(picture.image);
    return state;
}

QImage CircuitHistory::kept(const QImage& image)
{
    if (image.isNull())
        return image;
    for (const QImage& known : m_keptPictures) {
        if (known == image)
            return known;
    }
    // Two LED types at a size or two: a few pictures are all the steps ever show.
    constexpr std::size_t KeptAtMost = 6;
    if (m_keptPictures.size() == KeptAtMost)
        m_keptPictures.erase(m_keptPictures.begin());
    m_keptPictures.push_back(image);
    return image;
}

void CircuitHistory::restore(const State& state, const char* name, bool redone)
{
    // What an earlier step has still to say is said first, not lost under this one's news.
    m_narrator.flush();
    m_busy = true;
    try {
        m_circuit.restoreCircuit(state.circuit, state.pictures);
        m_narrator.stepRestored(stepName(name), redone);
    } catch (...) {
        // As the LED type's change: the switch may have opened, and the display follows it
        // while the error is reported.
        m_failure = std::current_exception();
    }
    m_circuit.refreshCircuit();
    m_busy = false;
    m_state = m_circuit.circuitState();
}
