/*
 * Works out how regularly each person ever marked present in a team has attended, as a share of
 * the team's dates. Abre collects the presence days, the current memberships and the history
 * entries, derives from them one or more categories for each person, and adds one row for each
 * category. For each row conta fills in the figures, using the sorted team dates in m_datas.
 * Layout then prints what the last Abre gathered, and m_celula chooses between the wording and
 * rules for a cell and those for a class.
 */
#include "reports/turmas/TrelEstatPresenca.h"

#include "core/db/JetConnection.h"
#include "core/db/StoredDate.h"
#include "core/mainsettings/TMainSettings.h"
#include "reports/ParametrosDosRelatorios.h"
#include "reports/engine/CabecalhoDeRelatorio.h"
#include "reports/engine/Relatorio.h"
#include "reports/pessoas/MoldeDeListas.h"
#include "reports/turmas/ConsultasDeTurmas.h"

#include <QHash>
#include <QMap>

#include <algorithm>
#include <set>

namespace {

QString percentual(const QVariant &valor)
{
    return valor.isNull() ? QString() : QLocale(QLocale::Portuguese, QLocale::Brazil).toString(valor.toDouble(), 'f', 2);
}

} // namespace

// The values are matched to the fields of Categorias by position, so their order here must follow
// the struct. For a class the first and third captions are the same text.
TrelEstatPresenca::Categorias TrelEstatPresenca::categorias(const TMainSettings &s) const
{
    if (m_celula) {
        const QString componente = s.NomeComponenteDeCelula();
        return {componente, QStringLiteral("Líder"), QStringLiteral("Membro"), QStringLiteral("Visitante"),
                QStringLiteral("Ex-") + componente, QStringLiteral("Ex-Líder")};
    }
    return {QStringLiteral("Matriculado"), QStringLiteral("Professor(a)"), QStringLiteral("Matriculado"),
            QStringLiteral("Visitante"), QStringLiteral("Ex-Aluno"), QStringLiteral("Ex-Professor(a)")};
}

// Compares only the beginning of the name, in upper case: "Professora" counts for a class and
// "Líder de louvor" for a cell, but "Vice-líder" does not. Upper case keeps the accent, hence the
// two spellings.
bool TrelEstatPresenca::lideranca(const QString &funcao) const
{
    const QString nome = funcao.toUpper();
    return m_celula ? nome.startsWith(QLatin1String("LIDER")) || nome.startsWith(QStringLiteral("LÍDER"))
                    : nome.startsWith(QLatin1String("PROF"));
}

// Reads m_codEquipe and m_nomeEquipe, so Abre must set both before calling it. One query returns
// all the people with that kind of entry, which spares a query for each person.
QSet<int> TrelEstatPresenca::comHistorico(int codTipo) const
{
    QSet<int> pessoas;
    for (const QVariantMap &l : ConsultasDeTurmas::Linhas(
             m_db, QStringLiteral("SELECT DISTINCT Historico.CodParticipante FROM Historico WHERE Historico.CodTipoHistorico = :tipo AND ")
                       + ConsultasDeTurmas::HistoricoDaEquipe(QStringLiteral("Historico")),
             {{QStringLiteral("tipo"), codTipo}, {QStringLiteral("equipe"), m_codEquipe}, {QStringLiteral("nomeEquipe"), m_nomeEquipe}}))
        pessoas.insert(l.value(QStringLiteral("CodParticipante")).toInt());
    return pessoas;
}

