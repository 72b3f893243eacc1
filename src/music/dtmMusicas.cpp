/*
 * Loads, checks, saves and deletes the songs of the Musicas table, and supplies the lists a song
 * is filled in from. One column table drives the SELECT, INSERT and UPDATE, and a pair of
 * converters turns each value from its stored form to its shown form and back. An edit starts with
 * Carrega, whose result the caller keeps and hands to Salva as lido; Salva runs its checks, reads
 * the song again inside a transaction and writes only if nothing differs. The hymnal of the last
 * saved hymn is remembered between calls and steers NovaMusica. Styles are tied to songs by name,
 * so renaming or deleting one also has to look at Musicas.
 */
#include "music/dtmMusicas.h"

#include "core/db/JetConnection.h"
#include "core/db/JetTransaction.h"
#include "core/security/TSessao.h"
#include "core/services/MessageService.h"

namespace {

using M = MessageService;

using Musica = TdmMusicas::Musica;

// How a column is shown on the page and stored.
enum class Forma { Texto, Numero, NumeroDoHino, Altura, Extensao };

// Ties a database column to the field of Musica that holds it. Exactly one of the two member
// pointers is set: le and gravado test numero first and otherwise use texto without checking it.
struct Coluna
{
    const char *nome;
    Forma forma;
    QString Musica::*texto;
    QVariant Musica::*numero;
};

// Describes a text column; forma matters only when the stored text differs from the shown one.
constexpr Coluna t(const char *nome, QString Musica::*campo, Forma forma = Forma::Texto)
{
    return {nome, forma, campo, nullptr};
}

// Describes a nullable number column, held in a QVariant so that "no value" stays distinct from 0.
constexpr Coluna n(const char *nome, QVariant Musica::*campo) { return {nome, Forma::Numero, nullptr, campo}; }

// Every column of a song but its code, in the table's order of the page.
const Coluna kColunasDaMusica[] = {
    t("Nome", &Musica::Nome), t("Complemento", &Musica::Complemento), t("Tipo", &Musica::Tipo),
    n("CodHinario", &Musica::CodHinario), t("NumHino", &Musica::NumHino, Forma::NumeroDoHino),
    t("NomeMelodia", &Musica::NomeMelodia), t("FonteLetra", &Musica::FonteLetra), t("FonteMusica", &Musica::FonteMusica),
    t("AutoriaLetra", &Musica::AutoriaLetra), t("AutoriaMusica", &Musica::AutoriaMusica),
    n("CodExecutor", &Musica::CodExecutor), t("PrimeiraLinha", &Musica::PrimeiraLinha),
    t("Estribilho", &Musica::Estribilho), n("NumEstrofes", &Musica::NumEstrofes), t("Metrica", &Musica::Metrica),
    t("TonalModal", &Musica::TonalModal), t("MaiorMenor", &Musica::MaiorMenor), t("Modo", &Musica::Modo),
    t("AlturaOriginal", &Musica::AlturaOriginal, Forma::Altura),
    t("AlturaSecundaria", &Musica::AlturaSecundaria, Forma::Altura), t("MaiorMenorSec", &Musica::MaiorMenorSec),
    t("ExtInicial", &Musica::ExtInicial, Forma::Extensao), t("ExtFinal", &Musica::ExtFinal, Forma::Extensao),
    n("Andamento", &Musica::Andamento), n("CodAndamento", &Musica::CodAndamento), t("Compasso", &Musica::Compasso),
    t("Compasso2", &Musica::Compasso2), t("Forma", &Musica::Forma), t("Estilo", &Musica::Estilo),
    n("CodGrauDificuldade", &Musica::CodGrauDificuldade), t("SiglaLivBib", &Musica::SiglaLivBib),
    n("Capitulo", &Musica::Capitulo), t("NosVersBib", &Musica::NosVersBib), t("TextoVersiculo", &Musica::TextoVersiculo),
    t("Uso", &Musica::Uso), t("Copyright", &Musica::Copyright), t("Historico", &Musica::Historico),
    t("FontesHistorico", &Musica::FontesHistorico), t("NotasRodapeHistorico", &Musica::NotasRodapeHistorico),
    t("Obs", &Musica::Obs), t("ObsUsuario", &Musica::ObsUsuario), t("Importada", &Musica::Importada),
};

// The names come in table order, and Carrega relies on that: it reads the result by position while
// walking the same table.
QStringList nomesDasColunas()
{
    QStringList nomes;
    for (const Coluna &c : kColunasDaMusica)
        nomes << QString::fromLatin1(c.nome);
    return nomes;
}

// Empty text is stored as NULL, so a text column written here holds either NULL or at least one
// character.
QVariant textoOuNulo(const QString &texto) { return texto.isEmpty() ? QVariant() : QVariant(texto); }

// Serves both directions, so an empty box and a NULL column both become a null QVariant and any
// other value becomes an int. The comparisons of whole songs in Salva depend on this uniform form.
QVariant numeroOuNulo(const QVariant &v) { return v.isNull() || v.toString().isEmpty() ? QVariant() : QVariant(v.toInt()); }

// A column's value as the page shows it, from the stored one.
void le(Musica &m, const Coluna &c, const QVariant &v)
{
    // A number column has no texto pointer, so it must be dealt with before the switch below
    // dereferences one.
    if (c.numero) {
        m.*c.numero = numeroOuNulo(v);
        return;
    }
    const QString texto = v.toString();
    switch (c.forma) {
    // The stored "000012" is shown as "12".
    case Forma::NumeroDoHino: m.*c.texto = TdmMusicas::RetiraZerosAEsquerda(texto); break;
    // The stored "Solb" is looked up among the key names and shown as "Sol b".
    case Forma::Altura: m.*c.texto = TdmMusicas::Mostrado(texto, TdmMusicas::Alturas(), TdmMusicas::kLarguraAltura); break;
    case Forma::Extensao:
        m.*c.texto = TdmMusicas::Mostrado(texto, TdmMusicas::Extensoes(), TdmMusicas::kLarguraExtensao);
        break;
    default: m.*c.texto = texto;
    }
}

// A column's value as it is stored.
QVariant gravado(const Musica &m, const Coluna &c)
{
    // Same order as in le: numbers leave here, and past this point texto is set.
    if (c.numero)
        return numeroOuNulo(m.*c.numero);
    const QString texto = m.*c.texto;
    switch (c.forma) {
    case Forma::NumeroDoHino:
        // A blank number must stay NULL; padding it would give "000000" and make unnumbered songs
        // look numbered. "12" is stored as "000012".
        return textoOuNulo(texto.trimmed().isEmpty() ? QString() : TdmMusicas::CompletaComZerosAEsquerda(texto.trimmed(), 6));
    case Forma::Altura: return textoOuNulo(TdmMusicas::Gravado(texto, TdmMusicas::kLarguraAltura));
    case Forma::Extensao: return textoOuNulo(TdmMusicas::Gravado(texto, TdmMusicas::kLarguraExtensao));
    // Only the title loses its outer blanks; the column is recognised by comparing member
    // pointers. Other texts are stored exactly as typed.
    default: return textoOuNulo(c.texto == &Musica::Nome ? texto.trimmed() : texto);
    }
}

// The keys are the column names themselves, which are also the placeholder names in the INSERT and
// UPDATE of Salva.
QVariantMap parametros(const Musica &m)
{
    QVariantMap p;
    for (const Coluna &c : kColunasDaMusica)
        p.insert(QString::fromLatin1(c.nome), gravado(m, c));
    return p;
}

// Expects the key in the first column and the caption in the second; the key stays a QVariant
// because it is a number in some lists and an abbreviation in the Bible books.
TdmMusicas::Lista lista(const JetRecordset &rs)
{
    TdmMusicas::Lista itens;
    for (const QVector<QVariant> &r : rs.rows())
        itens.append({r.at(0), r.at(1).toString()});
    return itens;
}

QStringList coluna(const JetRecordset &rs)
{
    QStringList lista;
    for (const QVector<QVariant> &r : rs.rows())
        lista << r.at(0).toString();
    return lista;
}

} // namespace

