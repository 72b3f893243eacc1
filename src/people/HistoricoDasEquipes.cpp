/*
 * Gives the teams code access to the family module's history, translating between the two sets of
 * types. Choosing and adding entries go through m_familia, while the suggestions are also looked
 * up through m_db.
 */
#include "people/HistoricoDasEquipes.h"

#include "people/AcoesFamilia.h"
#include "people/ComplementosHistorico.h"

std::optional<HistoricoDeEquipes::Item> HistoricoDasEquipes::Escolhe(const QString &nomePessoa, const QString &tipoEquipe,
                                                                     bool entrada, bool comFuncao,
                                                                     const QString &complemento,
                                                                     const QString &complemento2)
{
    const auto escolhido =
        m_familia.EscolheHistoricoAutomatico(nomePessoa, tipoEquipe, entrada, comFuncao, complemento, complemento2);
    // No choice made is passed on as an empty result, and nothing has been recorded at this point;
    // Inclui does that separately.
    if (!escolhido)
        return std::nullopt;
    return Item{escolhido->CodTipoHistorico, escolhido->Data, escolhido->Complemento, escolhido->Complemento2};
}

void HistoricoDasEquipes::Inclui(int pessoa, const Item &item)
{
    m_familia.IncluiHistoricoAutomatico(pessoa, {item.tipo, item.data, item.complemento, item.complemento2});
}

QVector<HistoricoDeEquipes::Tipo> HistoricoDasEquipes::Tipos()
{
    const auto semComplemento = [](const QString &kind) {
        return kind == QLatin1String(ComplementosHistorico::kInexistente);
    };
    QVector<Tipo> tipos;
    // The last two flags say whether each complement exists for the type: true unless its kind is
    // kInexistente.
    for (const HistoricoParticipante::TipoHistorico &t : m_familia.Historico().Tipos())
        tipos.append({t.codigo, t.nome, t.nomeComp1, t.nomeComp2, !semComplemento(t.tipoComp1),
                      !semComplemento(t.tipoComp2)});
    return tipos;
}

QStringList HistoricoDasEquipes::Sugestoes(int tipo, int posicao)
{
    const HistoricoParticipante::TipoHistorico t = m_familia.Historico().Tipo(tipo);
    // Position 2 uses the second complement's kind and any other value the first. When there is no
    // suggestion list, the caller gets an empty one.
    return ComplementosHistorico::Sugestoes(m_db, posicao == 2 ? t.tipoComp2 : t.tipoComp1, tipo, posicao)
        .value_or(QStringList());
}
