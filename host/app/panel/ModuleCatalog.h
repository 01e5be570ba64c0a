#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVector>

// The modules that the main toolbar switches to, each named by the string table of the plugin
// that provides it, so that the toolbar's titles are the panel's captions.
class ModuleCatalog {
    Q_DECLARE_TR_FUNCTIONS(ModuleCatalog)

public:
    enum class Module { Sms, Phonebook, Charge, Settings };

    static QVector<Module> modules();

    // The name of the plugin whose string table holds the module's name.
    static const char* pluginName(Module module);
    // The module's name in the current language.
    static QString title(Module module);
    // What the module's page would hold, in the current language.
    static QString description(Module module);
    // A stable name for the module's page and toolbar entry.
    static QString objectName(Module module);
};
