/*
 * Loads, saves and deletes hymnals, their Bible readings and authors through the session's
 * database connection, and tells the user why an operation is refused. Row mappers turn each
 * SELECT's columns into structs by position, so every query text and its mapper must change
 * together. A save validates first, then opens a transaction; given the record as it was read, it
 * rereads the row and updates only if nothing changed, while without one it inserts. Deletions ask
 * for confirmation and check dependent rows. The list of reading uses is kept in memory and
 * rebuilt when a saved reading brings a new one.
 */
#include "music/dtmHinarios.h"

#include "core/db/JetConnection.h"
#include "core/db/JetTransaction.h"
#include "core/security/TSessao.h"
#include "core/services/MessageService.h"
#include "music/ListaDeLinhas.h"
#include "music/dtmMusicas.h"

namespace {

using M = MessageService;

// Starting contents of m_formasDeUso. They stay in use until a reading is saved with a description
// outside the list; atualizaFormasDeUso then replaces them with what the table holds.
const QStringList kFormasDeUso = {QStringLiteral("Leitura bíblica"),
                                  QStringLiteral("Leitura bíblica alternada"),
                                  QStringLiteral("Leitura bíblica alternada homens/mulheres"),
                                  QStringLiteral("Leitura bíblica com hino"),
                                  QStringLiteral("Leitura bíblica em uníssono"),
                                  QStringLiteral("Leitura bíblica responsiva")};

// An empty text becomes an invalid QVariant, which is bound as NULL. On the way back toString()
// turns NULL into an empty string, so the structs hold only strings and need no null case.
QVariant textoOuNulo(const QString &texto) { return texto.isEmpty() ? QVariant() : QVariant(texto); }

// The indexes follow the column order of kLeitura. The number loses its leading zeros here, so a
// Leitura carries "12" where the table holds "000012"; SalvaLeitura pads it again before comparing
// or writing.
TdmHinarios::Leitura leituraDaLinha(const QVector<QVariant> &r)
{
    TdmHinarios::Leitura l;
    l.Codigo = r.at(0).toInt();
    l.Numero = TdmMusicas::RetiraZerosAEsquerda(r.at(1).toString());
    l.Nome = r.at(2).toString();
    l.CodHinario = r.at(3).toInt();
    l.Texto = r.at(4).toString();
    l.Origem = r.at(5).toString();
    l.Descricao = r.at(6).toString();
    l.Importada = r.at(7).toString();
    return l;
}

const QString kLeitura = QStringLiteral(
    "SELECT Codigo, Numero, Nome, CodHinario, Texto, Origem, Descricao, Importada FROM LeiturasBiblicas ");

// Reads the four fixed columns of kHinario and then the text columns. CodEditora stays a QVariant,
// so a hymnal without a publisher keeps its NULL instead of turning into code 0.
TdmHinarios::Hinario hinarioDaLinha(const QVector<QVariant> &r)
{
    TdmHinarios::Hinario h{r.at(0).toInt(), r.at(1).toString(), r.at(2), r.at(3).toString(), {}};
    const auto &textos = TdmHinarios::TextosDoHinario();
    // Text columns start at index 4, in the order of TextosDoHinario: i = 0 reads r.at(4),
    // Apresentacao, and i = 7 reads r.at(11), Conteudo.
    for (int i = 0; i < textos.size(); ++i)
        h.Textos.insert(textos.at(i).first, r.at(4 + i));
    return h;
}

// The text columns joined by commas, each with the prefix before it. Without a prefix it gives the
// column list of a SELECT or INSERT; with ":" it gives the matching placeholders in the same
// order, ":Apresentacao, :Agradecimentos, ...".
QString colunasDeTexto(const QString &prefixo = QString())
{
    QStringList colunas;
    for (const auto &[coluna, legenda] : TdmHinarios::TextosDoHinario())
        colunas << prefixo + coluna;
    return colunas.join(QStringLiteral(", "));
}

const QString kAutor = QStringLiteral("SELECT Codigo, Nome, PeriodoVida, Seculo, IDHinario FROM Autores ");

// PeriodoVida and Seculo come out as empty strings when NULL, and a NULL IDHinario as 0, the value
// that marks an author as not imported.
TdmHinarios::Autor autorDaLinha(const QVector<QVariant> &r)
{
    return {r.at(0).toInt(), r.at(1).toString(), r.at(2).toString(), r.at(3).toString(), r.at(4).toInt()};
}

// Built during static initialization. That works because TextosDoHinario keeps its list in a
// function-local static, created on the first call however early it comes.
const QString kHinario =
    QStringLiteral("SELECT Codigo, Nome, CodEditora, Importado, %1 FROM Hinarios ").arg(colunasDeTexto());

} // namespace

