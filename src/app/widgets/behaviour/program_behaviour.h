#pragma once

class QApplication;

// What every window of the program shares, installed once before the first one is made: the theme
// (style, palette, direction, locale, fonts, style sheet) and the application's event filters
// (the wheel over unchosen inputs, the accessible names, the keyboard's Return and Tab, the
// tooltips' reading order). The program's start and the test main both call it, so a page tested
// alone behaves as it does in the program.
void installProgramBehaviour(QApplication& application);
