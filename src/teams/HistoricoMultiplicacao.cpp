/*
 * Reads, checks and writes the multiplication records of a cell in HistoricoMultiplicacaoCelula. A
 * record is identified by its cell and its date and time, which is why a change needs the original
 * date besides the new one. Grava runs its checks in a fixed order and stops at the first refusal,
 * passing through recusa so that the message, the box to focus and the false result stay together.
 * The messages are built from the configured word for a cell and its articles.
 */
#include "teams/HistoricoMultiplicacao.h"

#include "core/db/DbError.h"
#include "core/db/JetConnection.h"
#include "core/db/JetRow.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/security/TSessao.h"

namespace {

QString inicialMaiuscula(const QString &texto)
{
    return texto.isEmpty() ? texto : texto.left(1).toUpper() + texto.mid(1);
}

// Null, invalid and blank text all count as not filled, but a 0 does not, since its text is "0".
bool vazio(const QVariant &v)
{
    return v.isNull() || !v.isValid() || v.toString().trimmed().isEmpty();
}

} // namespace

HistoricoMultiplicacao::HistoricoMultiplicacao(TSessao &sessao, const TMainSettings &settings)
    : m_sessao(sessao), m_settings(settings), m_mensagens(sessao.Mensagens())
{
}

QVector<HistoricoMultiplicacao::Registro> HistoricoMultiplicacao::Lista(int celula) const
{
    // The left joins keep a record whose leader or new cell no longer has a row; only the matching
    // name is then missing. The columns are read by position below, so the order of the SELECT
    // must follow the fields of Registro.
    const JetRecordset rs = m_sessao.Conexao().Query(
        QStringLiteral("SELECT h.DataMultiplicacao, h.CodLiderNaMultiplicacao, h.NumMembrosNaMultiplicacao, "
                       "h.NumMembrosNaNovaCelula, h.CodCelulaFilha, p.Nome, e.Nome FROM (HistoricoMultiplicacaoCelula h "
                       "LEFT JOIN Participantes p ON p.Codigo = h.CodLiderNaMultiplicacao) LEFT JOIN Equipes e "
                       "ON e.Codigo = h.CodCelulaFilha WHERE h.CodCelula = :c ORDER BY h.DataMultiplicacao"),
        {{QStringLiteral("c"), celula}});
    QVector<Registro> lista;
    for (int i = 0; i < rs.RecordCount(); ++i)
        lista.append({celula, rs.value(i, 0).toDateTime(), rs.value(i, 1), rs.value(i, 2), rs.value(i, 3), rs.value(i, 4),
                      rs.text(i, 5), rs.text(i, 6)});
    return lista;
}

QVector<QPair<int, QString>> HistoricoMultiplicacao::Celulas() const
{
    const JetRecordset rs =
        m_sessao.Conexao().Query(QStringLiteral("SELECT Codigo, Nome FROM Equipes WHERE TipoEquipe = 'C' ORDER BY Nome"));
    QVector<QPair<int, QString>> celulas;
    for (int i = 0; i < rs.RecordCount(); ++i)
        celulas.append({rs.value(i, 0).toInt(), rs.text(i, 1)});
    return celulas;
}

QVector<ItemDeLista> HistoricoMultiplicacao::Lideres() const
{
    QVector<ItemDeLista> pessoas;
    m_sessao.Conexao().QueryEach(
        QStringLiteral("SELECT Codigo, Nome FROM Participantes WHERE TipoPessoa = 'F' ORDER BY Nome"), {},
        [&pessoas](const JetRow &linha) { pessoas.append({linha.value(0).toInt(), linha.text(1)}); });
    return pessoas;
}

HistoricoMultiplicacao::Registro HistoricoMultiplicacao::Novo(int celula) const
{
    // Leader, member counts and new cell stay null, which Grava treats as not filled, so the user
    // has to supply them before the row can be saved.
    Registro r;
    r.celula = celula;
    r.data = m_sessao.DataHoraSistema();
    return r;
}

QString HistoricoMultiplicacao::TituloDaFilha() const
{
    // The definite article doubles as the gender ending: with "Célula" and "a" the pieces join as
    // "Célula criada".
    return m_settings.NomeCelulaSingular() + QStringLiteral(" criad") + m_settings.ArtigoDefCelula();
}

QString HistoricoMultiplicacao::nomeDaCelula(int codigo) const
{
    return m_sessao.Conexao()
        .Scalar(QStringLiteral("SELECT Nome FROM Equipes WHERE Codigo = :c"), {{QStringLiteral("c"), codigo}})
        .toString();
}

bool HistoricoMultiplicacao::recusa(const QString &texto, QString *campo, const char *nome)
{
    // An empty text shows nothing, for the cases where CampoVazio has been called with the field's
    // label beforehand. The result is always false so that a check can return this call directly.
    if (!texto.isEmpty())
        m_mensagens.Mostra(texto);
    if (campo)
        *campo = QString::fromLatin1(nome);
    return false;
}