TdmHinarios::TdmHinarios(TSessao &sessao, QObject *parent)
    : QObject(parent), m_sessao(sessao), m_db(sessao.Conexao()), m_mensagens(sessao.Mensagens()),
      m_formasDeUso(kFormasDeUso)
{
}

// True means the save must stop, and the user has already been told why. Blanks count as empty,
// but the value itself is not trimmed here.
bool TdmHinarios::campoVazio(const QString &legenda, const QString &valor) const
{
    if (!valor.trimmed().isEmpty())
        return false;
    m_mensagens.ShowMessage(QStringLiteral("O campo \"%1\" não pode estar vazio!").arg(legenda));
    return true;
}

// Compares the row as it is now with the row as the user first read it. Without lido there is
// nothing to compare, as in an insertion. A row deleted meanwhile arrives as an empty optional,
// which differs from lido and so counts as changed. After true the transaction is already rolled
// back, so the caller must return without writing or committing.
template <typename Registro>
bool TdmHinarios::alteradoPorOutraEstacao(JetTransaction &transacao, const std::optional<Registro> &agora,
                                          const std::optional<Registro> &lido, const QString &mensagem) const
{
    if (!lido || agora == lido)
        return false;
    // Nothing stays locked while the user reads the message.
    transacao.Rollback();
    m_mensagens.ShowMessage(mensagem);
    return true;
}

// Only an explicit Yes confirms; closing the dialog or any other answer counts as a refusal.
bool TdmHinarios::confirma(const QString &pergunta) const
{
    return m_mensagens.MessageDlg(pergunta, M::DlgType::Confirmation, M::mbYes | M::mbNo) == M::mrYes;
}

// Column name and caption of each long text of a hymnal. The order fixes the positions
// hinarioDaLinha reads, and the names serve as keys of Hinario::Textos and as statement
// parameters. A pair added here enters the SELECT, INSERT and UPDATE at once, so the column must
// exist in Hinarios.
const QVector<QPair<QString, QString>> &TdmHinarios::TextosDoHinario()
{
    static const QVector<QPair<QString, QString>> textos = {
        {QStringLiteral("Apresentacao"), QStringLiteral("Apresentação")},
        {QStringLiteral("Agradecimentos"), QStringLiteral("Agradecimentos")},
        {QStringLiteral("AssessoriaTecnica"), QStringLiteral("Ficha técnica")},
        {QStringLiteral("Comissao"), QStringLiteral("Comissão ")},
        {QStringLiteral("Prefacio"), QStringLiteral("Prefácio")},
        {QStringLiteral("Instrucoes"), QStringLiteral("Instruções de Uso")},
        {QStringLiteral("Obs"), QStringLiteral("Observações")},
        {QStringLiteral("Conteudo"), QStringLiteral("Conteúdo")},
    };
    return textos;
}

QVector<TdmHinarios::Hinario> TdmHinarios::Hinarios() const
{
    QVector<Hinario> lista;
    const JetRecordset rs = m_db.Query(kHinario + QStringLiteral("ORDER BY Nome"));
    for (const QVector<QVariant> &r : rs.rows())
        lista << hinarioDaLinha(r);
    return lista;
}

QVector<ItemDeLista> TdmHinarios::Editoras() const
{
    QVector<ItemDeLista> lista;
    const JetRecordset rs =
        m_db.Query(QStringLiteral("SELECT Codigo, Nome FROM Participantes WHERE TipoPessoa = 'J' ORDER BY Nome"));
    for (int i = 0; i < rs.RecordCount(); ++i)
        lista.append({rs.value(i, 0).toInt(), rs.text(i, 1)});
    return lista;
}

