// SPDX-License-Identifier: MIT
// The circuit routines: plain values in, the circuit window's controls reached through its one
// instance. Every handler gathers its inputs and calls these.
#pragma once

#include "colour/colourmodel.h"

#include <QString>

#include <functional>

struct TLedDisplay;
struct TSwitch;

void OperateSwitch(TSwitch& sw, const QString& action);
void DisplayLed(TSwitch sw, int p1, int p2, int p3);
void ResetCircuit(const QString& ledType, const QString& preset);

// The board of an LED type, in the order the LED type's change has: its captions, the pictures as
// `showPictures` puts them (a failure there stops it), then the transistors' type.
void ShowLedTypeBoard(const QString& ledType, const std::function<void()>& showPictures);
// The driver stages' picture of the LED type, read from its file at the size the stages have.
void ShowSupplyPictures(const QString& ledType);
// The LED's caption for a type word, in the language in use.
QString ledTypeCaption(const QString& ledType);

// The colour model's LED patterns as Qt paints them.
Qt::BrushStyle toQtBrush(TBrushStyle style);
// The colour model's texts of the display in the language in use.
QString ledLabelText(const TLedDisplay& d);
QString ledSpokenText(const TLedDisplay& d);
