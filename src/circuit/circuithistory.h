// SPDX-License-Identifier: MIT
// Undo and redo for the circuit. Every change of the circuit is one step: the switch, a preset,
// an LED type, a display option, and one pot move. A pot move is a whole drag or click of the
// mouse (or a finger), or a run of keys or wheel turns on one pot, which ends when the focus
// leaves the pot, at a press on a pot, or at any other step, undo or redo. The handlers run as
// they always do; the history keeps the circuit's state as each step leaves it, and a step undone
// or done again has the circuit put a state back: the pots, the switch, the LED type with its
// board and the display options, then the display refresh the handlers end with. Nothing of it
// is saved.
#pragma once

#include "circuit/circuitstate.h"

#include <QObject>
#include <QString>

#include <array>
#include <exception>
#include <functional>
#include <vector>

class Narrator;
class QAction;
class QSlider;
class QUndoStack;

class CircuitHistory : public QObject {
    Q_OBJECT

public:
    // The steps kept; the oldest goes first.
    static constexpr int Limit = 100;

    // The circuit at a step: its state, and what the driver stages show.
    struct State {
        CircuitState circuit;
        StagePictures pictures;
    };

    // The circuit the history keeps: its state as it stands, what its driver stages show, and
    // the way back to a state.
    class Circuit {
    public:
        virtual CircuitState circuitState() const = 0;
        virtual StagePictures stagePictures() const = 0;
        // Puts a state back as the commands set it, each pot that moves running its change
        // handler, the pictures shown where they still fit the stages; a picture read again
        // that fails throws, with the rest of the steps undone. No display refresh.
        virtual void restoreCircuit(const CircuitState& state, const StagePictures& pictures) = 0;
        // The display refresh the handlers end with.
        virtual void refreshCircuit() = 0;

    protected:
        ~Circuit() = default;
    };

    // The pots, whose moves are steps of their own, and the Undo and Redo items, the history's
    // to enable and name.
    struct Controls {
        std::array<QSlider*, 3> pots;
        QAction* undoItem;
        QAction* redoItem;
    };

    // Starts from the circuit as it stands.
    CircuitHistory(Circuit& circuit, Narrator& narrator, const Controls& controls, QObject* parent);
    ~CircuitHistory() override;

    // Runs a command of the circuit, reporting what fails; what it changed becomes one step,
    // named by `name`, a text of the window's marked for translation.
    void record(const char* name, const std::function<void()>& command);
    // A picture that cannot be read again throws, as for the command itself.
    void undo();
    void redo();
    // The Undo and Redo items: enabled while there is a step, named after it.
    void updateItems();

    int count() const;
    int index() const;

    // Puts a state back; for the steps.
    void restore(const State& state, const char* name, bool redone);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void potMoved(std::size_t pot);
    // The pot move going on is over: the next one is a step of its own.
    void endPotMove() { ++m_potMove; }
    // The circuit as it stands, its pictures kept.
    State capture();
    // The same picture as one kept, where there is one: a preset reads the file anew each time,
    // and the steps would each hold a copy.
    QImage kept(const QImage& image);
    void rethrowFailure();

    Circuit& m_circuit;
    Narrator& m_narrator;
    QUndoStack* m_stack = nullptr;
    QAction* m_undoItem = nullptr;
    QAction* m_redoItem = nullptr;
    // The circuit as the last step, command or pot move left it: the state the next one starts
    // from. A command's state cannot be read as it starts: Qt has checked or cleared the item
    // chosen by the time it reports the click.
    CircuitState m_state;
    bool m_busy = false; // a command or a step being put back: its pot moves are part of it
    int m_potMove = 0; // which pot move a pot's step belongs to
    std::vector<QImage> m_keptPictures;
    std::exception_ptr m_failure;
};