// An empty result means the row does not exist. SalvaHinario relies on this to notice a hymnal
// deleted while it was being edited.
std::optional<TdmHinarios::Hinario> TdmHinarios::CarregaHinario(int codigo) const
{
    const JetRecordset rs = m_db.Query(kHinario + QStringLiteral("WHERE Codigo = :c"), {{QStringLiteral("c"), codigo}});
    if (rs.IsEmpty())
        return std::nullopt;
    return hinarioDaLinha(rs.row(0));
}

// Inserts when lido is empty, otherwise updates. For an update h.Codigo must equal lido->Codigo,
// since the change check reads by the latter and the UPDATE writes by the former. The name is
// trimmed in h itself, even when the save is then refused.
TdmHinarios::Gravacao TdmHinarios::SalvaHinario(Hinario &h, const std::optional<Hinario> &lido)
{
    const bool incluindo = !lido;
    const QString legenda = QStringLiteral("Nome do Hinário");
    h.Nome = h.Nome.trimmed();
    // The empty test comes first and short-circuits, so the search for a duplicate name runs only
    // with a real name.
    if (campoVazio(legenda, h.Nome)
        || m_sessao.NomeJaExiste(incluindo ? TSessao::DsState::Insert : TSessao::DsState::Edit,
                                 QStringLiteral("Hinarios"), QStringLiteral("Nome"), QStringLiteral("Codigo"), h.Nome,
                                 h.Codigo, legenda))
        return Gravacao::Recusada;
    // One parameter map serves both statements, so the INSERT is handed "c" too, although its text
    // does not name it.
    QVariantMap p = {{QStringLiteral("n"), h.Nome}, {QStringLiteral("e"), h.CodEditora}, {QStringLiteral("c"), h.Codigo}};
    QStringList atribuicoes;
    for (const auto &[coluna, legenda] : TextosDoHinario()) {
        // A text missing from h.Textos reads as empty and, like an empty one, is stored as NULL.
        // Each column also yields an assignment such as "Obs = :Obs" for the UPDATE.
        const QString texto = h.Textos.value(coluna).toString();
        p.insert(coluna, texto.isEmpty() ? QVariant() : QVariant(texto));
        atribuicoes << coluna + QStringLiteral(" = :") + coluna;
    }
    // The column names are this module's own constants.
    JetTransaction transacao(m_db);
    if (incluindo) {
        // Mirrors in h the 'N' written by the INSERT. The UPDATE does not touch Importado, so an
        // imported hymnal keeps its mark after editing.
        h.Importado = QStringLiteral("N");
        m_db.Execute(QStringLiteral("INSERT INTO Hinarios (Nome, CodEditora, Importado, %1) VALUES (:n, :e, 'N', %2)")
                         .arg(colunasDeTexto(), colunasDeTexto(QStringLiteral(":"))),
                     p);
        // Must directly follow the INSERT, before another insertion on this connection can change
        // the last code. The caller gets the new code through h.
        h.Codigo = int(m_db.LastInsertCode());
    } else {
        // The reread happens inside the transaction that will write, so the comparison and the
        // UPDATE belong to the same unit of work.
        if (alteradoPorOutraEstacao(transacao, CarregaHinario(lido->Codigo), lido,
                                    QStringLiteral("Este hinário foi alterado ou excluído por outro usuário!")))
            return Gravacao::AlteradaPorOutraEstacao;
        m_db.Execute(QStringLiteral("UPDATE Hinarios SET Nome = :n, CodEditora = :e, %1 WHERE Codigo = :c")
                         .arg(atribuicoes.join(QStringLiteral(", "))),
                     p);
    }
    transacao.Commit();
    return Gravacao::Gravada;
}