// Only references are kept, so the session must outlive this object.
TdmMusicas::TdmMusicas(TSessao &sessao, QObject *parent)
    : QObject(parent), m_sessao(sessao), m_db(sessao.Conexao()), m_mensagens(sessao.Mensagens())
{
}

// The spelling, blanks included, is part of the data: Mostrado finds a stored key by comparing it
// with these names, so a changed name would no longer match the songs already saved with it.
const QStringList &TdmMusicas::Alturas()
{
    static const QStringList alturas = {
        QStringLiteral("Dó"),    QStringLiteral("Dó #"), QStringLiteral("Ré b"), QStringLiteral("Ré"),
        QStringLiteral("Ré #"),  QStringLiteral("Mi b"), QStringLiteral("Mi"),   QStringLiteral("Fá"),
        QStringLiteral("Fá #"),  QStringLiteral("Sol b"), QStringLiteral("Sol"), QStringLiteral("Sol #"),
        QStringLiteral("Lá b"),  QStringLiteral("Lá"),   QStringLiteral("Lá #"), QStringLiteral("Si b"),
        QStringLiteral("Si")};
    return alturas;
}

// Built once from Alturas: 17 keys in each of 7 octaves give 119 names. The octave is the outer
// loop, so "Si 1" is followed by "Dó 2".
const QStringList &TdmMusicas::Extensoes()
{
    static const QStringList extensoes = [] {
        QStringList nomes;
        for (int oitava = 1; oitava <= 7; ++oitava)
            for (const QString &altura : Alturas())
                nomes << altura + QLatin1Char(' ') + QString::number(oitava);
        return nomes;
    }();
    return extensoes;
}

