#include "window/MainWindow.h"

#include <QIcon>
#include <QTemporaryDir>
#include <QtTest>

// The window takes its icon from the desktop's theme, under the name of the menu entry, so that
// window list and menu agree; without it in the theme, the same picture built in.
class tst_WindowIcon : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void fromTheThemeOrBuiltIn_data();
    void fromTheThemeOrBuiltIn();
};

void tst_WindowIcon::cleanup()
{
    QIcon::setThemeSearchPaths({});
}

void tst_WindowIcon::fromTheThemeOrBuiltIn_data()
{
    QTest::addColumn<bool>("inTheme");
    QTest::newRow("the installed theme") << true;
    QTest::newRow("a theme without it") << false;
}

void tst_WindowIcon::fromTheThemeOrBuiltIn()
{
    QFETCH(bool, inTheme);
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    // The build tree's share/icons holds the icons as installed; the system's hicolor theme
    // gives the index of its folders.
    QIcon::setThemeSearchPaths({ inTheme ? QStringLiteral(ICON_THEMES_DIR) : empty.path(),
        QStringLiteral("/usr/share/icons") });
    QIcon::setThemeName(QStringLiteral("hicolor"));

    const MainWindow window;
    const QIcon icon = window.windowIcon();
    QCOMPARE(icon.name(), inTheme ? QStringLiteral(DIALHARBOR_APP_ID) : QString());
    QVERIFY(!icon.pixmap(48, 48).isNull());
}

QTEST_MAIN(tst_WindowIcon)
#include "tst_WindowIcon.moc"
