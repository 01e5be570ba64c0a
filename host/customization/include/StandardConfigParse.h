#pragma once

#include <QMap>
#include <QString>
#include <QtGlobal>

class QIODevice;
class QXmlStreamReader;

// Reads the customization file once, at construction, into three tables of id to value. A
// missing or broken file only leaves the tables (or part of them) empty.
class StandardConfigParse {
public:
    explicit StandardConfigParse(const QString& relativePath);
    ~StandardConfigParse();

    QString getConditionValue(const QString& id) const;
    QString getResultValue(const QString& id) const;
    QString getInfoValue(const QString& id) const;

    // For tools that check a customization file: the tables as read, and the XML reader's
    // error, if the read met one (an empty string and line and column 0 otherwise).
    const QMap<QString, QString>& conditions() const { return m_mapConditions; }
    const QMap<QString, QString>& results() const { return m_mapResults; }
    const QMap<QString, QString>& info() const { return m_mapInfo; }
    QString errorString() const { return m_strError; }
    qint64 errorLine() const { return m_iErrorLine; }
    qint64 errorColumn() const { return m_iErrorColumn; }

private:
    // A table while the file is read, and the three of them (defined with the reading steps).
    class ItemTable;
    struct ReadTables;

    int loadConfigFile(const QString& relativePath);
    int readXmlFile(QIODevice* pDevice);
    int parseCustomizeItem(QXmlStreamReader& reader, QLatin1String endName);
    int parseCustomizeInfo(QXmlStreamReader& reader, QLatin1String endName);
    int readItems(QXmlStreamReader& reader, ItemTable& table, QLatin1String endName);
    void noteReadError(const QXmlStreamReader& reader);

    QMap<QString, QString> m_mapConditions;
    QMap<QString, QString> m_mapResults;
    QMap<QString, QString> m_mapInfo;

    QString m_strError;
    qint64 m_iErrorLine = 0;
    qint64 m_iErrorColumn = 0;
    // Only while loadConfigFile runs.
    ReadTables* m_pReading = nullptr;
};
