// Claims a database's running-copy lock as the program does and says what happened on its
// output: "elsewhere" (and exits 0) when another copy holds it, else "held" once it listens, then
// "front" once a later start asks it to come to the front, and exits.
#include <cstdio>

#include <QCoreApplication>

#include "platform/single_instance.h"

namespace {

void say(const char* line)
{
    std::puts(line);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    SingleInstance instance(QString::fromLocal8Bit(argv[1]));
    if (instance.claim() == SingleInstance::Claim::HeldElsewhere) {
        say("elsewhere");
        return 0;
    }
    QObject::connect(&instance, &SingleInstance::activationRequested, &app, [] {
        say("front");
        QCoreApplication::quit();
    });
    instance.listen();
    say("held");
    return QCoreApplication::exec();
}
