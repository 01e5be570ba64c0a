#pragma once

#include "ModuleCatalog.h"

#include <QWidget>

class QLabel;

// The page of one module in the main view: its name and what it would hold.
class ModulePage : public QWidget {
    Q_OBJECT

public:
    explicit ModulePage(ModuleCatalog::Module module, QWidget* parent = nullptr);

    ModuleCatalog::Module module() const { return m_module; }
    QString title() const;

    void retranslate();

private:
    ModuleCatalog::Module m_module;
    QLabel* m_title;
    QLabel* m_description;
};