void TrelEstatPresenca::Abre(int codEquipe, const QString &nomeEquipe, const TMainSettings &settings)
{
    m_codEquipe = codEquipe;
    m_nomeEquipe = nomeEquipe;
    m_linhas.clear();
    const QVariantMap equipe{{QStringLiteral("equipe"), codEquipe}};
    // Each person's days present, once a day.
    QMap<int, std::set<QDate>> dias;
    std::set<QDate> todas;
    for (const QVariantMap &l : ConsultasDeTurmas::Linhas(
             m_db, QStringLiteral("SELECT CodParticipante, Data FROM PresencaClasse WHERE CodEquipe = :equipe AND Presente = 'S'"),
             equipe)) {
        const QDate dia = StoredDate::dateOf(l.value(QStringLiteral("Data")));
        dias[l.value(QStringLiteral("CodParticipante")).toInt()].insert(dia);
        todas.insert(dia);
    }
    // The set leaves the dates in ascending order without repeats, and the binary search in conta
    // relies on that order.
    m_datas = QVector<QDate>(todas.cbegin(), todas.cend());
    struct Vinculos
    {
        bool semFuncao = false, lider = false, outraFuncao = false, membro = false;
    };
    QHash<int, Vinculos> vinculos;
    for (const QVariantMap &l : ConsultasDeTurmas::Linhas(
             m_db,
             QStringLiteral("SELECT EquipesXParticipantes.CodParticipante, EquipesXParticipantes.CodFuncao, Funcoes.Nome AS Funcao "
                            "FROM EquipesXParticipantes LEFT JOIN Funcoes ON EquipesXParticipantes.CodFuncao = Funcoes.Codigo "
                            "WHERE EquipesXParticipantes.CodEquipe = :equipe"),
             equipe)) {
        // A person can have several rows for the same team, so the flags add up over them instead
        // of being overwritten.
        Vinculos &v = vinculos[l.value(QStringLiteral("CodParticipante")).toInt()];
        v.membro = true;
        // The test is on the code, not on the joined name. A membership whose function is missing
        // from Funcoes has a code but no name, so it ends up under outraFuncao.
        if (l.value(QStringLiteral("CodFuncao")).isNull())
            v.semFuncao = true;
        else if (lideranca(l.value(QStringLiteral("Funcao")).toString()))
            v.lider = true;
        else
            v.outraFuncao = true;
    }
    const QSet<int> saida = comHistorico(m_celula ? settings.CodTipoHistoricoSaidaDeCelula()
                                                  : settings.CodTipoHistoricoSaidaDeTreinamento());
    const QSet<int> fim = comHistorico(m_celula ? settings.CodTipoHistoricoFimDeAtividadeEmCelula()
                                                : settings.CodTipoHistoricoFimDeAtividadeEmTreinamento());
    const Categorias c = categorias(settings);
    for (const QVariantMap &pessoa : ConsultasDeTurmas::Linhas(
             m_db,
             QStringLiteral("SELECT Codigo, Nome, CodVinculo FROM Participantes WHERE Codigo IN (SELECT CodParticipante "
                            "FROM PresencaClasse WHERE CodEquipe = :equipe AND Presente = 'S') ORDER BY Nome, Codigo"),
             equipe)) {
        const int codigo = pessoa.value(QStringLiteral("Codigo")).toInt();
        // Someone with no membership gets a default Vinculos with all flags false, and membro then
        // tells former members and visitors from current ones.
        const Vinculos v = vinculos.value(codigo);
        // The categories are not exclusive: a leader who also has another function gets two rows,
        // and so does someone with both kinds of history entry. Being a leader does hide the
        // membership without a function. The last three apply only to people with no current
        // membership. Each person falls into at least one category, so nobody who was present is
        // lost.
        QStringList doPessoa;
        if (v.semFuncao && !v.lider)
            doPessoa << c.matriculado;
        if (v.lider)
            doPessoa << c.lider;
        if (v.outraFuncao)
            doPessoa << c.membro;
        if (!v.membro && !saida.contains(codigo) && !fim.contains(codigo))
            doPessoa << c.visitante;
        if (!v.membro && saida.contains(codigo))
            doPessoa << c.exMembro;
        if (!v.membro && fim.contains(codigo))
            doPessoa << c.exLider;
        const std::set<QDate> &presencas = dias[codigo];
        // Copied from a set, so the first element is the person's earliest day, which conta takes
        // as the start.
        const QVector<QDate> seus(presencas.cbegin(), presencas.cend());
        for (const QString &categoria : doPessoa) {
            QVariantMap linha{{QStringLiteral("Nome"), pessoa.value(QStringLiteral("Nome"))},
                              {QStringLiteral("VinculoEquipe"), categoria},
                              {QStringLiteral("VinculoIgreja"), settings.NomeVinculoPessoa(pessoa.value(QStringLiteral("CodVinculo")).toString())}};
            conta(linha, seus);
            m_linhas.append(linha);
        }
    }
}

