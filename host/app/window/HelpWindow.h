#pragma once

#include "panel/ModuleCatalog.h"

#include <QDialog>
#include <QVector>

#include <optional>

class QListWidget;
class QTextBrowser;
class QDialogButtonBox;

// The help topics: one page per button of the main panel, naming the buttons and the help
// menu's entries as they are captioned in the current language.
class HelpWindow : public QDialog {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    int topicCount() const;
    QString topicTitle(int index) const;
    int currentTopic() const;
    void showTopic(int index);
    // The topic of a module's page, or of the main panel's connection without one.
    void showPageTopic(std::optional<ModuleCatalog::Module> module);
    // The current topic as plain text.
    QString currentText() const;

    void retranslate();

private:
    struct Topic {
        QString title;
        QString html;
        // The page it is about: none for the connection, which the main panel holds.
        std::optional<ModuleCatalog::Module> page;
    };

    static QVector<Topic> topics();

    QVector<Topic> m_topics;
    QListWidget* m_topicList;
    QTextBrowser* m_text;
    QDialogButtonBox* m_buttons;
};
