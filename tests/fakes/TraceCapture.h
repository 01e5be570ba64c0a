#pragma once

#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects every message of qDebug, qWarning and the others while it lives, instead of printing
// them. Captures nest: the previous handler comes back on destruction.
class TraceCapture {
public:
    struct Line {
        QtMsgType type;
        QString text;
    };

    TraceCapture();
    ~TraceCapture();
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    QList<Line> lines() const;
    QStringList texts() const;
    void clear();

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text);

    mutable QMutex m_mutex;
    QList<Line> m_lines;
    TraceCapture* m_previousCapture = nullptr;
    QtMessageHandler m_previousHandler = nullptr;
};
