#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

class QXmlStreamReader;

// The customization file read the plain way, one QMap insertion per item, kept to prove that the
// plugin's reader fills the same tables: the same entries (null and empty strings told apart),
// the same read-error lines and the same error, line and column.
class ReferenceReader {
public:
    explicit ReferenceReader(const QByteArray& document);

    QMap<QString, QString> conditions;
    QMap<QString, QString> results;
    QMap<QString, QString> info;
    // The operation named by each read-error line, in order.
    QStringList readErrors;
    QString errorString;
    qint64 errorLine = 0;
    qint64 errorColumn = 0;

private:
    void readRoot(QXmlStreamReader& reader);
    void readCustomizeItem(QXmlStreamReader& reader);
    void readSection(QXmlStreamReader& reader, QMap<QString, QString>& table, const QString& end);
    void noteError(const QXmlStreamReader& reader);
};
