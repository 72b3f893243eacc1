#pragma once

#include "reports/CriteriosDePessoas.h"
#include "reports/RelatorioDeLinhas.h"

#include <QDate>

// The contributions of each family: the living family leader and the
// relatives the leader's relationships point to, each with their
// contributions (the leader's first) and the family's sum, in reais, each
// family on pages of its own. Read only from the finance tables; an entry
// ("E") counts as stored and anything else as its negative, as in the
// personal statements. The period's last day counts whole.
class TrelContribuicoesFamiliares : public RelatorioDeLinhas
{
public:
    struct Escolhas
    {
        int lider = CriteriosDePessoas::kNenhum;  // one leader chosen
        bool mostraNaFolha = true;                // the group " Mostrar " on the sheet
        bool apenasMembros = true;
        bool ativos = true;
        bool naoAtivos = false;
        int equipe = CriteriosDePessoas::kNenhum; // leaders who are members of this team
        bool filtraPeriodo = false;
        QDate inicio;
        QDate fim;
    };

    explicit TrelContribuicoesFamiliares(JetConnection &db) : RelatorioDeLinhas(db) {}

    // GeraRelatContribFamiliares's statement.
    static CriteriosDePessoas::Sql Sql(const Escolhas &escolhas);
    void Abre(const Escolhas &escolhas);
    QString Titulo() const override { return QStringLiteral("Relatório de Contribuições da Família"); }

protected:
    bool ContaPaginas() const override { return true; }
    void Monta(Relatorio &relatorio) const override;
};
