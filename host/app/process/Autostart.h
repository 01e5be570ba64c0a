#pragma once

#include <QCoreApplication>
#include <QString>

// Starting with the desktop session: an XDG autostart entry for the host in the user's
// autostart folder ($XDG_CONFIG_HOME/autostart), which starts it in the tray.
class Autostart {
    Q_DECLARE_TR_FUNCTIONS(Autostart)

public:
    // The entry's file, whether or not it is there.
    static QString fileName();
    static bool isEnabled();
    // Writes the entry for program (this executable by default), or removes it; false with
    // errorString() when the folder or the file cannot be written.
    static bool setEnabled(bool enabled, const QString& program = QString());
    static QString errorString();

    // The entry's text: program, quoted for the Exec key where it has to be, with --minimized.
    static QByteArray entry(const QString& program);

private:
    static QString s_error;
};
