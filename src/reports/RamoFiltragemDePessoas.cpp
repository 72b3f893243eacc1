/*
 * Applies the people panel's criteria in two ways. Executa keeps the criteria and the chosen
 * team's members, builds one statement for the home list and one for the tree, and stores both in
 * the tree before showing the list. The constructor also gives the tree a row test, aceita, which
 * judges single rows by the criteria, members and parameters of the last run. Navigation learns
 * through m_nav whether the outcome differs, and Cancelou reads and resets that same state.
 */
#include "reports/RamoFiltragemDePessoas.h"

#include "core/db/JetConnection.h"
#include "core/db/JetRecordset.h"
#include "core/db/JetRow.h"
#include "core/db/StoredDate.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/security/TSessao.h"
#include "mainwindow/dispatch/U_ChangeNode.h"
#include "mainwindow/peopletree/ColunasPessoa.h"
#include "mainwindow/peopletree/PeopleListCommands.h"
#include "mainwindow/peopletree/PeopleTree.h"
#include "mainwindow/peopletree/VinculosPessoa.h"
#include "reports/ParametrosDosRelatorios.h"
#include "reports/formRelatParamVertical.h"

namespace {

// For a name present in both maps the value from `b` wins.
QVariantMap junta(QVariantMap a, const QVariantMap &b)
{
    a.insert(b);
    return a;
}

} // namespace

RamoFiltragemDePessoas::RamoFiltragemDePessoas(PeopleTree &arvore, PeopleListCommands &comandos, U_ChangeNode &nav,
                                               const TMainSettings &settings, const ParametrosDosRelatorios &parametros)
    : m_arvore(arvore), m_comandos(comandos), m_nav(nav), m_settings(settings), m_parametros(parametros)
{
    // The callback holds `this`, so this object must stay in place for as long as the tree may
    // test rows.
    m_arvore.SetAceitaParticipante([this](const JetRow &row) { return aceita(row); });
}

RamoFiltragemDePessoas::Sql RamoFiltragemDePessoas::DaArvore(const CriteriosDePessoas &c, const TMainSettings &settings)
{
    // Decides both the [Vínculo] expression and, in the return, whether the values of
    // VinculosPessoa are added; the two choices must agree so that statement and values match.
    const bool juridica = c.OpcoesFisJur == QLatin1String("J");
    const QString base =
        QStringLiteral("Select Codigo, Obs, Nome, Tel, EnderecoCompleto, EMail100, Sexo, CodVinculo, TipoPessoa, DataNasc, "
                       "DataFalec, ")
        + (juridica ? QStringLiteral("''") : VinculosPessoa::ExpressaoNome(QStringLiteral("Participantes.CodVinculo")))
        + QStringLiteral(" As [Vínculo] From Participantes Where 1 = 1 ");
    const CriteriosDePessoas::Sql sql = c.MontaWhereSQLPessoas(base, QString(), QStringLiteral(" ORDER BY Nome"));
    return {sql.texto, junta(juridica ? QVariantMap() : VinculosPessoa::Parametros(settings), sql.valores)};
}

RamoFiltragemDePessoas::Sql RamoFiltragemDePessoas::DaLista(const CriteriosDePessoas &c) const
{
    // Whatever is not "J" lists as "F".
    const QString tipo = c.OpcoesFisJur == QLatin1String("J") ? QStringLiteral("J") : QStringLiteral("F");
    if (const auto &lista = m_comandos.Lista()) {
        const auto [base, valores] = lista(tipo);
        // The supplied list names its people table P, so the criteria's conditions and the order
        // are given that alias.
        const CriteriosDePessoas::Sql sql = c.MontaWhereSQLPessoas(base, QString(), QStringLiteral("ORDER BY P.Nome"),
                                                                   QStringLiteral("P"));
        return {sql.texto, junta(valores, sql.valores)};
    }
    // Without the people subsystem's own list, the standard person columns.
    const CriteriosDePessoas::Sql sql = c.MontaWhereSQLPessoas(
        ColunasPessoa::SQLCabecalho(m_settings, false) + QStringLiteral(" FROM Participantes Where Participantes.TipoPessoa = :tipoDaLista"),
        QString(), QStringLiteral("ORDER BY Participantes.Nome"));
    return {sql.texto, junta(junta(ColunasPessoa::Parametros(m_settings), {{QStringLiteral("tipoDaLista"), tipo}}), sql.valores)};
}

