#pragma once
// The controls screen: one action at a time with its key and its gamepad input, the choice of the
// gamepad, and the capture of a new key or gamepad input. Every step below is called by the main
// loop through its mode table, once per tick (logic, SC) or once per frame (display, BC).

void STEUERUNGAUFBAUSC();  // mode 23, logic: builds the screen in one tick, then mode 24
void STEUERUNGSC();        // mode 24, logic: browsing, waiting for a key, waiting for a gamepad input
void STEUERUNGBC();        // mode 24, display: scene, boxes, the four lines with arrows, the capture box
