// SPDX-License-Identifier: MIT
// The commands a user gives the circuit window, each from its event to the repainted and
// flushed window, at scale 1 and 2: the median and the worst of many times against its budget.
#pragma once

// Prints the table from `runs` processes per scale, each giving every command `repetitions`
// times; the first F1 of a process counts once per process.
void printCommandTable(int runs, int repetitions);
