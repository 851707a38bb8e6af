#pragma once

class Pile;

// The pile of the kind a layout letter names (either case), or null.
Pile* makePile(char letter, int x, int y);
