// store_writer FILE PAUSE: adds contacts to the database FILE, one transaction each, and says
// "committed N" after each commit. The PAUSEth change writes far more than SQLite keeps in its
// cache, so that the file itself is half rewritten, says "inside" and waits to be killed.
#include "Database.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QThread>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3)
        return 2;
    const int pauseAt = arguments.at(2).toInt();

    Database database;
    if (!database.open(arguments.at(1))) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(database.errorString()));
        return 1;
    }
    {
        QSqlQuery query(database.connection());
        query.exec(QStringLiteral("PRAGMA cache_size = 4"));
    }
    for (int n = 1;; ++n) {
        const bool committed = database.transact([&] {
            QSqlQuery query(database.connection());
            const int rows = n == pauseAt ? 2000 : 1;
            for (int i = 0; i < rows; ++i) {
                if (!database.exec(query,
                        QStringLiteral("INSERT INTO contacts (name, note) VALUES (?, ?)"),
                        { QStringLiteral("Contact %1").arg(n), QString(500, QLatin1Char('x')) }))
                    return false;
            }
            if (n == pauseAt) {
                std::printf("inside\n");
                std::fflush(stdout);
                for (;;)
                    QThread::sleep(1);
            }
            return true;
        });
        if (!committed) {
            std::fprintf(stderr, "%s\n", qUtf8Printable(database.errorString()));
            return 1;
        }
        std::printf("committed %d\n", n);
        std::fflush(stdout);
    }
}
