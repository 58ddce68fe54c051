// SPDX-License-Identifier: MIT
// What the run-time files at their worst cost: for each kind of file under a data file's name,
// the time from the step that reads it to its box or its picture, and the peak memory of a whole
// program run through that step. Each case runs in a process of its own.
#pragma once

// The child: one case in a fresh folder, its figures printed on one line.
int runDataFileCase(int argc, char** argv, const char* caseName);
// The parent: every case, as one table. Needs the application object.
void printDataFileTable();
