#pragma once

#include <QCoreApplication>
#include <QString>
#include <QUrl>

// Where new versions are looked for: the operator's list of releases named by the customization
// file, or nowhere, when they come with the system's packages.
class UpdateSource {
    Q_DECLARE_TR_FUNCTIONS(UpdateSource)

public:
    // Reads the customization file afresh, so that an edited file counts at once.
    static UpdateSource read();
    static UpdateSource fromAddress(const QString& address);
    // An absolute http or https address; empty for anything else.
    static QUrl webAddress(const QString& text);

    // False when the file names no list: the system's packages bring new versions.
    bool isConfigured() const { return !m_text.isEmpty(); }
    // The list's http or https address; empty when there is none or it is unusable.
    QUrl address() const { return m_address; }
    // Why a configured address cannot be used; empty when it can.
    QString problem() const;
    // One sentence for the user on where updates come from.
    QString description() const;

private:
    UpdateSource() = default;

    QString m_text;
    QUrl m_address;
};