// Blanks are removed only when the name exceeds the width: with width 6, "Sol # 1" (7 characters)
// becomes "Sol#1", while "Dó # 1" (6) stays whole. Nothing is cut, so a name still too long
// without blanks is returned too long.
QString TdmMusicas::Gravado(const QString &nome, int largura)
{
    return nome.size() > largura ? QString(nome).remove(QLatin1Char(' ')) : nome;
}

// Undoes Gravado by shortening each known name the same way and comparing, so the two cannot drift
// apart. A value that matches no name, an empty one included, comes back unchanged and is not lost
// when the song is saved again.
QString TdmMusicas::Mostrado(const QString &gravado, const QStringList &nomes, int largura)
{
    for (const QString &nome : nomes)
        if (Gravado(nome, largura) == gravado)
            return nome;
    return gravado;
}

// Both ends of a range belong to it, and the ranges touch without overlapping: 75 gives class 3,
// 76 gives class 4. 39 and 209 give no class.
std::optional<int> TdmMusicas::ClasseDoAndamento(int valor)
{
    static constexpr int kFaixas[][3] = {{40, 59, 1},    {60, 65, 2},    {66, 75, 3},    {76, 107, 4},
                                         {108, 119, 5}, {120, 167, 6}, {168, 199, 7}, {200, 208, 8}};
    for (const auto &[minimo, maximo, classe] : kFaixas)
        if (valor >= minimo && valor <= maximo)
            return classe;
    return std::nullopt;
}

// Uses the limits in the Andamentos table, not the fixed ranges of ClasseDoAndamento. Both limits
// count as inside, and an unknown class gives false, since there is no range to be outside of.
bool TdmMusicas::ForaDaFaixa(int valor, int codAndamento) const
{
    const JetRecordset rs = m_db.Query(QStringLiteral("SELECT Minimo, Maximo FROM Andamentos WHERE Codigo = :c"),
                                       {{QStringLiteral("c"), codAndamento}});
    return !rs.IsEmpty() && (valor < rs.row(0).at(0).toInt() || valor > rs.row(0).at(1).toInt());
}

TdmMusicas::Lista TdmMusicas::Andamentos() const
{
    return lista(m_db.Query(QStringLiteral("SELECT Codigo, Nome & ' (' & Minimo & ' - ' & Maximo & ')' FROM Andamentos "
                                           "ORDER BY Minimo")));
}

TdmMusicas::Lista TdmMusicas::GrausDeDificuldade() const
{
    return lista(m_db.Query(QStringLiteral("SELECT Codigo, Descricao FROM GrausDeDificuldade ORDER BY Codigo")));
}

TdmMusicas::Lista TdmMusicas::LivrosBiblicos() const
{
    return lista(m_db.Query(QStringLiteral("SELECT Sigla, Nome FROM LivrosBiblicos ORDER BY Nome")));
}

TdmMusicas::Lista TdmMusicas::Executores() const
{
    return lista(m_db.Query(QStringLiteral("SELECT Codigo, Nome FROM Autores ORDER BY Nome")));
}

