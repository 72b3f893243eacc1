#pragma once

#include "reports/CriteriosDePessoas.h"
#include "reports/RelatorioDeLinhas.h"

#include <QDate>

#include <optional>

// The history items of one history type or of all, grouped by type with
// the type's two complements and counted; the complements and the period
// narrow the items. The period's last day counts whole.
class TrelHistoricoMembro : public RelatorioDeLinhas
{
public:
    struct Escolhas
    {
        int tipo = CriteriosDePessoas::kNenhum;
        std::optional<QString> complemento1;
        std::optional<QString> complemento2;
        bool filtraPeriodo = false;
        QDate inicio;
        QDate fim;
    };

    explicit TrelHistoricoMembro(JetConnection &db) : RelatorioDeLinhas(db) {}

    static CriteriosDePessoas::Sql Sql(const Escolhas &escolhas);
    void Abre(const Escolhas &escolhas);
    QString Titulo() const override;

protected:
    bool Paisagem() const override { return true; }
    void Monta(Relatorio &relatorio) const override;

private:
    Escolhas m_escolhas;
};
