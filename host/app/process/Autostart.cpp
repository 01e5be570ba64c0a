#include "Autostart.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

QString Autostart::s_error;

namespace {

// An Exec key's argument: kept as it is when plain, else quoted as the desktop entry format
// wants it; the backslashes of the quoting are escaped once more, as in every string value.
QString execArgument(const QString& argument)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9/._+-]+$"));
    if (plain.match(argument).hasMatch())
        return argument;
    QString quoted;
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$'))
            quoted += QLatin1String("\\\\");
        else if (c == QLatin1Char('\\'))
            quoted += QLatin1String("\\\\\\");
        else if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

QString Autostart::fileName()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/autostart/" DIALHARBOR_APP_ID ".desktop");
}

bool Autostart::isEnabled()
{
    return QFileInfo::exists(fileName());
}

QByteArray Autostart::entry(const QString& program)
{
    QString text = QStringLiteral("[Desktop Entry]\n"
                                  "Type=Application\n"
                                  "Name=DialHarbor\n"
                                  "Comment=Connect to the internet with a 3G or 4G modem\n"
                                  "Icon=" DIALHARBOR_APP_ID "\n"
                                  "Exec=%1 --minimized\n"
                                  "Terminal=false\n"
                                  "X-GNOME-Autostart-enabled=true\n")
                       .arg(execArgument(program));
    return text.toUtf8();
}

bool Autostart::setEnabled(bool enabled, const QString& program)
{
    s_error.clear();
    const QString file = fileName();
    if (!enabled) {
        if (!QFileInfo::exists(file) || QFile::remove(file))
            return true;
        s_error = tr("The autostart entry %1 could not be removed.")
                      .arg(QDir::toNativeSeparators(file));
        return false;
    }
    QSaveFile out(file);
    if (!QDir().mkpath(QFileInfo(file).path()) || !out.open(QIODevice::WriteOnly)
        || out.write(entry(program.isEmpty() ? QCoreApplication::applicationFilePath() : program))
            < 0
        || !out.commit()) {
        s_error = tr("The autostart entry %1 could not be written.")
                      .arg(QDir::toNativeSeparators(file));
        return false;
    }
    return true;
}

QString Autostart::errorString()
{
    return s_error;
}
