#pragma once

// Chooses the engine that draws the program's text; called first thing in main(), before the
// application object reads the platform's name. On Windows it is Qt's FreeType engine, the one
// the program's pages are measured with on Debian; a platform named in QT_QPA_PLATFORM other
// than Windows' own (the tests' offscreen one) is kept. Elsewhere it does nothing.
void chooseFontEngine();
