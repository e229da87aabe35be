#pragma once

// How every control of the program answers the wheel and the keyboard, set once for the whole
// application so that each page, and each control a page adds later, behaves the same:
// - a drop-down or number field takes the wheel only while it has focus; otherwise the wheel
//   goes on to what holds it, so the page scrolls (a click or Tab still gives it focus);
// - Tab and Shift+Tab follow the reading order of what the window shows, also of controls shown
//   later (ReadingOrder.h);
// - a table is one Tab stop: Tab moves on past it, the arrow keys move inside it;
// - Enter (Return or the keypad's) presses a focused button, as Space does; check boxes, radio
//   buttons and the buttons of a dialog, which answer Enter themselves, are left alone.
// Installs on the application once; later calls do nothing.
void installInputPolicy();
