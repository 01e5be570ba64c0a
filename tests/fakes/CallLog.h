#pragma once

#include <QString>
#include <QStringList>

// The calls of every fake service in the order they came, as "Service.Operation(args)".
class CallLog {
public:
    void append(const QString& call);
    QStringList calls() const;
    void clear();

private:
    QStringList m_calls;
};
