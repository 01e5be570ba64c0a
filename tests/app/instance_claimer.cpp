// instance_claimer FOLDER: claims the single instance in FOLDER as a start of the host does and
// prints "first", "handed over" or "failed: ERROR". The first then prints each wish it hears, a
// line of its arguments, until it is killed.
#include "process/SingleInstance.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2)
        return 2;
    SingleInstance instance(arguments.at(1));
    switch (instance.claim(arguments)) {
    case SingleInstance::Role::First:
        break;
    case SingleInstance::Role::HandedOver:
        std::printf("handed over\n");
        return 0;
    case SingleInstance::Role::Failed:
        std::printf("failed: %s\n", qUtf8Printable(instance.errorString()));
        return 1;
    }
    QObject::connect(&instance, &SingleInstance::wished, [](const QStringList& wish) {
        std::printf("wished %s\n", qUtf8Printable(wish.join(QLatin1Char(' '))));
        std::fflush(stdout);
    });
    std::printf("first\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
