/*
 * Lists the sound notes of performers, by team and person, from one of two note columns chosen at
 * construction. Abre reads the rows with musical functions and keeps those that have readable note
 * text and pass the filters; Monta then prints them grouped. The same choice of note also sets the
 * title, the captions, the orientation and the page breaks.
 */
#include "reports/eventos/TrelAjusteSom.h"

#include "core/richtext/RtfPlainText.h"
#include "reports/engine/Relatorio.h"
#include "reports/MoldeDeRelatorio.h"

QString TrelAjusteSom::coluna() const
{
    // The query, the empty-note test and the printed memo all take the column name from here, so
    // they cannot drift apart.
    return m_nota == Nota::Mesa ? QStringLiteral("AjusteSom") : QStringLiteral("Configuracao");
}

QString TrelAjusteSom::Titulo() const
{
    return m_nota == Nota::Mesa ? QStringLiteral("Ajuste de Som na Mesa") : QStringLiteral("Configuração do Som de Palco");
}

void TrelAjusteSom::Abre(const ParametrosRelatEventos &p)
{
    m_linhas.clear();
    // A column name cannot be a bound value, so it is placed in the SQL text; it is one of the two
    // fixed names from coluna. The joins to the teams are LEFT, so a person without a team still
    // gives rows, while one in two teams with three functions gives six.
    const QString memo = coluna();
    // One row per person, team membership and musical function held.
    const QVector<QVariantMap> lidas = Le(
        QStringLiteral("SELECT DISTINCT PF.CodParticipante, P.Nome AS NomeParticipante, PF.CodFuncao, F.Nome AS NomeFuncao, "
                       "F.TipoFuncao, X.CodEquipe, Q.Nome AS NomeEquipe, PF.%1 "
                       "FROM ParticipanteXFuncoes AS PF INNER JOIN Participantes AS P ON PF.CodParticipante = P.Codigo "
                       "INNER JOIN Funcoes AS F ON PF.CodFuncao = F.Codigo INNER JOIN TiposFuncao AS TF ON F.TipoFuncao = TF.Codigo "
                       "LEFT JOIN EquipesXParticipantes AS X ON X.CodParticipante = PF.CodParticipante "
                       "LEFT JOIN Equipes AS Q ON X.CodEquipe = Q.Codigo WHERE TF.ExecucaoMusical = 'S' "
                       "ORDER BY Q.Nome, P.Nome, F.Nome")
            .arg(memo));
    for (const QVariantMap &l : lidas) {
        // A stored rich-text note may hold only formatting, so its plain text is tested too. The
        // first test spares the conversion for blank values.
        const QString nota = l.value(memo).toString();
        if (nota.trimmed().isEmpty() || RtfPlainText::FromStored(nota.toUtf8()).trimmed().isEmpty())
            continue;
        // A row without a team has a null CodEquipe: it passes when the team box is unticked and
        // fails for any chosen team.
        if (Igual(p.FiltraPorEquipe, l.value(QStringLiteral("CodEquipe")), p.ParamCodEquipe)
            && Igual(p.FiltraPorParticipante, l.value(QStringLiteral("CodParticipante")), p.ParamCodParticipante)
            && Igual(p.FiltraPorFuncao, l.value(QStringLiteral("CodFuncao")), p.ParamCodFuncao))
            m_linhas.append(l);
    }
}

void TrelAjusteSom::Monta(Relatorio &relatorio) const
{
    using E = ElementoDeRelatorio;
    using M = MoldeDeRelatorio;
    const qreal largura = relatorio.LarguraUtilMm();

    GrupoDeRelatorio equipe;
    equipe.chave = [](const ContextoDeBanda &c) { return c.Texto(QStringLiteral("CodEquipe")); };
    // Desk settings start a new page for each team; stage set-ups do not ask for one.
    equipe.novaPagina = m_nota == Nota::Mesa;
    equipe.cabecalho.alturaMm = 9;
    M::Rotulado(equipe.cabecalho, 0, 2, 18, QStringLiteral("Equipe:"), largura - 18, QStringLiteral("NomeEquipe"));
    equipe.cabecalho.elementos.append(E::Linha(QRectF(0, 8, largura, 0)));

    GrupoDeRelatorio pessoa;
    pessoa.coluna = QStringLiteral("CodParticipante");
    pessoa.cabecalho.alturaMm = 7;
    M::Rotulado(pessoa.cabecalho, 4, 1, 28, QStringLiteral("Participante:"), largura - 32, QStringLiteral("NomeParticipante"));
    relatorio.grupos = {equipe, pessoa};

    BandaDeRelatorio &detalhe = relatorio.detalhe;
    // Two text lines and 1 mm of space: the function goes on the first, the caption and the note
    // on the second.
    detalhe.alturaMm = 2 * M::kLinhaMm + 1;
    detalhe.elementos.append(E::Calculado(QRectF(10, 0, largura - 10, M::kLinhaMm), [](const ContextoDeBanda &c) {
        return QStringLiteral("Função: ") + c.Texto(QStringLiteral("NomeFuncao"));
    }, E::Arial(10, true)));
    const QString rotulo = m_nota == Nota::Mesa ? QStringLiteral("Controles da Mesa:") : QStringLiteral("Configuração de Palco:");
    M::Rotulo(detalhe, 10, M::kLinhaMm, 45, rotulo);
    detalhe.elementos.append(E::Memo(QRectF(55, M::kLinhaMm + 0.8, largura - 55, M::kLinhaMm), coluna()));
}
