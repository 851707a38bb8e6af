#pragma once

// Mouse buttons and the shift state the mouse handlers receive.
enum class MouseButton { Left, Right, Middle };

enum ShiftBits : unsigned {
  ssShift = 0x1,
  ssAlt = 0x2,
  ssCtrl = 0x4,
  ssLeft = 0x8,
  ssRight = 0x10,
  ssMiddle = 0x20,
  ssDouble = 0x40,
};
