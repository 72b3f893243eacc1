#pragma once

#include "core/security/TPermissoes.h"

#include <QVariant>
#include <QVector>

class JetConnection;

// The permission set of a user as the database grants it: every grant of
// the groups he belongs to now, each with the team it is given from. The
// set is read once and again on Recarrega.
class TPermissoesDoUsuario : public TPermissoes
{
public:
    TPermissoesDoUsuario(JetConnection &db, MessageService &messages, int codigoUsuario);

    bool PossuiPermissao(const QString &processo) override;
    bool PossuiPermissaoHierarquica(const QString &processo, int codEquipe) override;
    void Recarrega() override;

private:
    struct Concessao
    {
        QString nome;
        QVariant aPartirDe;
    };

    const QVector<Concessao> &concessoes();
    bool concedidaAPartirDe(const QString &processo, int codEquipe);
    int equipePai(int codEquipe);

    JetConnection &m_db;
    int m_codigoUsuario;
    QVector<Concessao> m_concessoes;
    bool m_lidas = false;
};
