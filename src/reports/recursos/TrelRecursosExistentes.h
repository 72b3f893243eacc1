#pragma once

#include "reports/recursos/RelatorioDeRecursos.h"

// The inventory: every resource with its type, acquisition, maintenance
// data and where it is now. A resource whose type is gone is not listed.
struct GrupoDeRelatorio;

class TrelRecursosExistentes : public RelatorioDeRecursos
{
public:
    explicit TrelRecursosExistentes(JetConnection &db) : RelatorioDeRecursos(db) {}

    QString Titulo() const override;

    // "A" Aluguel, "C" Compra, "D" Doação, "E" Empréstimo, "O" Outros,
    // "T" Troca; empty for any other letter.
    static QString NomeFormaAquisicao(const QString &letra);

protected:
    QString Comando() const override;
    bool Aceita(const QVariantMap &linha, const ParametrosRelatRecursos &parametros) const override;
    void Calcula(QVariantMap &linha) const override;
    void Monta(Relatorio &relatorio) const override;
    // The group of one resource type, its footer counting the resources.
    static GrupoDeRelatorio GrupoDoTipo(const QString &legenda, qreal largura);
};
