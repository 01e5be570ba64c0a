#pragma once

#include <QTranslator>

// The host's own string tables, English and German, behind one translator installed while this
// lives, so that a language switch costs no LanguageChange round through every widget: the
// benchmark times the panel's answer to the switch, not Qt's announcement of it.
class HostTables : public QTranslator {
    Q_OBJECT
public:
    HostTables();
    ~HostTables() override;

    // False when the compiled tables are missing.
    bool isLoaded() const { return m_loaded; }
    // 0 for English, 1 for German.
    int language() const { return m_language; }
    void switchLanguage() { m_language = 1 - m_language; }

    QString translate(const char* context, const char* sourceText,
        const char* disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override;

private:
    QTranslator m_tables[2];
    int m_language = 0;
    bool m_loaded = false;
};
