#pragma once

#include "ModuleCatalog.h"

#include <QPointer>
#include <QWidget>

class QLabel;

// The page of one module in the main view: its name above the module's own content, or above
// a description of what the module will hold while it has none.
class ModulePage : public QWidget {
    Q_OBJECT

public:
    explicit ModulePage(ModuleCatalog::Module module, QWidget* parent = nullptr);

    ModuleCatalog::Module module() const { return m_module; }
    QString title() const;

    // Puts the module's widget below the title in place of the description; the page takes it
    // over. Null until set.
    void setContent(QWidget* content);
    QWidget* content() const { return m_content; }

    void retranslate();

private:
    ModuleCatalog::Module m_module;
    QLabel* m_title;
    QLabel* m_description;
    QPointer<QWidget> m_content;
};
