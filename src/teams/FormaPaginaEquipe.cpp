/*
 * Works out, from a team's type and a few flags, the tabs and controls its page shows. Para
 * appends the tabs in the order they appear, then gathers the controls: a cell gets a fixed set
 * and returns early, while other types start from a common set and add to it. The notebook page,
 * chosen first, also decides some of the controls at the end.
 */
#include "teams/FormaPaginaEquipe.h"

#include <QStringList>

namespace {

bool ehUm(const QString &tipo, const char *tipos)
{
    // The size test keeps an empty or longer type from matching on its first letter. A character
    // outside Latin-1 becomes 0, which is not in the list.
    return tipo.size() == 1 && QByteArray(tipos).contains(tipo.at(0).toLatin1());
}

} // namespace

QStringList FormaPaginaEquipe::Forma::NomesDasAbas() const
{
    QStringList nomes;
    for (const Aba &a : abas)
        nomes << a.nome;
    return nomes;
}

FormaPaginaEquipe::Forma FormaPaginaEquipe::Para(const Entrada &e)
{
    const bool turma = e.tipo == QLatin1String("U"), celula = e.tipo == QLatin1String("C");
    const bool curso = e.tipo == QLatin1String("A");
    Forma f;
    f.liderDeTodos = turma;
    // "R" and "N" open the "Ministerio" page, "U" and "A" the "Turma" page. For other types the
    // name stays empty, which hides the notebook further down.
    if (ehUm(e.tipo, "UARN"))
        f.paginaNotebook = ehUm(e.tipo, "RN") ? QStringLiteral("Ministerio") : QStringLiteral("Turma");

    if (!celula) {
        // A course is called "Classe" only while it is edited or inserted; when browsed it falls
        // through to "Equipe".
        const QString caption = turma ? QStringLiteral("Turma")
            : (curso && !e.navegando) ? QStringLiteral("Classe")
                                      : QStringLiteral("Equipe");
        f.abas.append({QStringLiteral("tsEquipe"), caption});
    }
    // The same tab serves two uses, so at most one is added: a cell shows its own data there, even
    // if external, and another external team its place.
    if (celula)
        f.abas.append({QStringLiteral("tsCelula"), e.nomeCelula});
    else if (e.externa)
        f.abas.append({QStringLiteral("tsCelula"), QStringLiteral("Local (externo)")});
    if (turma)
        f.abas.append({QStringLiteral("tsPreRequisitos"), QStringLiteral("Pré-Requisitos")});
    // Tabs that need `navegando` vanish during editing: an ungraded, internal class group without
    // contributions is then left with tsEquipe, tsPreRequisitos, tsBibliografiaUtilizada and
    // tsObservacoesEquipe.
    if ((turma || celula) && e.navegando)
        f.abas.append({QStringLiteral("tsDatasTurma"), celula ? QStringLiteral("Dia da reunião") : QStringLiteral("Datas/Horários")});
    if (turma || celula)
        f.abas.append({QStringLiteral("tsBibliografiaUtilizada"), QStringLiteral("Bibliografia")});
    if (celula && e.navegando)
        f.abas.append({QStringLiteral("tsHistoricoCelula"), QStringLiteral("Histórico de multiplicação")});
    if ((turma || celula) && e.navegando)
        f.abas.append({QStringLiteral("tsPresencaClasse"), QStringLiteral("Aulas")});
    if (turma && e.avaliacao)
        f.abas.append({QStringLiteral("tsAvaliacaoAlunos"), QStringLiteral("Avaliação")});
    f.abas.append({QStringLiteral("tsObservacoesEquipe"), QStringLiteral("Observações")});
    if (e.contribuicoes)
        f.abas.append({QStringLiteral("tsContribuicoesEquipes"), QStringLiteral("Contribuições")});

    // Returning here keeps the controls of the "Equipe" tab, which a cell doesn't have, out of its
    // set.
    if (celula) {
        f.controles = {QStringLiteral("edNomeCelula"), QStringLiteral("cbLiderCelula"), QStringLiteral("chkCelulaAtiva"),
                       QStringLiteral("dtCriacaoCelula"), QStringLiteral("dtExtincaoCelula"), QStringLiteral("gbLocal")};
        return f;
    }
    f.controles = {QStringLiteral("edNome"), QStringLiteral("cbLider"), QStringLiteral("cbTipo"),
                   QStringLiteral("chkExterna"), QStringLiteral("chkAtiva"), QStringLiteral("dtInic"),
                   QStringLiteral("dtFin")};
    if (e.tipo == QLatin1String("O"))
        f.controles << QStringLiteral("chkVirtual");
    if (!f.paginaNotebook.isEmpty())
        f.controles << QStringLiteral("ntbkEquipe");
    if (turma || curso)
        f.controles << QStringLiteral("edAssunto") << QStringLiteral("txtObjetivo") << QStringLiteral("fraDBRTFQuorvelleProgramaClasse");
    if (turma) {
        f.controles << QStringLiteral("edUltimaAula") << QStringLiteral("chkEscolaBiblica")
                    << QStringLiteral("chkPlanilha") << QStringLiteral("chkAvaliacao") << QStringLiteral("lblAulas");
        // An external class group has the tsCelula tab for its place instead of this box.
        if (!e.externa)
            f.controles << QStringLiteral("cbLocal");
    }
    if (f.paginaNotebook == QLatin1String("Ministerio"))
        f.controles << QStringLiteral("fraDBRTEquipeMissao") << QStringLiteral("fraDBRTEquipeVisao") << QStringLiteral("fraDBRTEquipeValores");
    return f;
}
