#pragma once

#include "connection/ProviderChoice.h"

#include <ProviderDatabase.h>

#include <QDialog>

class QComboBox;
class QDialogButtonBox;
class QLabel;

// Picks an access point from the provider list by country and provider, for the profile
// editor. The list is read away from the window; until it is there the choices wait.
class ProviderListDialog : public QDialog {
    Q_OBJECT

public:
    // It opens at the first provider of simOperatorId where the list has one, else in the
    // user's country.
    ProviderListDialog(
        const QString& databasePath, const QString& simOperatorId, QWidget* parent = nullptr);

    void accept() override;

signals:
    void chosen(const ProviderChoice& choice);

private:
    void showDatabase(const ProviderDatabase& database, const QString& simOperatorId);
    void fillProviders();
    void fillApns();

    ProviderDatabase m_database;
    QVector<MobileProvider> m_providers;
    QVector<ProviderChoice> m_choices;
    QComboBox* m_country;
    QComboBox* m_provider;
    QComboBox* m_apn;
    QLabel* m_status;
    QDialogButtonBox* m_buttons;
};
