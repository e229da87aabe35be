#pragma once

// Every drop-down of the program to a screen reader: named by its label (its accessible name,
// else the label it is the buddy of), its current choice as the value and as its text, its list
// as the child and the press action opening that list. Qt's own interface names a drop-down on
// Linux by its current choice, so that a row of drop-downs reads as a row of values.
// Installs the accessibility factory once; later calls do nothing.
void installDropDownAccessibility();
