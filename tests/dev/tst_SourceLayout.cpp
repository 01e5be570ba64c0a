#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QtTest>

// What the include paths cannot enforce. The application's folders use only those before them,
// in the order that docs/architecture.md lists them, as all of them are found below host/app;
// includes of another folder name it, and an include by bare name is of a file beside the
// includer. Libraries' headers, included by bare name, are named once in the whole tree, so that
// one found first on a path never stands in for another.
class tst_SourceLayout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void foldersUseOnlyThoseBefore();
    void headerNamesAreUnique();

private:
    // The folder's place in the order; the root, which composes, comes after all of them.
    int rank(const QString& folder) const;

    QStringList m_order;
};

void tst_SourceLayout::initTestCase()
{
    QFile architecture(QStringLiteral(SOURCE_DIR "/docs/architecture.md"));
    QVERIFY2(architecture.open(QIODevice::ReadOnly | QIODevice::Text),
        qPrintable(architecture.fileName()));
    const QString text = QString::fromUtf8(architecture.readAll());
    const int start = text.indexOf(QLatin1String("## Inside `host/app/`"));
    QVERIFY(start >= 0);
    // "1. `panel/`: ...", "6. `pages/{sms,...}/`: ..."
    static const QRegularExpression item(
        QStringLiteral("^\\d+\\. `([a-z]+)/"), QRegularExpression::MultilineOption);
    auto items = item.globalMatch(
        text.mid(start, text.indexOf(QLatin1String("\n## "), start + 1) - start));
    while (items.hasNext())
        m_order << items.next().captured(1);
    QCOMPARE(
        m_order, QStringList({ "panel", "process", "window", "services", "connection", "pages" }));
}

int tst_SourceLayout::rank(const QString& folder) const
{
    const int index = m_order.indexOf(folder);
    return index < 0 ? m_order.size() : index;
}

void tst_SourceLayout::foldersUseOnlyThoseBefore()
{
    const QDir app(QStringLiteral(SOURCE_DIR "/host/app"));
    static const QRegularExpression include(
        QStringLiteral("^#include \"([^\"]+)\""), QRegularExpression::MultilineOption);
    QStringList faults;
    int files = 0;
    QDirIterator it(app.path(), { "*.cpp", "*.h" }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = app.relativeFilePath(path);
        const QString folder = relative.contains(QLatin1Char('/'))
            ? relative.section(QLatin1Char('/'), 0, 0)
            : QString();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        ++files;
        auto includes = include.globalMatch(QString::fromUtf8(file.readAll()));
        while (includes.hasNext()) {
            const QString name = includes.next().captured(1);
            if (!name.contains(QLatin1Char('/'))) {
                // Beside the includer, or a library's header found on its include path.
                if (app.exists(name) && !folder.isEmpty())
                    faults << relative + QLatin1String(" includes the root's ") + name;
                continue;
            }
            const QString used = name.section(QLatin1Char('/'), 0, 0);
            if (!app.exists(name))
                faults << relative + QLatin1String(" includes ") + name
                        + QLatin1String(", which is not below host/app");
            else if (rank(used) > rank(folder))
                faults << relative + QLatin1String(" uses the later ") + used + QLatin1Char('/');
        }
    }
    QVERIFY(files > 50);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void tst_SourceLayout::headerNamesAreUnique()
{
    QHash<QString, QString> seen;
    QStringList clashes;
    for (const char* folder : { "host", "src", "include", "tools" }) {
        QDirIterator it(QStringLiteral(SOURCE_DIR "/") + QLatin1String(folder), { "*.h" },
            QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString name = it.fileName();
            if (seen.contains(name))
                clashes << seen.value(name) + QLatin1String(" and ") + path;
            seen.insert(name, path);
        }
    }
    QVERIFY(seen.size() > 100);
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(tst_SourceLayout)
#include "tst_SourceLayout.moc"