bool HistoricoMultiplicacao::Grava(const Registro &r, const std::optional<QDateTime> &dataOriginal, QString *campo)
{
    JetConnection &db = m_sessao.Conexao();
    // Here too the article serves as an ending inside words: with "a" and "Célula", "mesm%3"
    // becomes "mesma" and "filh%4" becomes "filha".
    const QString a = m_settings.ArtigoDefCelula(), p = m_settings.NomeCelulaSingular();
    // A null child turns into 0 here, so the comparisons below first ask vazio(r.filha) instead of
    // trusting the number.
    const int filha = r.filha.toInt();
    // The cell it came from, by code: a cell cannot originate its own origin.
    const int origem =
        db.Scalar(QStringLiteral("SELECT CodCelulaPai FROM Equipes WHERE Codigo = :c"), {{QStringLiteral("c"), r.celula}}).toInt();
    if (!vazio(r.filha) && filha == r.celula)
        return recusa(QStringLiteral("%1 %2 não pode originar a si mesm%3!")
                          .arg(inicialMaiuscula(m_settings.ArtigoIndefCelula()), p, a),
                      campo, "CodCelulaFilha");
    // origem is 0 when the cell has no row or no recorded origin, and the check is then skipped.
    // If cell 8 came from cell 5, a record of cell 8 with child 5 is refused here.
    if (!vazio(r.filha) && origem > 0 && filha == origem)
        return recusa(QStringLiteral("%1 %2 não pode originar %3 %2 que %3 originou!")
                          .arg(inicialMaiuscula(m_settings.ArtigoIndefCelula()), p, a),
                      campo, "CodCelulaFilha");
    // Asked only for a new record: on a change the row being edited would be counted itself and
    // the save refused. The texts are filled in by one arg call, which replaces all markers in a
    // single pass, so a cell name that contains "%1" is shown as it is.
    if (!dataOriginal && !vazio(r.filha)
        && db.Scalar(QStringLiteral("SELECT Count(*) FROM HistoricoMultiplicacaoCelula WHERE CodCelula = :c AND CodCelulaFilha = :f"),
                     {{QStringLiteral("c"), r.celula}, {QStringLiteral("f"), filha}})
                   .toInt()
            > 0)
        return recusa(QStringLiteral("%1 %2 \"%3\" já foi cadastrad%4 como %2 filh%4 d%4 %5 \"%6\"!")
                          .arg(inicialMaiuscula(a), p.toLower(), nomeDaCelula(filha), a, p, nomeDaCelula(r.celula)),
                      campo, "CodCelulaFilha");
    // Only whether a cell was chosen matters here, so any filled value is passed on as "x" and an
    // empty one as an empty text. The label becomes, for example, "Célula Filha".
    if (m_mensagens.CampoVazio(p + QStringLiteral(" Filh") + a, vazio(r.filha) ? QString() : QStringLiteral("x")))
        return recusa({}, campo, "CodCelulaFilha");
    if (m_mensagens.CampoVazio(QStringLiteral("Líder"), vazio(r.lider) ? QString() : QStringLiteral("x")))
        return recusa({}, campo, "CodLiderNaMultiplicacao");
    // The number's own text is passed, so a count of 0 is not an empty text.
    if (m_mensagens.CampoVazio(QStringLiteral("Nº de membros da célula original"), r.membros.toString()))
        return recusa({}, campo, "NumMembrosNaMultiplicacao");
    if (m_mensagens.CampoVazio(QStringLiteral("Nº de membros da nova célula"), r.membrosNova.toString()))
        return recusa({}, campo, "NumMembrosNaNovaCelula");
    if (!r.data.isValid())
        return recusa(QStringLiteral("Você não preencheu o campo data!"), campo, "DataMultiplicacao");
    // One map serves both statements. The d0 value is read only by the UPDATE; for a new record it
    // is an invalid date.
    const QVariantMap v{{QStringLiteral("c"), r.celula}, {QStringLiteral("d"), r.data}, {QStringLiteral("l"), r.lider.toInt()},
                        {QStringLiteral("m"), r.membros.toInt()}, {QStringLiteral("n"), r.membrosNova.toInt()},
                        {QStringLiteral("f"), filha}, {QStringLiteral("d0"), dataOriginal.value_or(QDateTime())}};
    try {
        // The row is looked up by its old date because the date is one of the columns that may
        // change. Searching by :d would miss the row as soon as the user edited it.
        if (dataOriginal)
            db.Execute(QStringLiteral("UPDATE HistoricoMultiplicacaoCelula SET DataMultiplicacao = :d, "
                                      "CodLiderNaMultiplicacao = :l, NumMembrosNaMultiplicacao = :m, "
                                      "NumMembrosNaNovaCelula = :n, CodCelulaFilha = :f "
                                      "WHERE CodCelula = :c AND DataMultiplicacao = :d0"),
                       v);
        else
            db.Execute(QStringLiteral("INSERT INTO HistoricoMultiplicacaoCelula (CodCelula, DataMultiplicacao, "
                                      "CodLiderNaMultiplicacao, NumMembrosNaMultiplicacao, NumMembrosNaNovaCelula, "
                                      "CodCelulaFilha) VALUES (:c, :d, :l, :m, :n, :f)"),
                       v);
    } catch (const DbError &) {
        // The key is the cell and the moment: two records of one moment are one too many.
        return recusa(QStringLiteral("Já existe um registro de histórico d%1 %2 nesta data e hora!").arg(a, p), campo,
                      "DataMultiplicacao");
    }
    return true;
}

bool HistoricoMultiplicacao::Exclui(const Registro &r)
{
    // False means that the user declined and nothing was deleted. The database call has no catch
    // here, unlike in Grava, so an exception from it reaches the caller.
    if (!m_mensagens.Confirma(QStringLiteral("Confirma a exclusão do registro de histórico selecionado?")))
        return false;
    m_sessao.Conexao().Execute(QStringLiteral("DELETE FROM HistoricoMultiplicacaoCelula WHERE CodCelula = :c AND "
                                              "DataMultiplicacao = :d"),
                               {{QStringLiteral("c"), r.celula}, {QStringLiteral("d"), r.data}});
    return true;
}
