// A floor of the start-up benchmark: a Qt program built like the real one that shows one Arabic
// sentence, right to left, in the program's own text font in a window of the program's size, and
// exits after its first painted frame. It pays what any window with text pays: the font files,
// the system's font configuration and one font engine.

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>

#include "first_frame.h"

using namespace Qt::StringLiterals;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setLayoutDirection(Qt::RightToLeft);
    QFontDatabase::addApplicationFont(u":/assets/fonts/Cairo-Regular.ttf"_s);
    QFont font(u"Cairo"_s);
    font.setPixelSize(14);
    QApplication::setFont(font);
    QLabel window(u"مرحباً بك في نظام إدارة قاعات الامتحانات"_s);
    window.setAlignment(Qt::AlignCenter);
    FirstFrame frame(window);
    window.resize(1280, 800);
    window.show();
    frame.awaitThenEnd();
    return 0;
}
