/*
 * Opens an SQLite file read-only under a connection name of its own, and removes that connection
 * when the object goes.
 */
#include "OwnConnection.h"

#include <QAtomicInteger>
#include <QSqlError>

namespace {

QString uniqueName()
{
    static QAtomicInteger<quint64> opened;
    // Counted atomically, so that objects made in different threads get different names; the first
    // is dialharbor-own-1.
    return QStringLiteral("dialharbor-own-%1").arg(++opened);
}

} // namespace

OwnConnection::OwnConnection(const QString& fileName)
    : m_name(uniqueName())
    , m_connection(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name))
{
    m_connection.setDatabaseName(fileName);
    m_connection.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    // A failure is not reported here; it stays in lastError(), which errorString() reads.
    m_connection.open();
}

OwnConnection::~OwnConnection()
{
    m_connection.close();
    // The last handle goes before the connection is removed.
    m_connection = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

QString OwnConnection::errorString() const
{
    return m_connection.lastError().text();
}