void RamoFiltragemDePessoas::Executa(TfrmRelatParamVertical &form)
{
    // Kept in a member because aceita goes on using the criteria after the window has closed.
    m_criterios = form.CriteriosDePessoasEscolhidos();
    // Emptied even when no team is chosen, so members of an earlier team cannot linger. Reading
    // them once makes the later row test a set look-up and not a query.
    m_membros.clear();
    if (m_criterios.Equipe != CriteriosDePessoas::kNenhum) {
        const JetRecordset rs = form.Sessao().Conexao().Query(
            QStringLiteral("SELECT CodParticipante FROM EquipesXParticipantes WHERE CodEquipe = :equipe"),
            {{QStringLiteral("equipe"), m_criterios.Equipe}});
        for (int r = 0; r < rs.RecordCount(); ++r)
            m_membros.insert(rs.value(r, 0).toInt());
    }
    const Sql lista = DaLista(m_criterios);
    const Sql arvore = DaArvore(m_criterios, m_settings);
    // Must come before the assignments below, which overwrite what it compares. The values count
    // too: they are bound, so another choice of the same kind can leave the text identical.
    const bool mudou = lista.texto != m_arvore.SQLFiltraPessoas || lista.valores != m_arvore.ParametrosFiltraPessoas;
    m_arvore.FiltraMarcado = true;
    m_arvore.SQLFiltraPessoasAnterior = m_arvore.SQLFiltraPessoas;
    m_arvore.SQLFiltraPessoas = lista.texto;
    m_arvore.ParametrosFiltraPessoas = lista.valores;
    m_arvore.SQLParticipantesFiltrados = arvore.texto;
    m_arvore.ParametrosParticipantesFiltrados = arvore.valores;
    m_arvore.TipoPessoaEscolhido = m_criterios.OpcoesFisJur;
    // Takes the age band and period as PrologoDoDespacho::Executa published them, so the prologue
    // has to run before this branch.
    m_nav.FiltroPessoas = m_parametros;
    m_nav.MudouPeriodoAniv = m_parametros.MudouPeriodoAniv;
    m_nav.MudouFaixaEtariaAniv = m_parametros.MudouFaixaEtariaAniv;
    // Reflects only the list's statement and values; changes of age band and period travel in the
    // two flags above.
    m_nav.FiltragemParticipantes = mudou ? 3 : 1;
    form.Fecha();
    // Comes last, once the tree and m_nav hold the new filter.
    m_comandos.MostraLista();
}

void RamoFiltragemDePessoas::Cancelou()
{
    // Switched on just now: the filter goes off again and the list stays as it was.
    if (m_nav.FiltragemParticipantes == 1)
        m_arvore.FiltraMarcado = false;
    // Set after the test above, which needs the previous value.
    m_nav.FiltragemParticipantes = 5;
}

bool RamoFiltragemDePessoas::aceita(const JetRow &row) const
{
    // A column the row's statement may lack: null then.
    const auto valor = [&](const char *coluna) {
        const int c = row.columnIndex(QLatin1String(coluna));
        return c < 0 ? QVariant() : row.value(c);
    };
    const auto texto = [&](const char *coluna) { return valor(coluna).toString(); };
    // A null or absent number becomes kNenhum and not 0, so it cannot be taken for a code 0.
    const auto numero = [&](const char *coluna) {
        const QVariant v = valor(coluna);
        return v.isNull() ? CriteriosDePessoas::kNenhum : v.toInt();
    };
    const auto data = [&](const char *coluna) { return StoredDate::dateOf(valor(coluna)); };
    CriteriosDePessoas::Registro r;
    r.Codigo = numero("Codigo");
    r.EstadoCivil = numero("EstadoCivil");
    r.CodNivelInstrucao = numero("CodNivelInstrucao");
    r.TipoPessoa = texto("TipoPessoa");
    r.Sexo = texto("Sexo");
    r.CodVinculo = texto("CodVinculo");
    r.TipoSang = texto("TipoSang");
    r.EnderecoCompleto = texto("EnderecoCompleto");
    r.Bairro = texto("Bairro");
    r.Cidade = texto("Cidade");
    r.UF = texto("UF");
    r.Pais = texto("Pais");
    r.Ativo = texto("Ativo");
    r.LiderFamiliar = texto("LiderFamiliar");
    r.DataNasc = data("DataNasc");
    r.DataFalec = data("DataFalec");
    // Ages are counted at the date of the last "OK". The team argument is ignored because
    // m_membros already holds just the chosen team's people.
    return m_criterios.AceitaParticipante(r, m_parametros.DataHoraAtual.date(),
                                          [this](int pessoa, int) { return m_membros.contains(pessoa); });
}
