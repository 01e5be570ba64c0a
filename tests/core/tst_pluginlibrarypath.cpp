/*
 * Checks the library path that CommonUtils keeps for the plugins: its default, how a path that is
 * set gets normalized, and how it is restored. The path is global, so cleanup() returns to the
 * default after each row by setting an empty one. PluginLibraryDir, which the other tests use to
 * redirect the path, is checked here for nesting.
 */
#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <plugin/Core.h>

#include "PluginLibraryDir.h"

class tst_PluginLibraryPath : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void defaultHoldsTheBuiltPlugin();
    void setPath_data();
    void setPath();
    void emptyRestoresDefault();
    void temporaryDirRestoresPrevious();
};

void tst_PluginLibraryPath::cleanup()
{
    CommonUtils::SetPluginLibraryPath(QString());
}

void tst_PluginLibraryPath::defaultHoldsTheBuiltPlugin()
{
    // The test runs from the build tree, whose layout is the install tree's.
    const QString path = CommonUtils::GetPluginLibraryPath();
    QVERIFY2(QDir::isAbsolutePath(path), qPrintable(path));
    // A path that cleanPath() leaves unchanged has no doubled separators and no "." or ".." parts,
    // so file names can be appended to it as text.
    QCOMPARE(QDir::cleanPath(path), path);
    QVERIFY(!path.endsWith(QLatin1Char('/')));
    // PLUGIN_FILE comes from the build. Both sides are compared as text, so this does not by
    // itself show that the file exists.
    QCOMPARE(path + QStringLiteral("/plugins/ZelnorMainPanelPlugin/ZelnorMainPanelPlugin.so"),
        QFileInfo(QString::fromUtf8(PLUGIN_FILE)).absoluteFilePath());
}

void tst_PluginLibraryPath::setPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << "/opt/dialharbor/lib/dialharbor"
                           << "/opt/dialharbor/lib/dialharbor";
    QTest::newRow("trailing separator") << "/opt/dh/"
                                        << "/opt/dh";
    // The doubled separators collapse and "plugins/.." cancels out, which leaves /opt/dh.
    QTest::newRow("doubled separators") << "/opt//dh//plugins/.."
                                        << "/opt/dh";
    // A relative path stays relative; it is not resolved against the working directory.
    QTest::newRow("relative") << "lib/dialharbor/"
                              << "lib/dialharbor";
}

void tst_PluginLibraryPath::setPath()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);

    CommonUtils::SetPluginLibraryPath(path);
    QCOMPARE(CommonUtils::GetPluginLibraryPath(), expected);
}

void tst_PluginLibraryPath::emptyRestoresDefault()
{
    // Read before the path is changed, since the default has no fixed value to compare with.
    const QString defaultPath = CommonUtils::GetPluginLibraryPath();
    CommonUtils::SetPluginLibraryPath(QStringLiteral("/opt/elsewhere"));
    QCOMPARE(CommonUtils::GetPluginLibraryPath(), QStringLiteral("/opt/elsewhere"));
    CommonUtils::SetPluginLibraryPath(QString());
    QCOMPARE(CommonUtils::GetPluginLibraryPath(), defaultPath);
}

void tst_PluginLibraryPath::temporaryDirRestoresPrevious()
{
    const QString defaultPath = CommonUtils::GetPluginLibraryPath();
    {
        PluginLibraryDir outer;
        QCOMPARE(CommonUtils::GetPluginLibraryPath(), outer.path());
        {
            PluginLibraryDir inner;
            QCOMPARE(CommonUtils::GetPluginLibraryPath(), inner.path());
            QVERIFY(inner.path() != outer.path());
        }
        // The inner folder must bring back the path it found, which is the outer one's, and not
        // simply the default. This relies on the two being destroyed in reverse order.
        QCOMPARE(CommonUtils::GetPluginLibraryPath(), outer.path());
    }
    QCOMPARE(CommonUtils::GetPluginLibraryPath(), defaultPath);
}

QTEST_MAIN(tst_PluginLibraryPath)
#include "tst_pluginlibrarypath.moc"
