// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Pet;
class Program;

// Makes every window of the game known to the program's registry by its window name (the pet
// window, the games and the reset window look after pet), and closes them all when pet dies.
void wireWindows(Program &program, Pet &pet);

// Takes the returning road (splash, then the pet window) when the record holds an adopted pet,
// that is a stored "Name", even an empty one; the first-run road (gate, then the adoption
// wizard) otherwise. False, with the player told why and no window shown, when the record is
// there but cannot be read.
bool startProgram(Program &program, Pet &pet);
