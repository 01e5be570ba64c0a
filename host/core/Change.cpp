#include <plugin/Core.h>

#include <QCoreApplication>

namespace Change {

QString tr(const QString& key, const QString& context)
{
    const QByteArray contextUtf8 = context.toUtf8();
    const QByteArray keyUtf8 = key.toUtf8();
    return QCoreApplication::translate(contextUtf8.constData(), keyUtf8.constData());
}

} // namespace Change
