#pragma once

#include <QMap>
#include <QString>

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

private:
    int loadConfigFile(const QString& relativePath);
    int readXmlFile(QIODevice* pDevice);
    int parseCustomizeItem(QXmlStreamReader& reader, const QString& endName);
    int parseCustomizeInfo(QXmlStreamReader& reader, const QString& endName);
    int readItems(QXmlStreamReader& reader, QMap<QString, QString>& table, const QString& endName);

    QMap<QString, QString> m_mapConditions;
    QMap<QString, QString> m_mapResults;
    QMap<QString, QString> m_mapInfo;
};
