#pragma once

#include "panel/ModuleCatalog.h"

#include <QPointer>
#include <QWidget>

#include <functional>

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
    // Builds the content, a child of the page, when the page is first shown or asked for it,
    // so that a start pays only for the pages it shows.
    void setContentFactory(std::function<QWidget*(QWidget* parent)> factory);
    // The content, built first when it is still to come.
    QWidget* ensureContent();

    void retranslate();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ensureFrame();

    ModuleCatalog::Module m_module;
    QLabel* m_title = nullptr;
    QLabel* m_description = nullptr;
    QPointer<QWidget> m_content;
    std::function<QWidget*(QWidget* parent)> m_factory;
};
