/*
 * Reads the married couples from the relationships, narrows them by the choices and reduces each
 * to the texts to print. Abre does this and fills m_linhas, so it must run before the report is
 * laid out. Monta then prints two columns inside a single group, whose footer holds the total.
 */
#include "reports/pessoas/TrelCasais.h"

#include "core/helpers/U_OV_VarConversion.h"
#include "core/mainsettings/TMainSettings.h"
#include "reports/engine/Relatorio.h"
#include "reports/pessoas/MoldeDeListas.h"
#include "reports/pessoas/RelatorioDePessoas.h"
#include "reports/pessoas/TextoDeIdade.h"
#include "reports/pessoas/TrelListagemEnderecos.h"

namespace {

// The couples whose husband stands at `marido` (Origem or Destino) of the spouse relationship.
QString lado(const QString &marido, const QString &esposa)
{
    // The arguments complete the column names: "Origem" and "Destino" join the husband on
    // CodOrigem and the wife on CodDestino. Only the husband's sex is tested, and the wedding date
    // is taken from his record.
    return QStringLiteral("SELECT H.Nome AS Nome, H.CodVinculo AS VinculoMarido, H.DataCasam AS DataCasam, "
                          "H.DataNasc AS DataNascPaiMarido, W.Nome AS NomeEsposa, W.CodVinculo AS VinculoEsposa, "
                          "W.DataNasc AS DataNascEsposa FROM Relacionamentos AS X "
                          "INNER JOIN Participantes AS H ON H.Codigo = X.Cod%1 "
                          "INNER JOIN Participantes AS W ON W.Codigo = X.Cod%2 "
                          "WHERE X.CodTipoRelacionamento = 8 AND H.Sexo = 'M' AND H.DataFalec IS NULL "
                          "AND W.DataFalec IS NULL AND H.EstadoCivil = 1 AND W.EstadoCivil = 1")
        .arg(marido, esposa);
}

bool entre(const QDate &desde, int de, int ate, const QDate &hoje)
{
    // Counts whole years since any date by borrowing the age test with its filter switched on, so
    // it serves for years married as well as for age.
    return CriteriosDePessoas::AceitaIdade(true, desde, de, ate, hoje);
}

} // namespace

// Expects a text whose parenthesis is still open, such as "Nome (Vínculo", and closes it, with the
// age if the birth date is valid.
QString TrelCasais::Conjuge(const QString &nomeEVinculo, const QDate &nascimento, const QDate &hoje)
{
    if (!nascimento.isValid())
        return nomeEVinculo + QLatin1Char(')');
    return nomeEVinculo + QLatin1Char('/') + QString::number(U_OV_VarConversion::IdadeN(nascimento, hoje))
           + QStringLiteral(" anos)");
}

// Without a valid date the text is empty; if no elapsed time can be worded, the date stands alone,
// without empty parentheses.
QString TrelCasais::Casamento(const QDate &casamento, const QDate &hoje)
{
    if (!casamento.isValid())
        return {};
    const QString tempo = TextoDeIdade::Idade(casamento, hoje);
    const QString data = casamento.toString(QStringLiteral("dd/MM/yyyy"));
    return tempo.isEmpty() ? data : data + QStringLiteral(" (") + tempo + QLatin1Char(')');
}

// Each limit applies only if its flag is set, and a couple must pass all that do. The period's
// flag is handed on to AceitaPeriodo instead of being tested here.
bool TrelCasais::aceita(const QVariantMap &l, const Escolhas &e) const
{
    const QDate marido = l.value(QStringLiteral("DataNascPaiMarido")).toDate();
    const QDate casamento = l.value(QStringLiteral("DataCasam")).toDate();
    if (e.filtraIdadeDoMarido && !entre(marido, e.idadeMinima, e.idadeMaxima, e.hoje))
        return false;
    if (e.filtraAnosDeCasados && !entre(casamento, e.anosMinimo, e.anosMaximo, e.hoje))
        return false;
    return TrelListagemEnderecos::AceitaPeriodo(e.filtraPeriodo, casamento, e.inicio, e.fim);
}

void TrelCasais::Abre(const Escolhas &e)
{
    // The husband may stand at either end of a relationship, so both directions are queried and
    // joined. The ORDER BY comes after the second half and sorts the whole union, by husband and
    // then by wife.
    const CriteriosDePessoas::Sql sql{lado(QStringLiteral("Origem"), QStringLiteral("Destino")) + QStringLiteral(" UNION ALL ")
                                          + lado(QStringLiteral("Destino"), QStringLiteral("Origem"))
                                          + QStringLiteral(" ORDER BY Nome, NomeEsposa"),
                                      {}};
    // Without this, a second call would add its couples to those of the first.
    m_linhas.clear();
    for (const QVariantMap &l : RelatorioDePessoas::Le(m_db, sql, [&](const QVariantMap &linha) { return aceita(linha, e); })) {
        // Builds "Nome (Vínculo" with the bond's name from the settings and leaves the closing to
        // Conjuge. It serves both spouses, so it takes the column names as arguments.
        const auto parte = [&](const char *nome, const char *vinculo, const char *nascimento) {
            return Conjuge(l.value(QString::fromLatin1(nome)).toString() + QStringLiteral(" (")
                               + m_settings.NomeVinculoPessoa(l.value(QString::fromLatin1(vinculo)).toString()),
                           l.value(QString::fromLatin1(nascimento)).toDate(), e.hoje);
        };
        // ParaAgrupar holds the same value in every row, so that all couples fall into one group
        // and share one total.
        m_linhas.append({
            {QStringLiteral("ParaAgrupar"), QStringLiteral("XXX")},
            {QStringLiteral("Casal"), parte("Nome", "VinculoMarido", "DataNascPaiMarido") + QStringLiteral(" / ")
                                          + parte("NomeEsposa", "VinculoEsposa", "DataNascEsposa")},
            {QStringLiteral("DataCasam"), Casamento(l.value(QStringLiteral("DataCasam")).toDate(), e.hoje)},
        });
    }
}

void TrelCasais::Monta(Relatorio &r) const
{
    using E = ElementoDeRelatorio;
    // Heading and detail use the same edges, 0 to 60 mm and 62 mm to the right margin; change them
    // together or the headings leave their columns.
    const qreal largura = r.LarguraUtilMm();
    GrupoDeRelatorio todos;
    todos.coluna = QStringLiteral("ParaAgrupar");
    todos.cabecalho.alturaMm = 8;
    todos.cabecalho.elementos << E::Rotulo(QRectF(0, 1, 60, 5), QStringLiteral("Data de Casamento/Nº de Anos"), E::Arial(10, true))
                              << E::Rotulo(QRectF(62, 1, largura - 62, 5), QStringLiteral("Nomes, Vínculos e Idades dos Cônjuges"),
                                           E::Arial(10, true))
                              << E::Linha(QRectF(0, 6.5, largura, 0));
    MoldeDeListas::TotalDoGrupo(todos.rodape, largura, QStringLiteral("Total:"));
    // The group is copied into the report here, so its header and footer must be complete by now.
    r.grupos << todos;
    r.detalhe.alturaMm = 5.5;
    r.detalhe.elementos << E::Campo(QRectF(0, 0.5, 60, 5), QStringLiteral("DataCasam"), E::Arial(9))
                        << E::Campo(QRectF(62, 0.5, largura - 62, 5), QStringLiteral("Casal"), E::Arial(9)).Cresce();
}
