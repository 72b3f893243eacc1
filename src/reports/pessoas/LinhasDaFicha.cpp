/*
 * Builds the text of the personal data sheets in two steps, reading in bulk and then looking up by
 * person. Carrega runs the statement of each ticked section for batches of people, and
 * carregaSecao hands every row to that section's formatter, whose lines are stored in m_linhas
 * under the section and the person's code. Descreve afterwards touches no database: it joins the
 * stored lines in print order, so Carrega has to run first. The table kDefinicoes ties each
 * section to its statement and its formatter.
 */
#include "reports/pessoas/LinhasDaFicha.h"

#include "core/db/JetConnection.h"
#include "core/db/StoredDate.h"
#include "core/helpers/U_OV_VarConversion.h"
#include "core/mainsettings/TMainSettings.h"
#include "reports/pessoas/TrelListagemEnderecos.h"

#include <QRegularExpression>

namespace {

// So many people's codes in one statement's list.
constexpr int kPorLeitura = 500;

// An invalid date gives an empty text, so the label before it still prints, with nothing after it.
QString data(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// A memo's lines, when it holds more than blanks.
QStringList linhasDoMemo(const QString &memo)
{
    // No lines at all for a blank memo, which lets Descreve leave out the section with its title.
    if (memo.trimmed().isEmpty())
        return {};
    // The two-character break comes first in the pattern so that it counts as one break, not two.
    // Empty lines inside the memo are kept: "a\r\n\r\nb" gives "a", an empty line and "b".
    return memo.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
}

// A code outside the four listed, or an empty one, gives an empty name.
QString formaDeComunicacao(const QString &codigo)
{
    static const QHash<QString, QString> nomes{{QStringLiteral("EP"), QStringLiteral("E-mail pessoal")},
                                               {QStringLiteral("EF"), QStringLiteral("E-mail familiar")},
                                               {QStringLiteral("CP"), QStringLiteral("Corresp. pessoal")},
                                               {QStringLiteral("CF"), QStringLiteral("Corresp. familiar")}};
    return nomes.value(codigo);
}

// One relative of the family: the person is on one side of the relation, the
// relative on the other, with the name of the relation for the relative's sex.
QString parente(const char *pessoa, const char *relativo, const char *nome, int tipo, const char *sexo)
{
    // The last argument puts a literal %1 in the place of %6, so the finished text still has a
    // marker for the people's codes, which carregaSecao fills in for each batch. All the arguments
    // go in through one call because a chained arg would take that new %1 for a marker of its own.
    return QStringLiteral("SELECT R.%1 AS CodPartic, %3 AS Relacao, P.Nome, P.DataNasc, R.CodTipoRelacionamento "
                          "FROM (Relacionamentos AS R INNER JOIN TiposRelacionamento AS T ON "
                          "R.CodTipoRelacionamento = T.Codigo) INNER JOIN Participantes AS P ON R.%2 = P.Codigo "
                          "WHERE R.CodTipoRelacionamento = %4 %5 AND R.%1 IN (%6)")
        .arg(QLatin1String(pessoa), QLatin1String(relativo), QLatin1String(nome), QString::number(tipo),
             sexo ? QStringLiteral("AND P.Sexo = '%1'").arg(QLatin1String(sexo)) : QString(), QStringLiteral("%1"));
}

} // namespace

// Each statement names the person's code CodPartic and marks the place of the code list with %1;
// carregaSecao relies on both. The lookups of civil state, schooling and form of treatment are
// left joins, so a person without them still gets a row. A null statement stands for the family
// query, which is put together in carregaSecao. The order of the entries doesn't affect the
// printed order, since results are stored by d.secao. Integration texts come ready from the
// database, as "Coro ( Regente )", or just "Coro" when there is no function.
const LinhasDaFicha::Definicao LinhasDaFicha::kDefinicoes[SecaoDaFicha::Quantas] = {
    {SecaoDaFicha::Identificacao,
     "SELECT Participantes.Codigo AS CodPartic, Participantes.CPF, Participantes.UltimaAtualizacao, "
     "Participantes.CodContribuinte, Participantes.Ident, Participantes.OrgaoEm, Participantes.TipoSang, "
     "EstadosCivis.Nome AS NomeEstadoCivil, GrausDeInstrucao.Nome AS NomeGrauInstrucao FROM (Participantes "
     "LEFT JOIN EstadosCivis ON Participantes.EstadoCivil = EstadosCivis.Codigo) LEFT JOIN GrausDeInstrucao ON "
     "Participantes.CodNivelInstrucao = GrausDeInstrucao.Codigo WHERE Participantes.Codigo IN (%1)",
     &LinhasDaFicha::identificacao},
    {SecaoDaFicha::Endereco,
     "SELECT Codigo AS CodPartic, EnderecoCompleto, Numero, Complemento, Bairro, Cidade, UF, Pais, CEP "
     "FROM Participantes WHERE Codigo IN (%1)",
     &LinhasDaFicha::endereco},
    {SecaoDaFicha::Contato,
     "SELECT Participantes.Codigo AS CodPartic, FormasTratamento.Nome AS NomeFormaTratamento, "
     "Participantes.NomeEmail, Participantes.Tel, Participantes.Email100, Participantes.TamCaixaPostal, "
     "Participantes.Site, Participantes.FormaDeComunicacao FROM Participantes LEFT JOIN FormasTratamento ON "
     "Participantes.FormaTratamento = FormasTratamento.Codigo WHERE Participantes.Codigo IN (%1)",
     &LinhasDaFicha::contato},
    {SecaoDaFicha::Origem,
     "SELECT Codigo AS CodPartic, DataNasc, DataCasam, DataFalec, Naturalidade, Nacionalidade, NomeDoPai, "
     "NomeDaMae FROM Participantes WHERE Codigo IN (%1)",
     &LinhasDaFicha::origem},
    {SecaoDaFicha::Observacoes, "SELECT Codigo AS CodPartic, Obs FROM Participantes WHERE Codigo IN (%1)",
     &LinhasDaFicha::observacoes},
    {SecaoDaFicha::Anotacoes,
     "SELECT CodParticipante AS CodPartic, Anotacoes FROM Anotacoes WHERE UserName = :usuario AND "
     "CodParticipante IN (%1) ORDER BY Codigo",
     &LinhasDaFicha::anotacoes},
    {SecaoDaFicha::Movimentacao,
     "SELECT M.CodParticipante AS CodPartic, M.Data, M.Sentido, M.Igreja, M.Pastor, T.Nome AS NomeTipo "
     "FROM Movimentacoes AS M INNER JOIN TiposMovimento AS T ON M.CodTipoMov = T.Codigo "
     "WHERE M.CodParticipante IN (%1) ORDER BY M.Data",
     &LinhasDaFicha::movimentacao},
    {SecaoDaFicha::Historico,
     "SELECT H.CodParticipante AS CodPartic, H.Data, T.Nome AS NomeTipo, H.Complemento FROM Historico AS H "
     "INNER JOIN TiposHistorico AS T ON H.CodTipoHistorico = T.Codigo WHERE H.CodParticipante IN (%1) "
     "ORDER BY H.Data",
     &LinhasDaFicha::historico},
    {SecaoDaFicha::Integracao,
     "SELECT DISTINCT X.CodParticipante AS CodPartic, IIf(F.Nome Is Null, E.Nome, E.Nome & ' ( ' & F.Nome & ')') "
     "AS Texto FROM (EquipesXParticipantes AS X INNER JOIN Equipes AS E ON X.CodEquipe = E.Codigo) LEFT JOIN "
     "Funcoes AS F ON X.CodFuncao = F.Codigo WHERE X.CodParticipante IN (%1) ORDER BY Texto",
     &LinhasDaFicha::integracao},
    {SecaoDaFicha::Qualificacao,
     "SELECT DISTINCT X.CodParticipante AS CodPartic, T.Nome & ': ' & F.Nome AS Texto FROM "
     "(ParticipanteXFuncoes AS X INNER JOIN Funcoes AS F ON X.CodFuncao = F.Codigo) INNER JOIN TiposFuncao AS T "
     "ON F.TipoFuncao = T.Codigo WHERE X.CodParticipante IN (%1) ORDER BY Texto",
     &LinhasDaFicha::qualificacao},
    // Spouses first (type 8, the relation named for the relative's sex), then children.
    {SecaoDaFicha::Familia, nullptr, &LinhasDaFicha::familia},
};

// The connection and the settings are kept by reference and must outlive this object. The date is
// fixed here, so all the ages of one run are counted to the same day.
LinhasDaFicha::LinhasDaFicha(JetConnection &db, const TMainSettings &settings, const QString &usuario,
                             const QDate &hoje)
    : m_db(db), m_settings(settings), m_usuario(usuario), m_hoje(hoje)
{
}

QString LinhasDaFicha::Leitura::Texto(const char *coluna) const
{
    return rs.value(linha, QLatin1String(coluna)).toString();
}

QDate LinhasDaFicha::Leitura::Data(const char *coluna) const
{
    return StoredDate::dateOf(rs.value(linha, QLatin1String(coluna)));
}

// Each call replaces what an earlier one read. An empty list of codes only clears the lines and
// runs no statement. The codes should come without repeats: one that fell in two batches would
// have its lines appended twice.
void LinhasDaFicha::Carrega(const QList<int> &codigos, const SecaoDaFicha::Marcadas &marcadas)
{
    for (auto &secao : m_linhas)
        secao.clear();
    // With 1200 people the batches hold 500, 500 and 200 codes, since mid stops at the end of the
    // list. All the rows of a person come from a single statement, so its ORDER BY also gives the
    // order of that person's lines.
    for (qsizetype inicio = 0; inicio < codigos.size(); inicio += kPorLeitura) {
        QStringList lista;
        for (const int codigo : codigos.mid(inicio, kPorLeitura))
            lista << QString::number(codigo);
        for (const Definicao &d : kDefinicoes) {
            // An unticked section costs no query and stays empty, so Descreve skips it.
            if (marcadas[d.secao])
                carregaSecao(d, lista.join(QLatin1Char(',')));
        }
    }
}

void LinhasDaFicha::carregaSecao(const Definicao &d, const QString &codigos)
{
    // Type 8 links are searched from both sides, because the person may be stored as origin or as
    // destination, and once for each sex to pick the matching relation name. Type 1 is searched
    // only with the person as origin, which makes the destination the child. The closing ORDER BY
    // applies to the whole union: descending type puts 8 before 1, then names run alphabetically.
    // The text is built once, with its %1 markers still open.
    static const QString familia = QStringList{
        parente("CodOrigem", "CodDestino", "T.DestinoF", 8, "F"), parente("CodDestino", "CodOrigem", "T.OrigemF", 8, "F"),
        parente("CodOrigem", "CodDestino", "T.DestinoM", 8, "M"), parente("CodDestino", "CodOrigem", "T.OrigemM", 8, "M"),
        parente("CodOrigem", "CodDestino", "'Filho(a)'", 1, nullptr)}.join(QStringLiteral(" UNION "))
        + QStringLiteral(" ORDER BY CodTipoRelacionamento DESC, Nome");
    // One arg call below fills every %1 of the text, so the five parts of the family union all
    // receive the same codes.
    const QString sql = d.sql ? QString::fromUtf8(d.sql) : familia;
    QVariantMap valores;
    // Only the annotations statement has the :usuario parameter; it limits the rows to those of
    // the user given to the constructor.
    if (d.secao == SecaoDaFicha::Anotacoes)
        valores.insert(QStringLiteral("usuario"), m_usuario);
    const JetRecordset rs = m_db.Query(sql.arg(codigos), valores);
    QHash<int, QStringList> &porPessoa = m_linhas[d.secao];
    const int coluna = rs.columnIndex(QStringLiteral("CodPartic"));
    for (int i = 0; i < rs.RecordCount(); ++i) {
        // Rows of the same person append to one list, so several annotations or movements follow
        // each other in query order. The entry is created even when the formatter returns nothing;
        // Descreve treats an empty list like a missing one.
        QStringList &linhas = porPessoa[rs.value(i, coluna).toInt()];
        // The excess is dropped, not wrapped: a line of 230 characters loses its last 30.
        for (const QString &linha : (this->*d.formata)(Leitura{rs, i}))
            linhas << linha.left(kTamanhoDaLinha);
    }
}

QStringList LinhasDaFicha::Descreve(int codigo) const
{
    QStringList linhas;
    for (const SecaoDaFicha::Secao secao : SecaoDaFicha::OrdemDeImpressao()) {
        // Looking up with value leaves the hash unchanged and gives an empty list for a person
        // without rows, so an unknown code yields no lines at all.
        const QStringList daSecao = m_linhas[secao].value(codigo);
        if (daSecao.isEmpty())
            continue;
        // The empty line closes each section, the last one included.
        linhas << SecaoDaFicha::Titulo(secao) << daSecao << QString();
    }
    return linhas;
}

// Callers check that the birth date is valid before asking for the age.
QString LinhasDaFicha::idade(const QDate &nascimento) const
{
    return QString::number(U_OV_VarConversion::IdadeN(nascimento, m_hoje));
}

// Always eight lines: a label prints even when its value is empty, so this section appears for
// every person the statement finds.
QStringList LinhasDaFicha::identificacao(const Leitura &l) const
{
    return {QStringLiteral("Última Atualização: ") + StoredDate::displayText(StoredDate::wallClock(l.rs.value(l.linha, QStringLiteral("UltimaAtualizacao")))),
            QStringLiteral("Identidade: ") + l.Texto("Ident"),
            QStringLiteral("Órgao Emissor: ") + l.Texto("OrgaoEm"),
            QStringLiteral("Código de Contribuinte: ") + l.Texto("CodContribuinte"),
            QStringLiteral("CPF: ") + l.Texto("CPF"),
            QStringLiteral("Grau de Instrução: ") + l.Texto("NomeGrauInstrucao"),
            QStringLiteral("Tipo Sanguíneo: ") + l.Texto("TipoSang"),
            QStringLiteral("Estado Civil: ") + l.Texto("NomeEstadoCivil")};
}

QStringList LinhasDaFicha::endereco(const Leitura &l) const
{
    // Each part of the address is joined only when it is there, so that a
    // missing number or complement never takes the street with it.
    QStringList linhas{QStringLiteral("Endereço: ")
                           + TrelListagemEnderecos::Endereco(l.Texto("EnderecoCompleto"), l.Texto("Numero"),
                                                             m_settings.SepComp(), l.Texto("Complemento"),
                                                             m_settings.SepNum()),
                       QStringLiteral("Bairro: ") + l.Texto("Bairro"), QStringLiteral("Cidade: ") + l.Texto("Cidade"),
                       QStringLiteral("UF: ") + l.Texto("UF")};
    const QString pais = l.Texto("Pais");
    // The home country is left out whatever its case or outer blanks, so " Brasil " adds no line.
    // Other values do, an empty one included.
    if (pais.trimmed().toUpper() != QLatin1String("BRASIL"))
        linhas << QStringLiteral("País: ") + pais;
    linhas << QStringLiteral("CEP: ") + l.Texto("CEP");
    return linhas;
}

QStringList LinhasDaFicha::contato(const Leitura &l) const
{
    return {QStringLiteral("Forma de Tratamento: ") + l.Texto("NomeFormaTratamento"),
            QStringLiteral("Nome para E-mail/Correspondência: ") + l.Texto("NomeEmail"),
            QStringLiteral("Telefone(s): ") + l.Texto("Tel"),
            QStringLiteral("E-mail(s): ") + l.Texto("Email100"),
            QStringLiteral("Tamanho da CaixaPostal: ") + l.Texto("TamCaixaPostal"),
            QStringLiteral("Site: ") + l.Texto("Site"),
            QStringLiteral("Forma  de Comunicaçao: ") + formaDeComunicacao(l.Texto("FormaDeComunicacao"))};
}

QStringList LinhasDaFicha::origem(const Leitura &l) const
{
    const QDate nascimento = l.Data("DataNasc");
    QString linha = QStringLiteral("Data Nasc.: ");
    // The age goes in only with a valid date: born on 20/05/1980 and printed on 21/05/2026 gives
    // "20/05/1980 (46)".
    if (nascimento.isValid())
        linha += data(nascimento) + QStringLiteral(" (") + idade(nascimento) + QLatin1Char(')');
    return {linha,
            QStringLiteral("Data Casam.: ") + data(l.Data("DataCasam")),
            QStringLiteral("Data Falec.: ") + data(l.Data("DataFalec")),
            QStringLiteral("Naturalidade: ") + l.Texto("Naturalidade"),
            QStringLiteral("Nacionalidade: ") + l.Texto("Nacionalidade"),
            QStringLiteral("Nome do Pai: ") + l.Texto("NomeDoPai"),
            QStringLiteral("Nome da Mãe: ") + l.Texto("NomeDaMae")};
}

QStringList LinhasDaFicha::observacoes(const Leitura &l) const
{
    return linhasDoMemo(l.Texto("Obs"));
}

// Called once for each annotation; a blank one adds nothing between its neighbours.
QStringList LinhasDaFicha::anotacoes(const Leitura &l) const
{
    return linhasDoMemo(l.Texto("Anotacoes"));
}

QStringList LinhasDaFicha::movimentacao(const Leitura &l) const
{
    const QString sentido = l.Texto("Sentido");
    // Only "A" and "D" have a name; another value leaves the place before "por" empty.
    const QString nome = sentido == QLatin1String("A")   ? QStringLiteral("Admissão")
                         : sentido == QLatin1String("D") ? QStringLiteral("Demissão")
                                                         : QString();
    return {data(l.Data("Data")) + QStringLiteral(" (") + nome + QStringLiteral(" por ") + l.Texto("NomeTipo")
            + QStringLiteral(") Igreja: ") + l.Texto("Igreja") + QStringLiteral("  Pastor: ") + l.Texto("Pastor")};
}

// One line a relative, such as "Filho(a): Ana (12)", or "Filho(a): Ana" without a birth date.
QStringList LinhasDaFicha::familia(const Leitura &l) const
{
    QString linha = l.Texto("Relacao") + QStringLiteral(": ") + l.Texto("Nome");
    const QDate nascimento = l.Data("DataNasc");
    if (nascimento.isValid())
        linha += QStringLiteral(" (") + idade(nascimento) + QLatin1Char(')');
    return {linha};
}

QStringList LinhasDaFicha::historico(const Leitura &l) const
{
    return {QStringLiteral("Data: ") + data(l.Data("Data")) + QStringLiteral(" Evento: ") + l.Texto("NomeTipo")
            + QLatin1Char(' ') + l.Texto("Complemento")};
}

QStringList LinhasDaFicha::integracao(const Leitura &l) const
{
    return {QStringLiteral("Equipe/Função: ") + l.Texto("Texto")};
}

// The statement has already joined type and function with ": ", so no label is added.
QStringList LinhasDaFicha::qualificacao(const Leitura &l) const
{
    return {l.Texto("Texto")};
}