// Returns true only when the hymnal was deleted. Readings and their theme links are removed along
// with it, but songs are not: a single song in the hymnal refuses the deletion, even after the
// user has said yes.
bool TdmHinarios::ExcluiHinario(int codigo, const QString &legenda)
{
    const QVariantMap p = {{QStringLiteral("c"), codigo}};
    // Its Bible readings go with it: the question says so, never a silent loss.
    const int leituras = m_db.Scalar(QStringLiteral("SELECT Count(*) FROM LeiturasBiblicas WHERE CodHinario = :c"), p).toInt();
    const QString pergunta = leituras == 0
        ? QStringLiteral("Confirma a exclusão do hinário \"%1\"?").arg(legenda)
        : QStringLiteral("O hinário \"%1\" possui %2 leitura(s) bíblica(s), que também serão excluídas com seus temas "
                         "relacionados. Confirma a exclusão do hinário e de suas leituras?")
              .arg(legenda)
              .arg(leituras);
    if (!confirma(pergunta))
        return false;
    if (m_db.Scalar(QStringLiteral("SELECT Count(*) FROM Musicas WHERE CodHinario = :c"), p).toInt() > 0) {
        m_mensagens.ShowMessage(QStringLiteral(
            "Você não pode excluir este hinário porque ele possui música(s) cadastradas pertencente(s) a ele!"));
        return false;
    }
    // The theme links go first because their subquery finds them through LeiturasBiblicas; with
    // the readings already gone it would match nothing and the links would stay. One transaction
    // covers the three deletions, so they succeed or fail together.
    JetTransaction::Run(m_db, [&] {
        // Readings left behind would name a hymnal that no longer exists.
        m_db.Execute(QStringLiteral("DELETE FROM LeiturasXTemas WHERE CodLeitura IN "
                                    "(SELECT Codigo FROM LeiturasBiblicas WHERE CodHinario = :c)"),
                     p);
        m_db.Execute(QStringLiteral("DELETE FROM LeiturasBiblicas WHERE CodHinario = :c"), p);
        m_db.Execute(QStringLiteral("DELETE FROM Hinarios WHERE Codigo = :c"), p);
    });
    return true;
}

QVector<TdmHinarios::Leitura> TdmHinarios::LeiturasDoHinario(int codHinario) const
{
    QVector<Leitura> lista;
    // Numero is saved as zero-padded text, which makes text order agree with numeric order:
    // "000002" comes before "000010", while "10" would come before "2".
    const JetRecordset rs = m_db.Query(kLeitura + QStringLiteral("WHERE CodHinario = :h ORDER BY Numero, Nome"),
                                       {{QStringLiteral("h"), codHinario}});
    for (const QVector<QVariant> &r : rs.rows())
        lista << leituraDaLinha(r);
    return lista;
}

QVector<TdmHinarios::Leitura> TdmHinarios::LeiturasBiblicas() const
{
    QVector<Leitura> lista;
    const JetRecordset rs = m_db.Query(kLeitura + QStringLiteral("ORDER BY Nome, Codigo"));
    for (const QVector<QVariant> &r : rs.rows())
        lista << leituraDaLinha(r);
    return lista;
}

std::optional<TdmHinarios::Leitura> TdmHinarios::CarregaLeitura(int codigo) const
{
    const JetRecordset rs = m_db.Query(kLeitura + QStringLiteral("WHERE Codigo = :c"), {{QStringLiteral("c"), codigo}});
    if (rs.IsEmpty())
        return std::nullopt;
    return leituraDaLinha(rs.row(0));
}