// Takes the days in ascending order. With none it returns before reading the first, and the row
// stays without figures.
void TrelEstatPresenca::conta(QVariantMap &linha, const QVector<QDate> &dias) const
{
    if (dias.isEmpty())
        return;
    const QDate inicio = dias.first();
    // Counts the team's dates from the person's first day on, that day included. If the team has
    // 10 dates and the person first came on the fourth, the search stops at index 3 and the result
    // is 7. With 5 presences that gives 71.43% since the start and 50% of the total.
    const int desde = int(m_datas.cend() - std::lower_bound(m_datas.cbegin(), m_datas.cend(), inicio));
    const int presencas = int(dias.size());
    linha.insert(QStringLiteral("InicioNaEquipe"), inicio);
    linha.insert(QStringLiteral("TotEventos"), desde);
    linha.insert(QStringLiteral("NumPresencas"), presencas);
    // Nobody is listed without a day present, so neither count is 0; a guard all the same.
    linha.insert(QStringLiteral("PercInicio"), desde > 0 ? QVariant(presencas * 100.0 / desde) : QVariant());
    // The divisor is all the team's dates, including those before the person's first day, so this
    // share is never above PercInicio.
    linha.insert(QStringLiteral("PercTotal"), m_datas.isEmpty() ? QVariant() : QVariant(presencas * 100.0 / m_datas.size()));
    // The printed texts have their own keys, and InicioNaEquipe and the two percentages keep their
    // date and numeric values.
    linha.insert(QStringLiteral("InicioImpresso"), inicio.toString(QStringLiteral("dd/MM/yyyy")));
    linha.insert(QStringLiteral("PercInicioImpresso"), percentual(linha.value(QStringLiteral("PercInicio"))));
    linha.insert(QStringLiteral("PercTotalImpresso"), percentual(linha.value(QStringLiteral("PercTotal"))));
}

Relatorio TrelEstatPresenca::Layout(const TMainSettings &settings, const ParametrosDosRelatorios &legendas) const
{
    using E = ElementoDeRelatorio;
    Relatorio relatorio = CabecalhoDeRelatorio::Novo(settings, QStringLiteral("Estatística de Presenças"), true);
    BandaDeRelatorio &pagina = relatorio.cabecalhoDePagina;
    const qreal topo = CabecalhoDeRelatorio::AlturaMm;
    pagina.elementos.append(E::Rotulo(QRectF(0, topo, 150, 6), m_nomeEquipe, E::Arial(12, true)));
    pagina.elementos.append(E::Rotulo(QRectF(160, topo, 80, 6),
                                      legendas.TotalEventosNaEquipeRelatEstatPres + QLatin1Char(' ') + QString::number(TotalDeDatas()),
                                      E::Arial(10, true)));
    using C = MoldeDeListas::Coluna;
    // The second item of each column must be a key that Abre or conta inserts in the rows. The
    // offset topo + 7 clears the line with the team's name, which ends at topo + 6.
    MoldeDeListas::Monta(relatorio, {C{QStringLiteral("Nome"), QStringLiteral("Nome"), 75},
                                     C{legendas.VinculoEquipeRelatEstatPres.trimmed(), QStringLiteral("VinculoEquipe"), 36},
                                     C{QStringLiteral("Vínc. c/ a Igreja"), QStringLiteral("VinculoIgreja"), 34},
                                     C{legendas.InicioNaEquipeRelatEstatPres.trimmed(), QStringLiteral("InicioImpresso"), 34},
                                     C{legendas.TotalEventosRelatEstatPres, QStringLiteral("TotEventos"), 30},
                                     C{QStringLiteral("Nº de Presenças"), QStringLiteral("NumPresencas"), 30},
                                     C{QStringLiteral("% do Início"), QStringLiteral("PercInicioImpresso"), 24},
                                     C{QStringLiteral("% do Total"), QStringLiteral("PercTotalImpresso"), 0}},
                         false, QStringLiteral("Total:"), topo + 7);
    // Whatever summary the report had after Monta is replaced by a new band.
    relatorio.sumario = BandaDeRelatorio();
    relatorio.linhas = m_linhas;
    return relatorio;
}
