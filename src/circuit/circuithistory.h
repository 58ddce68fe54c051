// SPDX-License-Identifier: MIT
// Undo and redo for the circuit. Every change of the circuit is one step: the switch, a preset,
// an LED type, a display option, and one pot move. A pot move is a whole drag or click of the
// mouse (or a finger), or a run of keys or wheel turns on one pot, which ends when the focus
// leaves the pot, at a press on a pot, or at any other step, undo or redo. The handlers run as
// they always do; the history takes the state before and after them, and a step undone or done
// again puts that state back: the pots, the switch, the LED type with its board and the display
// options, then the display refresh the handlers end with. Nothing of it is saved.
#pragma once

#include "circuit/schematicdrawing.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <array>
#include <exception>
#include <functional>
#include <vector>

class Narrator;
class QAction;
class QUndoStack;
class TfZarnov;

class CircuitHistory : public QObject {
    Q_OBJECT

public:
    // The steps kept; the oldest goes first.
    static constexpr int Limit = 100;

    // What a driver stage shows: a picture read from a file, at the size it was read at, or the
    // layout's drawing.
    struct Picture {
        QImage image;
        Schematic drawing = Schematic::None;
    };
    struct State {
        std::array<int, 3> pots {};
        bool closed = false;
        QString ledType;
        bool decimal = true;
        bool noBrightness = true;
        std::array<Picture, 3> pictures;
        // The circuit alone: a picture read again is no change.
        bool sameCircuit(const State& other) const;
    };

    // The Undo and Redo items are the history's to enable and name.
    CircuitHistory(TfZarnov& window, Narrator& narrator, QAction* undoItem, QAction* redoItem);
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
    State capture();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void potMoved(std::size_t pot);
    // The pot move going on is over: the next one is a step of its own.
    void endPotMove() { ++m_potMove; }
    void showPictures(const State& state);
    // The same picture as one kept, where there is one: a preset reads the file anew each time,
    // and the steps would each hold a copy.
    QImage kept(const QImage& image);
    void rethrowFailure();

    TfZarnov& m_window;
    Narrator& m_narrator;
    QUndoStack* m_stack = nullptr;
    QAction* m_undoItem = nullptr;
    QAction* m_redoItem = nullptr;
    bool m_busy = false; // a command or a step being put back: its pot moves are part of it
    int m_potMove = 0; // which pot move a pot's step belongs to
    std::array<int, 3> m_potsSeen {};
    std::vector<QImage> m_keptPictures;
    std::exception_ptr m_failure;
};
