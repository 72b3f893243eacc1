/*
 * Lists the classes of type U and lays them out in one of three forms. Abre queries the classes,
 * drops those the filters refuse and adds ready-made texts to each row; Layout picks the form from
 * m_forma and hands the rows to the report. The same rows serve the three forms, so a field used
 * in any of them has to be put there by Abre. Call Abre before Layout, which copies m_linhas as it
 * stands.
 */
#include "reports/turmas/TrelTurmasEBD.h"

#include "core/db/StoredDate.h"
#include "core/mainsettings/TMainSettings.h"
#include "reports/engine/CabecalhoDeRelatorio.h"
#include "reports/engine/Relatorio.h"
#include "reports/pessoas/MoldeDeListas.h"
#include "reports/turmas/ArvoreDeEquipes.h"
#include "reports/turmas/ConsultasDeTurmas.h"
#include "reports/turmas/LideresDaEquipe.h"

namespace {

// Each filter counts only when its flag is set, and a class must pass all that are set. The
// restriction to active classes is not tested here, as Abre puts it in the SQL.
bool aceita(const QVariantMap &turma, const ParametrosRelatTurmas &p, const ArvoreDeEquipes &arvore)
{
    const int codigo = turma.value(QStringLiteral("Codigo")).toInt();
    if (p.FiltraPeriodo) {
        const QDate inicio = StoredDate::dateOf(turma.value(QStringLiteral("DataInic")));
        const QDate fim = StoredDate::dateOf(turma.value(QStringLiteral("DataFin")));
        // A class has to fit inside the period. With 01/02 to 30/06, one running from 10/02 to
        // 15/07 is refused, and one from 10/02 with no end date passes.
        if (!inicio.isValid() || inicio < p.Inicio || (fim.isValid() && fim > p.Fim))
            return false;
    }
    if (p.FiltraEquipe && codigo != p.CodEquipe)
        return false;
    return !p.FiltraEquipeInicial || arvore.Aceita(codigo, p.CodEquipeInicial, p.IncluiFilhas);
}

// An invalid date becomes an empty text, so a class without an end date shows a period such as
// "10/02/2024 à ".
QString data(const QVariant &valor)
{
    return StoredDate::dateOf(valor).toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

void TrelTurmasEBD::Abre(const ParametrosRelatTurmas &p)
{
    // Made once before the loop, since aceita consults it for each class.
    const ArvoreDeEquipes arvore(m_db);
    m_linhas.clear();
    // The left joins keep a class that has no leader or no room; its Professor or Local is then
    // null. Each row is taken by value because the loop adds fields to it.
    for (QVariantMap turma : ConsultasDeTurmas::Linhas(
             m_db,
             QStringLiteral("SELECT Equipes.Codigo, Equipes.CodEquipePai, Equipes.Assunto, Participantes.Nome AS Professor, "
                            "RecursosTecnicos.Nome AS Local, Equipes.DataInic, Equipes.DataFin, Equipes.Nome, Equipes.Obs, "
                            "Equipes.Programa, Equipes.UltimaAula FROM (Equipes LEFT JOIN Participantes ON "
                            "Equipes.CodLider = Participantes.Codigo) LEFT JOIN RecursosTecnicos ON "
                            "Equipes.CodLocal = RecursosTecnicos.Codigo WHERE Equipes.TipoEquipe = 'U'")
                 + (p.ApenasAtivas ? QStringLiteral(" AND Equipes.Ativa = 'S'") : QString())
                 + QStringLiteral(" ORDER BY Equipes.Codigo"))) {
        // Refused classes are skipped before the leader and teacher lookups, which are made per
        // class.
        if (!aceita(turma, p, arvore))
            continue;
        const int codigo = turma.value(QStringLiteral("Codigo")).toInt();
        const QString local = turma.value(QStringLiteral("Local")).toString();
        // The prefixed texts are for the door sign, which prints one centred line per field. The
        // other forms have labels of their own and use the plain Local and Professores.
        turma.insert(QStringLiteral("NomeDoLocal"), QStringLiteral("Local: ") + local);
        turma.insert(QStringLiteral("Periodo"), data(turma.value(QStringLiteral("DataInic"))) + QStringLiteral(" à ")
                                                    + data(turma.value(QStringLiteral("DataFin"))));
        turma.insert(QStringLiteral("Diretoria"), LideresDaEquipe::TodosOsLideresAtuais(m_db, codigo));
        const QString professores = LideresDaEquipe::ProfessoresDaTurmaSimplificada(m_db, codigo);
        turma.insert(QStringLiteral("Professores"), professores);
        turma.insert(QStringLiteral("LinhaDosProfessores"), QStringLiteral("Professor(es): ") + professores);
        m_linhas.append(turma);
    }
}

Relatorio TrelTurmasEBD::Layout(const TMainSettings &settings) const
{
    Relatorio relatorio;
    if (m_forma == Simples) {
        // The orientation is set before montaSimples, which measures the usable width to centre
        // its texts. The sign starts from an empty report, without the heading that the other two
        // forms get.
        relatorio.orientacao = QPageLayout::Landscape;
        montaSimples(relatorio);
    } else {
        relatorio = CabecalhoDeRelatorio::Novo(
            settings, m_forma == Completa ? QStringLiteral("Relação de Turmas") : QStringLiteral("Listagem de Turmas"), false);
        m_forma == Completa ? montaCompleta(relatorio) : montaListagem(relatorio);
    }
    relatorio.linhas = m_linhas;
    return relatorio;
}

void TrelTurmasEBD::montaCompleta(Relatorio &relatorio) const
{
    using E = ElementoDeRelatorio;
    const qreal largura = relatorio.LarguraUtilMm();
    // Grouping by code keeps two classes of the same name apart.
    GrupoDeRelatorio turma = MoldeDeRelatorio::GrupoPorPagina(QStringLiteral("Codigo"), 8);
    MoldeDeRelatorio::Destaque(turma.cabecalho, largura, 22, QStringLiteral("Turma:"), QStringLiteral("Nome"));
    relatorio.grupos = {turma};
    BandaDeRelatorio &d = relatorio.detalhe;
    const auto rotulado = [&](qreal y, const QString &rotulo, const QString &campo) {
        d.elementos.append(E::Rotulo(QRectF(0, y, 30, 5), rotulo, E::Arial(10, true)));
        d.elementos.append(E::Campo(QRectF(30, y, largura - 30, 5), campo));
    };
    rotulado(1, QStringLiteral("Assunto:"), QStringLiteral("Assunto"));
    rotulado(7, QStringLiteral("Local:"), QStringLiteral("Local"));
    rotulado(13, QStringLiteral("Período:"), QStringLiteral("Periodo"));
    rotulado(19, QStringLiteral("Última aula: "), QStringLiteral("UltimaAula"));
    d.elementos.append(E::Campo(QRectF(0, 26, largura, 5), QStringLiteral("Diretoria"), E::Arial(10)).Cresce());
    d.elementos.append(E::Rotulo(QRectF(0, 33, 30, 5), QStringLiteral("Programa:"), E::Arial(10, true)));
    d.elementos.append(E::Memo(QRectF(0, 39, largura, 5), QStringLiteral("Programa")));
    // The last field starts at 39 and is 5 high, so the band closes 1 mm below it. A field added
    // underneath needs a larger height here.
    d.alturaMm = 45;
}

void TrelTurmasEBD::montaSimples(Relatorio &relatorio) const
{
    using E = ElementoDeRelatorio;
    const qreal largura = relatorio.LarguraUtilMm();
    relatorio.grupos = {MoldeDeRelatorio::GrupoPorPagina(QStringLiteral("Codigo"))};
    BandaDeRelatorio &d = relatorio.detalhe;
    // A sign read from the door: the name, the room and the teachers, each in its own band of the page.
    d.elementos.append(E::Campo(QRectF(0, 10, largura, 50), QStringLiteral("Nome"), E::Arial(72, true))
                           .Alinhamento(Qt::AlignCenter));
    d.elementos.append(E::Campo(QRectF(0, 75, largura, 30), QStringLiteral("NomeDoLocal"), E::Arial(48))
                           .Alinhamento(Qt::AlignCenter));
    d.elementos.append(E::Campo(QRectF(0, 115, largura, 25), QStringLiteral("LinhaDosProfessores"), E::Arial(36))
                           .Alinhamento(Qt::AlignCenter));
    // Equals the bottom of the last text, 115 + 25. Texts stand at 10 to 60, 75 to 105 and 115 to
    // 140, so they do not touch.
    d.alturaMm = 140;
}

void TrelTurmasEBD::montaListagem(Relatorio &relatorio) const
{
    using C = MoldeDeListas::Coluna;
    MoldeDeListas::Monta(relatorio, {C{QStringLiteral("Turma"), QStringLiteral("Nome"), 70},
                                     C{QStringLiteral("Local"), QStringLiteral("Local"), 50},
                                     C{QStringLiteral("Professor(es)"), QStringLiteral("Professores"), 0}});
    // Comes after Monta so that the listing ends without a summary band, whatever Monta put there.
    relatorio.sumario = BandaDeRelatorio();
    // The text is computed for each page from the context it receives, since the number of pages
    // is not known while the layout is being built. The second page of five reads "2/5".
    relatorio.rodapeDePagina.elementos.append(ElementoDeRelatorio::Calculado(
        QRectF(relatorio.LarguraUtilMm() - 30, 4, 30, 5),
        [](const ContextoDeBanda &c) { return QString::number(c.pagina) + QLatin1Char('/') + QString::number(c.totalPaginas); },
        ElementoDeRelatorio::Arial(9)).Alinhamento(Qt::AlignRight | Qt::AlignVCenter));
}
