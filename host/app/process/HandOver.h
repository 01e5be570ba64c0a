#pragma once

#include <QObject>
#include <QPointer>

class LanguageManager;

// What a later start of the program asks of the one running: its language, and the window in
// front.
class HandOver : public QObject {
    Q_OBJECT

public:
    explicit HandOver(LanguageManager* languages, QObject* parent = nullptr);

    // arguments are the later start's command line.
    void fulfil(const QStringList& arguments);

signals:
    void languageRequested(const QString& code);
    void frontRequested();

private:
    QPointer<LanguageManager> m_languages;
};
