#pragma once

#include "core/security/TPermissoes.h"

#include <QSet>

// A permission set of fixed names, everything or nothing: the stand-in of
// the tests and of tools that run without a logged user. Names compare
// without regard to case, as the database's set does; a hierarchical
// permission holds from every team when its name is granted.
class TPermissoesFixas : public TPermissoes
{
public:
    explicit TPermissoesFixas(MessageService &messages, QSet<QString> concedidas = {}, bool todas = false);

    bool PossuiPermissao(const QString &processo) override;
    bool PossuiPermissaoHierarquica(const QString &processo, int codEquipe) override;
    void Recarrega() override { ++m_recargas; }

    void Concede(const QString &processo) { m_concedidas.insert(processo.toLower()); }
    void Revoga(const QString &processo) { m_concedidas.remove(processo.toLower()); }
    void SetTodas(bool todas) { m_todas = todas; }
    int Recargas() const { return m_recargas; }

private:
    QSet<QString> m_concedidas;
    bool m_todas;
    int m_recargas = 0;
};
