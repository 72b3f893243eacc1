#pragma once

#include "mainwindow/recordstate/NavigationHost.h"

#include <QStringList>

class JetConnection;

// The main window's navigation over one tree for the actions under test:
// the pages shown and the refreshes asked are counted; the dependants are
// counted in the database itself when one is given.
class NavegacaoDeTeste : public NavigationHost
{
public:
    explicit NavegacaoDeTeste(JetConnection *db = nullptr) : m_db(db) {}

    NavTreeModel *tree = nullptr;
    QStringList paginas;
    int atualizacoes = 0;

    NavTreeModel *TreeViewAtual() override { return tree; }
    void ChangeNtbPrincipalPage(quint8) override {}
    void MostraPagina(const QString &page) override { paginas << page; }
    void AtualizaNoArvore() override { ++atualizacoes; }
    bool PossuiFilhos(const QString &sql, const QVariantMap &params) override;
    bool PodeAcessarProcesso(const QString &) override { return true; }

private:
    JetConnection *m_db;
};