// Inserts when lido is empty, otherwise updates the row, with the same rule as SalvaHinario that
// both codes agree. Number, title, text and Bible reference are required; the description is
// optional.
TdmHinarios::Gravacao TdmHinarios::SalvaLeitura(Leitura &l, const std::optional<Leitura> &lido)
{
    if (campoVazio(QStringLiteral("Número da leitura"), l.Numero))
        return Gravacao::Recusada;
    const QVector<QPair<QString, QString>> obrigatorios = {
        {l.Nome, QStringLiteral("O título da leitura não pode estar vazio!")},
        {l.Texto, QStringLiteral("O texto da leitura não pode estar vazio!")},
        {l.Origem, QStringLiteral("A referência bíblica da leitura não pode estar vazia!")}};
    // Stops at the first empty field, so the user sees one message at a time, in the order of the
    // list.
    for (const auto &[valor, mensagem] : obrigatorios)
        if (valor.trimmed().isEmpty()) {
            m_mensagens.ShowMessage(mensagem);
            return Gravacao::Recusada;
        }
    // Stored form of the number: "12" becomes "000012". The searches below compare text, so they
    // need this same form to find a match.
    const QString numero = TdmMusicas::CompletaComZerosAEsquerda(l.Numero.trimmed(), 6);
    // Title and description are trimmed for storage, while text and reference go in exactly as
    // typed. A blank description becomes NULL, which keeps it out of the list atualizaFormasDeUso
    // builds.
    const QVariantMap p = {{QStringLiteral("num"), numero},        {QStringLiteral("h"), l.CodHinario},
                           {QStringLiteral("c"), l.Codigo},        {QStringLiteral("n"), l.Nome.trimmed()},
                           {QStringLiteral("t"), l.Texto},         {QStringLiteral("o"), l.Origem},
                           {QStringLiteral("d"), textoOuNulo(l.Descricao.trimmed())}};
    // Hymns and readings share one numbering within a hymnal, so both tables are counted. The
    // reading's own code is left out, or saving it again with its number unchanged would be
    // refused.
    const int ocupado =
        m_db.Scalar(QStringLiteral("SELECT Count(*) FROM LeiturasBiblicas WHERE CodHinario = :h AND Numero = :num "
                                   "AND Codigo <> :c"),
                    p)
            .toInt()
        + m_db.Scalar(QStringLiteral("SELECT Count(*) FROM Musicas WHERE CodHinario = :h AND NumHino = :num"), p).toInt();
    if (ocupado > 0) {
        m_mensagens.ShowMessage(QStringLiteral("Já existe hino ou leitura bíblica cadastrada com o número %1 neste hinário !")
                                    .arg(l.Numero.trimmed()));
        return Gravacao::Recusada;
    }
    JetTransaction transacao(m_db);
    if (!lido) {
        m_db.Execute(QStringLiteral("INSERT INTO LeiturasBiblicas (Numero, Nome, CodHinario, Texto, Origem, Descricao, "
                                    "Importada) VALUES (:num, :n, :h, :t, :o, :d, 'N')"),
                     p);
        l.Codigo = int(m_db.LastInsertCode());
    } else {
        if (alteradoPorOutraEstacao(transacao, CarregaLeitura(lido->Codigo), lido,
                                    QStringLiteral("Esta leitura foi alterada ou excluída por outro usuário!")))
            return Gravacao::AlteradaPorOutraEstacao;
        // Saving always sets Importada to 'N', so an imported reading loses that mark once it is
        // edited.
        m_db.Execute(QStringLiteral("UPDATE LeiturasBiblicas SET Numero = :num, Nome = :n, CodHinario = :h, Texto = :t, "
                                    "Origem = :o, Descricao = :d, Importada = 'N' WHERE Codigo = :c"),
                     p);
    }
    transacao.Commit();
    // Passes the stored flag and number back to the caller, the number again without leading
    // zeros: "000012" returns as "12".
    l.Importada = QStringLiteral("N");
    l.Numero = TdmMusicas::RetiraZerosAEsquerda(numero);
    // Called after the commit because the rebuild reads the table, where the new description must
    // already be present.
    atualizaFormasDeUso(l.Descricao.trimmed());
    return Gravacao::Gravada;
}

// Does nothing for an empty or already listed description, which saves a query on most repeated
// uses. Otherwise the whole list is read again, so from then on it holds the distinct descriptions
// in the table, in alphabetical order.
void TdmHinarios::atualizaFormasDeUso(const QString &descricao)
{
    if (descricao.isEmpty() || m_formasDeUso.contains(descricao))
        return;
    m_formasDeUso.clear();
    const JetRecordset rs = m_db.Query(
        QStringLiteral("SELECT DISTINCT Descricao FROM LeiturasBiblicas WHERE Descricao IS NOT NULL ORDER BY Descricao"));
    for (const QVector<QVariant> &r : rs.rows())
        m_formasDeUso << r.at(0).toString();
}

