#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// The window's picture as --screenshot takes it: shown at its size, let settle and written into
// a PNG file.
class Screenshot : public QObject {
    Q_OBJECT

public:
    explicit Screenshot(QWidget* window, QObject* parent = nullptr);

    bool save(const QString& fileName);
    QString errorString() const { return m_error; }

private:
    QPointer<QWidget> m_window;
    QString m_error;
};
