#pragma once

#include <QString>
#include <QTranslator>

// Translates every key of every context to "<language>:<context>:<key>", so that a test sees
// which table and which key a text came from, and in which language.
class TestTranslator : public QTranslator {
    Q_OBJECT
public:
    explicit TestTranslator(const QString& language);

    void setLanguage(const QString& language);

    static QString text(const QString& language, const QString& context, const QString& key);

    QString translate(const char* context, const char* sourceText,
        const char* disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override;

private:
    QString m_language;
};