// Theme links block the deletion here, whereas ExcluiHinario removes them together with the
// readings.
bool TdmHinarios::ExcluiLeitura(int codigo)
{
    if (!confirma(QStringLiteral("Confirma a exclusão da leitura bíblica selecionada?")))
        return false;
    const QVariantMap p = {{QStringLiteral("c"), codigo}};
    if (m_db.Scalar(QStringLiteral("SELECT Count(*) FROM LeiturasXTemas WHERE CodLeitura = :c"), p).toInt() > 0) {
        m_mensagens.ShowMessage(
            QStringLiteral("Você não pode excluir esta leitura bíblica porque ela possui tema(s) relacionado(s)!"));
        return false;
    }
    m_db.Execute(QStringLiteral("DELETE FROM LeiturasBiblicas WHERE Codigo = :c"), p);
    return true;
}

QString TdmHinarios::LegendaDaLeitura(const Leitura &l)
{
    const QString numero = TdmMusicas::CompletaComZerosAEsquerda(l.Numero.trimmed(), 6);
    // Takes the last three of the six padded digits: number "12" gives "000012", and the caption
    // starts with "012 - ".
    return numero.mid(3, 3) + QStringLiteral(" - ") + l.Nome;
}

QVector<TdmHinarios::Autor> TdmHinarios::Autores() const
{
    QVector<Autor> lista;
    const JetRecordset rs = m_db.Query(kAutor + QStringLiteral("ORDER BY Nome"));
    for (const QVector<QVariant> &r : rs.rows())
        lista << autorDaLinha(r);
    return lista;
}

std::optional<TdmHinarios::Autor> TdmHinarios::carregaAutor(int codigo) const
{
    const JetRecordset rs = m_db.Query(kAutor + QStringLiteral("WHERE Codigo = :c"), {{QStringLiteral("c"), codigo}});
    if (rs.IsEmpty())
        return std::nullopt;
    return autorDaLinha(rs.row(0));
}

// Inserts when lido is empty, otherwise updates. An author with a nonzero IDHinario came from a
// hymnal import and cannot be edited; the test is skipped for insertions.
TdmHinarios::Gravacao TdmHinarios::SalvaAutor(Autor &a, const std::optional<Autor> &lido)
{
    const bool incluindo = !lido;
    if (!incluindo && a.IDHinario != 0) {
        m_mensagens.ShowMessage(QStringLiteral(
            "Você não pode alterar este autor porque ele foi incluído através da importação de um hinário!"));
        return Gravacao::Recusada;
    }
    a.Nome = a.Nome.trimmed();
    if (a.Nome.isEmpty()) {
        m_mensagens.ShowMessage(QStringLiteral("Você não pode cadastrar um autor com o nome vazio!"));
        return Gravacao::Recusada;
    }
    // A repeated name is allowed for authors, unlike hymnals, but only after the user confirms it.
    if (m_sessao.NomeJaExiste(incluindo ? TSessao::DsState::Insert : TSessao::DsState::Edit, QStringLiteral("Autores"),
                              QStringLiteral("Nome"), QStringLiteral("Codigo"), a.Nome, a.Codigo,
                              QStringLiteral("Nome do Autor"))
        && !confirma(QStringLiteral("Deseja cadastrar outro autor com o mesmo nome?\"")))
        return Gravacao::Recusada;
    const QVariantMap p = {{QStringLiteral("n"), a.Nome},
                           {QStringLiteral("p"), textoOuNulo(a.PeriodoVida)},
                           {QStringLiteral("s"), textoOuNulo(a.Seculo)},
                           {QStringLiteral("c"), a.Codigo}};
    JetTransaction transacao(m_db);
    if (incluindo) {
        // The fixed IDHinario of 0 marks the author as entered by hand, which is what later lets
        // SalvaAutor edit and ExcluiAutor delete the row.
        m_db.Execute(QStringLiteral("INSERT INTO Autores (Nome, PeriodoVida, Seculo, IDHinario) VALUES (:n, :p, :s, 0)"),
                     p);
        a.Codigo = int(m_db.LastInsertCode());
    } else {
        if (alteradoPorOutraEstacao(transacao, carregaAutor(lido->Codigo), lido,
                                    QStringLiteral("Este registro foi alterado ou excluído por outro usuário!")))
            return Gravacao::AlteradaPorOutraEstacao;
        m_db.Execute(QStringLiteral("UPDATE Autores SET Nome = :n, PeriodoVida = :p, Seculo = :s WHERE Codigo = :c"), p);
    }
    transacao.Commit();
    return Gravacao::Gravada;
}

