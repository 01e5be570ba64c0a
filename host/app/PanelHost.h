#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class PanelPage;
class PanelPlugin;
class PanelStyle;
class QRect;
class QWidget;

// The main panel on the window's panel page: the plugin loaded, set up and placed, given the
// operator's logo, kept whole and fitted as the page changes, and told what changed.
class PanelHost : public QObject {
    Q_OBJECT

public:
    // style is null when the application runs another one.
    PanelHost(PanelPage* page, PanelStyle* style, QObject* parent = nullptr);
    // Unloads the plugin: the panel's widgets must be gone with the page before.
    ~PanelHost() override;

    // Loads the plugin and places its panel; false with errorString() when either fails.
    bool start();
    QString errorString() const { return m_error; }
    PanelPlugin* plugin() const { return m_plugin.get(); }

    // The page never gets smaller than the panel in its widest language, whose string tables
    // lie in translationsDirectory.
    void keepWholeInEveryLanguage(const QString& translationsDirectory);
    // Tells the panel OnDestroy, once.
    void destroy();
    void notify(unsigned int code);

private:
    bool place();
    void applyCustomizedLogo();
    void keepWhole();
    void fit(const QRect& rect);

    QPointer<PanelPage> m_page;
    QPointer<PanelStyle> m_style;
    std::unique_ptr<PanelPlugin> m_plugin;
    // The panel's top-level widget, placed on the page; the page owns it.
    QPointer<QWidget> m_panel;
    QString m_error;
};
