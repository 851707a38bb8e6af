#pragma once

class TSolvaneForm;

// The keys players expect of any desktop program, on top of the menu's own
// shortcuts and Escape: F1 how to play, Ctrl+Q quit, F11 full screen,
// Ctrl+Shift+Z and Ctrl+Y redo, and "&Keyboard Shortcuts" in the Help menu.
void addDesktopKeys(TSolvaneForm& form);