// The row is loaded first because both checks need it: IDHinario for the origin and the name for
// the search in songs. A missing author returns false without a message.
bool TdmHinarios::ExcluiAutor(int codigo)
{
    const std::optional<Autor> autor = carregaAutor(codigo);
    if (!autor)
        return false;
    const QString nome = autor->Nome;
    if (autor->IDHinario != 0) {
        m_mensagens.ShowMessage(QStringLiteral(
            "Você não pode excluir este autor porque ele foi incluído através da importação de um hinário!"));
        return false;
    }
    // Songs hold their authors as text, not as codes, so use is detected by looking for the name
    // anywhere in either field. A name that is part of a longer one also blocks: "Ana" is found in
    // "Ana Maria".
    if (m_db.Scalar(QStringLiteral("SELECT Count(*) FROM Musicas WHERE InStr(AutoriaLetra, :n) > 0 "
                                   "OR InStr(AutoriaMusica, :n) > 0"),
                    {{QStringLiteral("n"), nome}})
            .toInt()
        > 0) {
        m_mensagens.ShowMessage(QStringLiteral(
            "Você não pode excluir este autor porque ele está contido em registros de autoria de letras ou músicas! "
            "Você poderá utilizar o relatório de autoria de músicas para verificar quais são as músicas que contém seu "
            "nome como autor.Para isto, clique no menu \"Relatórios/Músicas(Cadastro)/MúsicasXAutores\"."));
        return false;
    }
    // The question comes after the refusals, so the user is asked only when the deletion can go
    // ahead.
    if (!confirma(QStringLiteral("Confirma a exclusão do autor  \"%1\"?").arg(nome)))
        return false;
    m_db.Execute(QStringLiteral("DELETE FROM Autores WHERE Codigo = :c"), {{QStringLiteral("c"), codigo}});
    return true;
}

// Entries from "(séc. 5)" to "(séc. 20)". RetornaPeriodo parses this exact format, so the two must
// change together.
QStringList TdmHinarios::Seculos()
{
    QStringList itens;
    for (int n = 5; n <= 20; ++n)
        itens << QStringLiteral("(séc. %1)").arg(n);
    return itens;
}

// Turns a century into its span of years: "(séc. 19)" gives n = 19, then 100 * 18 + 1 = 1801 and
// 100 * 19 = 1900, so "(1801-1900)". Text in another format yields an empty string.
QString TdmHinarios::RetornaPeriodo(const QString &seculo)
{
    static const QString prefixo = QStringLiteral("(séc. ");
    if (!seculo.startsWith(prefixo) || !seculo.endsWith(QLatin1Char(')')))
        return {};
    bool ok = false;
    const int n = seculo.mid(prefixo.size(), seculo.size() - prefixo.size() - 1).toInt(&ok);
    // Accepts centuries 1 to 21, a wider range than Seculos offers; a non-numeric middle part is
    // rejected through ok.
    if (!ok || n < 1 || n > 21)
        return {};
    // Years are padded to four digits, so century 5 gives "(0401-0500)".
    return PeriodoDosAnos(QStringLiteral("%1").arg(100 * (n - 1) + 1, 4, 10, QLatin1Char('0')),
                          QStringLiteral("%1").arg(100 * n, 4, 10, QLatin1Char('0')));
}

// Only trims and joins: the years are not checked, and two empty ones give "(-)".
QString TdmHinarios::PeriodoDosAnos(const QString &de, const QString &ate)
{
    return QStringLiteral("(") + de.trimmed() + QStringLiteral("-") + ate.trimmed() + QStringLiteral(")");
}