// The UNION drops duplicates and keeps signatures that songs use but the register lacks, so the
// value of an existing song can still be chosen.
QStringList TdmMusicas::Compassos() const
{
    return coluna(m_db.Query(QStringLiteral("SELECT Compasso FROM Compassos UNION SELECT Compasso FROM Musicas WHERE "
                                            "Compasso IS NOT NULL ORDER BY 1")));
}

// Without a configured source nobody qualifies. Entries are trimmed and compared without regard to
// case, so "ana1; RUI2" admits the login "rui2".
bool TdmMusicas::UsuarioEditaImportados() const
{
    if (!m_usuariosImportados)
        return false;
    const QString login = m_sessao.UserNameLogado();
    for (const QString &l : m_usuariosImportados().split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (l.trimmed().compare(login, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The import mark restricts group A only, and only for an existing song: a new one passes at once.
// The order of the tests means the list of logins is read just for imported songs.
TdmMusicas::Editabilidade TdmMusicas::Editavel(bool editando, bool incluindo, const Musica &m) const
{
    const bool permitido = incluindo || m.Importada != QLatin1String("S") || UsuarioEditaImportados();
    return {editando && permitido, editando, editando};
}

// Text made only of zeros becomes empty, so a stored "000000" shows as no number.
QString TdmMusicas::RetiraZerosAEsquerda(const QString &texto)
{
    int i = 0;
    while (i < texto.size() && texto.at(i) == QLatin1Char('0'))
        ++i;
    return texto.mid(i).trimmed();
}

// Only lengthens: text already as long as largura or longer is returned whole, so "1234" padded to
// 3 stays "1234".
QString TdmMusicas::CompletaComZerosAEsquerda(const QString &texto, int largura)
{
    return texto.rightJustified(largura, QLatin1Char('0'));
}

// The hymnal of the last saved hymn wins over the clicked node, which helps when several hymns of
// one hymnal are entered in a row. Without a node the defaults of Musica stand.
TdmMusicas::Musica TdmMusicas::NovaMusica(std::optional<int> hinarioDoNo) const
{
    Musica m;
    if (hinarioDoNo) {
        m.Tipo = QStringLiteral("H");
        m.CodHinario = m_ultimoCodHinario > 0 ? m_ultimoCodHinario : *hinarioDoNo;
    }
    return m;
}

std::optional<TdmMusicas::Musica> TdmMusicas::Carrega(int codigo) const
{
    // Built on the first call and reused. Codigo is put in front because the column table leaves
    // it out.
    static const QString kSelecao = QStringLiteral("SELECT Codigo, ") + nomesDasColunas().join(QStringLiteral(", "))
        + QStringLiteral(" FROM Musicas WHERE Codigo = :c");
    const JetRecordset rs = m_db.Query(kSelecao, {{QStringLiteral("c"), codigo}});
    if (rs.IsEmpty())
        return std::nullopt;
    const QVector<QVariant> &r = rs.row(0);
    Musica m;
    m.Codigo = r.at(0).toInt();
    // Position 0 is Codigo, so the table's columns start at 1 and must be read in the table's
    // order.
    int i = 1;
    for (const Coluna &c : kColunasDaMusica)
        le(m, c, r.at(i++));
    return m;
}

QString TdmMusicas::nomeDoHinario(const QVariant &codigo) const
{
    return m_db.Scalar(QStringLiteral("SELECT Nome FROM Hinarios WHERE Codigo = :c"), {{QStringLiteral("c"), codigo}})
        .toString();
}

// The checks run from cheap to costly and leave m untouched, so after a refusal the page still
// holds what was typed. Two of them are questions the user may answer with yes to go on; the
// others refuse outright.
TdmMusicas::Gravacao TdmMusicas::Salva(Musica &m, const std::optional<Musica> &lido)
{
    // The absence of lido, not a Codigo of 0, is what marks a new song.
    const bool incluindo = !lido.has_value();
    if (m.Nome.trimmed().isEmpty()) {
        m_mensagens.ShowMessage(QStringLiteral("O campo \"Título da Música\" não pode estar vazio!"));
        return Gravacao::Recusada;
    }
    // A hymnal code of 0 or less counts as no hymnal, the same as null.
    const bool temHinario = !m.CodHinario.isNull() && m.CodHinario.toInt() > 0;
    const QString numero = m.NumHino.trimmed();
    if (numero.isEmpty() && temHinario
        && m_mensagens.MessageDlg(QStringLiteral("Deseja gravar esta música pertencente a \"%1\" sem nenhum nº associado?")
                                      .arg(nomeDoHinario(m.CodHinario)),
                                  M::DlgType::Confirmation, M::mbYes | M::mbNo)
               != M::mrYes)
        return Gravacao::Recusada;
    // A repeated title is allowed once confirmed, since different songs may share one.
    const bool repetido = incluindo
        ? m_sessao.JaExisteNomeRegistroInsert(QStringLiteral("Musicas"), QStringLiteral("Nome"), m.Nome.trimmed())
        : m_sessao.JaExisteNomeRegistroUpdate(QStringLiteral("Musicas"), QStringLiteral("Nome"), m.Codigo,
                                              m.Nome.trimmed(), QStringLiteral("Codigo"));
    if (repetido
        && m_mensagens.MessageDlg(QStringLiteral("Já existe uma música cadastrada com este nome. Deseja continuar assim mesmo?"),
                                  M::DlgType::Confirmation, M::mbYes | M::mbNo)
               != M::mrYes)
        return Gravacao::Recusada;
    if (!numero.isEmpty() && !temHinario) {
        m_mensagens.ShowMessage(QStringLiteral("Você não pode preencher o nº do hino ou cântico sem associá-lo a um "
                                               "hinário, coletânea ou cancioneiro!"));
        return Gravacao::Recusada;
    }
    // Padded as gravado pads it, because the query below compares with the stored form: a typed
    // "12" has to find "000012".
    const QString numHino = numero.isEmpty() ? QString() : CompletaComZerosAEsquerda(numero, 6);
    // The hymnal is required and the number must be unique only for type "H", but the count below
    // includes songs of every type in that hymnal.
    if (m.Tipo == QLatin1String("H")) {
        if (!temHinario) {
            m_mensagens.ShowMessage(QStringLiteral("O campo \"Hinário\" não pode estar vazio!"));
            return Gravacao::Recusada;
        }
        // The song's own row is left out, otherwise saving a hymn with its number unchanged would
        // collide with itself. A new song has no code yet and passes -1.
        const int outros = m_db.Scalar(QStringLiteral("SELECT Count(*) FROM Musicas WHERE CodHinario = :h AND NumHino = :n "
                                                      "AND Codigo <> :c"),
                                       {{QStringLiteral("h"), m.CodHinario},
                                        {QStringLiteral("n"), numHino},
                                        {QStringLiteral("c"), incluindo ? -1 : m.Codigo}})
                               .toInt();
        // Without a number the count is ignored, so a hymnal can hold several unnumbered hymns.
        if (!numHino.isEmpty() && outros > 0) {
            m_mensagens.ShowMessage(QStringLiteral("Já existe música (hino ou cântico) cadastrada com o número %1 no "
                                                   "hinário/coletânea/cancioneiro/cantata \"%2\"!")
                                        .arg(numero, nomeDoHinario(m.CodHinario)));
            return Gravacao::Recusada;
        }
    }
    // The comparison covers every field of Musica. It comes after the checks, so an unchanged song
    // can still be refused or raise a question first.
    if (lido && m == *lido) {
        m_mensagens.ShowMessage(QStringLiteral("Nenhuma mudança foi realizada na música incluída/editada e ela não será salva!"));
        return Gravacao::SemMudanca;
    }
    static const QStringList kNomes = nomesDasColunas();
    QVariantMap p = parametros(m);
    // Opened before the song is read again, so that the comparison and the UPDATE belong to the
    // same transaction.
    JetTransaction transacao(m_db);
    if (incluindo) {
        // The second list is joined with ", :" and the pattern supplies the first colon, giving
        // "(:Nome, :Complemento, ...)" to match the keys of p.
        m_db.Execute(QStringLiteral("INSERT INTO Musicas (%1) VALUES (:%2)")
                         .arg(kNomes.join(QStringLiteral(", ")), kNomes.join(QStringLiteral(", :"))),
                     p);
        // Taken right after the INSERT, before another statement runs on the connection.
        m.Codigo = int(m_db.LastInsertCode());
    } else {
        // Written only over the song as it was read: another station's change or deletion is said.
        if (Carrega(m.Codigo) != lido) {
            // A deleted song reads as an empty optional and so also differs from lido. The
            // transaction ends before the message, so it is not held open while the user reads.
            // This test needs lido exactly as Carrega returned it; a retouched copy would look
            // like another station's change.
            transacao.Rollback();
            m_mensagens.ShowMessage(QStringLiteral("Esta música foi alterada ou excluída por outro usuário!"));
            return Gravacao::AlteradaPorOutraEstacao;
        }
        QStringList atribuicoes;
        for (const QString &nome : kNomes)
            atribuicoes << nome + QStringLiteral(" = :") + nome;
        // Codigo is not in the column table, so the WHERE value is added by hand.
        p.insert(QStringLiteral("Codigo"), m.Codigo);
        m_db.Execute(QStringLiteral("UPDATE Musicas SET %1 WHERE Codigo = :Codigo").arg(atribuicoes.join(QStringLiteral(", "))),
                     p);
    }
    transacao.Commit();
    // The caller's copy is tidied only after the commit, so a save that ends earlier leaves the
    // typed title and number alone.
    m.Nome = m.Nome.trimmed();
    m.NumHino = numero;
    // Saving a song of another type clears the memory, and NovaMusica then goes back to the hymnal
    // of the clicked node.
    m_ultimoCodHinario = m.Tipo == QLatin1String("H") ? m.CodHinario.toInt() : 0;
    return Gravacao::Gravada;
}

// The name is joined into the SQL because a table name cannot be a bound parameter. Each table
// asked about needs a CodMusica column.
bool TdmMusicas::possui(const QString &tabela, int codigo) const
{
    // The table names come from the list below, never from outside.
    return m_db.Scalar(QStringLiteral("SELECT Count(*) FROM ") + tabela + QStringLiteral(" WHERE CodMusica = :c"),
                       {{QStringLiteral("c"), codigo}})
               .toInt()
        > 0;
}

// False means the song is still there, whether the user declined or a related record prevented it;
// the caller should drop its tree node only on true.
bool TdmMusicas::Exclui(int codigo, const QString &legenda)
{
    if (m_mensagens.MessageDlg(QStringLiteral("Confirma a exclusão da música \"%1\"?").arg(legenda),
                               M::DlgType::Confirmation, M::mbYes | M::mbNo)
        != M::mrYes)
        return false;
    // To protect songs used by a further table, add its name and message here; the order decides
    // which reason is told when several apply.
    static const std::pair<const char *, const char *> kRecusas[] = {
        {"MusicasXArquivos", "Você não pode excluir esta música porque ela possui arquivo(s) relacionado(s)!"},
        {"MusicasXTemas", "Você não pode excluir esta música porque ela possui tema(s) relacionado(s)!"},
        {"RecursosReservados",
         "Você não pode excluir esta música porque ela pertence a registro(s) de reserva de recurso(s)!"},
        {"Agenda",
         "Você não pode excluir esta música porque ela pertence a registro(s) de programação musical de evento(s)!"},
    };
    for (const auto &[tabela, mensagem] : kRecusas) {
        if (possui(QString::fromLatin1(tabela), codigo)) {
            // The messages are narrow literals with accents, hence fromUtf8; the table names are
            // plain ASCII.
            m_mensagens.ShowMessage(QString::fromUtf8(mensagem));
            return false;
        }
    }
    m_db.Execute(QStringLiteral("DELETE FROM Musicas WHERE Codigo = :c"), {{QStringLiteral("c"), codigo}});
    return true;
}

// In the hymnals tree number 7 gives "007 - " and the title, so captions up to 999 sort as text in
// numeric order. A song without a number shows its title alone there too.
QString TdmMusicas::LegendaDoNo(const Musica &m, bool arvoreDeHinarios)
{
    if (arvoreDeHinarios && !m.NumHino.trimmed().isEmpty())
        return CompletaComZerosAEsquerda(m.NumHino.trimmed(), 3) + QStringLiteral(" - ") + m.Nome;
    return m.Nome;
}

// The comparison also drops NULL, because NULL <> '' is not true in SQL.
QStringList TdmMusicas::CarregaMetricas() const
{
    return coluna(m_db.Query(QStringLiteral("SELECT DISTINCT Metrica FROM Musicas WHERE Trim(Metrica) <> '' ORDER BY Metrica")));
}

QStringList TdmMusicas::Estilos() const
{
    return coluna(m_db.Query(QStringLiteral("SELECT Nome FROM Estilos ORDER BY Nome")));
}

QVector<QPair<QString, QString>> TdmMusicas::EstilosComCategoria() const
{
    QVector<QPair<QString, QString>> lista;
    const JetRecordset rs = m_db.Query(QStringLiteral("SELECT Nome, Categoria FROM Estilos ORDER BY Nome"));
    for (const QVector<QVariant> &r : rs.rows())
        lista.append({r.at(0).toString(), r.at(1).toString()});
    return lista;
}

QStringList TdmMusicas::Formas() const
{
    return coluna(m_db.Query(QStringLiteral("SELECT Forma FROM Formas ORDER BY Forma")));
}

QVector<QPair<int, QString>> TdmMusicas::Hinarios() const
{
    QVector<QPair<int, QString>> lista;
    const JetRecordset rs = m_db.Query(QStringLiteral("SELECT Codigo, Nome FROM Hinarios ORDER BY Nome"));
    for (const QVector<QVariant> &r : rs.rows())
        lista.append({r.at(0).toInt(), r.at(1).toString()});
    return lista;
}

// A null code is answered without a query, and any mark other than "S" counts as not imported.
bool TdmMusicas::HinarioImportado(const QVariant &codigo) const
{
    return !codigo.isNull()
        && m_db.Scalar(QStringLiteral("SELECT Importado FROM Hinarios WHERE Codigo = :c"), {{QStringLiteral("c"), codigo}})
               .toString()
        == QLatin1String("S");
}

// An empty nomeAntigo means a new style; otherwise it must be the name as stored, since it is the
// key of both updates.
bool TdmMusicas::SalvaEstilo(const QString &nome, const QString &categoria, const QString &nomeAntigo)
{
    if (nome.trimmed().isEmpty()) {
        m_mensagens.ShowMessage(QStringLiteral("O campo \"Nome\" não pode estar vazio!"));
        return false;
    }
    if (categoria.trimmed().isEmpty()) {
        m_mensagens.ShowMessage(QStringLiteral("Você se esqueceu de preencher a categoria!"));
        return false;
    }
    // One map serves the INSERT and both updates. The name is trimmed, while the category is
    // stored as given.
    const QVariantMap p{{QStringLiteral("n"), nome.trimmed()}, {QStringLiteral("c"), categoria},
                        {QStringLiteral("a"), nomeAntigo}};
    if (nomeAntigo.isEmpty()) {
        m_db.Execute(QStringLiteral("INSERT INTO Estilos (Nome, Categoria) VALUES (:n, :c)"), p);
        return true;
    }
    // A renamed style is renamed on its songs too, in the one write.
    JetTransaction::Run(m_db, [&] {
        m_db.Execute(QStringLiteral("UPDATE Estilos SET Nome = :n, Categoria = :c WHERE Nome = :a"), p);
        // Songs hold the style's name, not a code. Without this update they would keep the old
        // name, and ExcluiEstilo, which counts by name, would find the renamed style unused.
        m_db.Execute(QStringLiteral("UPDATE Musicas SET Estilo = :n WHERE Estilo = :a"), p);
    });
    return true;
}

bool TdmMusicas::ExcluiEstilo(const QString &nome)
{
    if (m_mensagens.MessageDlg(QStringLiteral("Confirma a exclusão do estilo \"%1\"?").arg(nome), M::DlgType::Confirmation,
                               M::mbYes | M::mbNo)
        != M::mrYes)
        return false;
    // Counted after the user confirms and just before the delete. The comparison is by name, the
    // only link between a song and its style.
    if (m_db.Scalar(QStringLiteral("SELECT Count(*) FROM Musicas WHERE Estilo = :n"), {{QStringLiteral("n"), nome}}).toInt() > 0) {
        m_mensagens.ShowMessage(QStringLiteral("Você não pode excluir este estilo porque existe(m) música(s) que o contém!"));
        return false;
    }
    m_db.Execute(QStringLiteral("DELETE FROM Estilos WHERE Nome = :n"), {{QStringLiteral("n"), nome}});
    return true;
}
