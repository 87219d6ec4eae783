// The floor of the start-up benchmark: a Qt program built like the real one that shows an empty
// window of the program's size and exits after its first painted frame.

#include <QApplication>
#include <QWidget>

#include "first_frame.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    FirstFrame frame(window);
    window.resize(1280, 800);
    window.show();
    frame.awaitThenEnd();
    return 0;
}
