#pragma once

#include "connection/ProviderChoice.h"

#include <QDialog>

class QListWidget;

// Asks which of the providers of the SIM's network and which of their access points to use,
// when the provider list has several. "Other access point" leads to the APN dialog.
class ProviderChoiceDialog : public QDialog {
    Q_OBJECT

public:
    ProviderChoiceDialog(const QVector<ProviderChoice>& choices, const QString& operatorId,
        QWidget* parent = nullptr);

    void accept() override;

signals:
    void chosen(const ProviderChoice& choice);
    void otherWanted();

private:
    QVector<ProviderChoice> m_choices;
    QListWidget* m_list;
};
