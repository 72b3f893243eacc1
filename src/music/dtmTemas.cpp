/*
 * Reads and changes themes, keywords and their links with SQL on the session's connection, keeping
 * no copy, so each read queries afresh. The public methods rest on a few private helpers: coluna
 * and pares turn rows into lists, salvaChave checks and inserts a key, ligado tests for a link and
 * confirma asks the user. A refused insert or a delete blocked by existing links is explained to
 * the user here and comes back as false. BuscaMusicas begins with the keywords linked to a theme,
 * and the codes it finds fit AdicionaMusicaEncontrada.
 */
#include "music/dtmTemas.h"

#include "core/db/JetConnection.h"
#include "core/db/JetTransaction.h"
#include "core/security/TSessao.h"
#include "core/services/MessageService.h"
#include "music/ArquivoDeTexto.h"

#include <QFileInfo>
#include <QSet>

namespace {

using M = MessageService;

// Holds both parameters the link statements use. Statements that name only :t, such as those of
// pares, get the same map with an invalid QVariant under v.
QVariantMap parametros(const QString &tema, const QVariant &valor = {})
{
    return {{QStringLiteral("t"), tema}, {QStringLiteral("v"), valor}};
}

} // namespace

TdmTemas::TdmTemas(TSessao &sessao, QObject *parent)
    : QObject(parent), m_sessao(sessao), m_db(sessao.Conexao()), m_mensagens(sessao.Mensagens())
{
}

// Takes the first field of each row as text, in the order the query gives, so sorting belongs in
// the SQL. No rows give an empty list.
QStringList TdmTemas::coluna(const QString &sql, const QVariantMap &p) const
{
    QStringList lista;
    const JetRecordset rs = m_db.Query(sql, p);
    for (const QVector<QVariant> &r : rs.rows())
        lista << r.at(0).toString();
    return lista;
}

// The query must select the code first and the name second, and may use :t for the theme.
QVector<QPair<int, QString>> TdmTemas::pares(const QString &sql, const QString &tema) const
{
    QVector<QPair<int, QString>> lista;
    const JetRecordset rs = m_db.Query(sql, parametros(tema));
    for (const QVector<QVariant> &r : rs.rows())
        lista.append({r.at(0).toInt(), r.at(1).toString()});
    return lista;
}

// Only mrYes counts as consent; whatever else the dialog returns leaves the data alone.
bool TdmTemas::confirma(const QString &pergunta) const
{
    return m_mensagens.MessageDlg(pergunta, M::DlgType::Confirmation, M::mbYes | M::mbNo) == M::mrYes;
}

QStringList TdmTemas::Temas() const { return coluna(QStringLiteral("SELECT Tema FROM Temas ORDER BY Tema")); }

QStringList TdmTemas::PalavrasChave() const
{
    return coluna(QStringLiteral("SELECT PalavraChave FROM PalavrasChave ORDER BY PalavraChave"));
}

bool TdmTemas::salvaChave(const QString &tabela, const QString &coluna, const QString &legenda, const QString &valor)
{
    // The trimmed text is both tested and stored, so " Natal " is saved as "Natal" and a value of
    // spaces alone is refused as empty.
    const QString texto = valor.trimmed();
    if (texto.isEmpty()) {
        m_mensagens.ShowMessage(QStringLiteral("O campo \"%1\" não pode estar vazio!").arg(legenda));
        return false;
    }
    if (m_sessao.JaExisteNomeRegistroInsert(tabela, coluna, texto)) {
        // The two-argument arg fills %1 and %2 in one pass, so a typed value that itself contains
        // "%2" is shown as typed.
        m_mensagens.ShowMessage(QStringLiteral("O valor \"%1\" já foi cadastrado para o campo %2!").arg(texto, coluna));
        return false;
    }
    // Table and column are this module's own constants.
    m_db.Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (:v)").arg(tabela, coluna), {{QStringLiteral("v"), texto}});
    return true;
}

bool TdmTemas::SalvaTema(const QString &tema)
{
    return salvaChave(QStringLiteral("Temas"), QStringLiteral("Tema"), QStringLiteral("Tema"), tema);
}

bool TdmTemas::SalvaPalavraChave(const QString &palavra)
{
    return salvaChave(QStringLiteral("PalavrasChave"), QStringLiteral("PalavraChave"), QStringLiteral("Palavra-Chave"),
                      palavra);
}

// Asks first and checks the links afterwards, so the user may confirm and still be refused. False
// therefore means either a "no" or a theme in use.
bool TdmTemas::ExcluiTema(const QString &tema)
{
    if (!confirma(QStringLiteral("Confirma a exclusão do tema \"%1\"?").arg(tema)))
        return false;
    // Each pair is a table with a Tema column and the message shown when it still holds the theme.
    // A further table that refers to themes needs an entry here, or this check will not see its
    // rows.
    static const QVector<QPair<QString, QString>> usos = {
        {QStringLiteral("MusicasXTemas"), QStringLiteral("Você não pode excluir este tema porque ele possui músicas relacionadas!")},
        {QStringLiteral("TemaXPalavraChave"),
         QStringLiteral("Você não pode excluir este tema porque ele possui palavras-chave relacionadas!")},
        {QStringLiteral("TemasEstudados"),
         QStringLiteral("Você não pode excluir este tema porque existe um ou mais estudos relacionados a ele!")},
        {QStringLiteral("LeiturasXTemas"),
         QStringLiteral("Você não pode excluir este tema porque existe um ou mais leituras bíblicas relacionadas a ele!")}};
    // The first table with a row ends the check: a theme with two songs and one study gets only
    // the message about songs, as MusicasXTemas comes first.
    for (const auto &[tabela, mensagem] : usos)
        if (m_db.Scalar(QStringLiteral("SELECT Count(*) FROM %1 WHERE Tema = :t").arg(tabela), parametros(tema)).toInt()
            > 0) {
            m_mensagens.ShowMessage(mensagem);
            return false;
        }
    m_db.Execute(QStringLiteral("DELETE FROM Temas WHERE Tema = :t"), parametros(tema));
    return true;
}

// Follows the same steps as ExcluiTema, with TemaXPalavraChave as the one table to check. The
// count and the delete share the same bound value.
bool TdmTemas::ExcluiPalavraChave(const QString &palavra)
{
    if (!confirma(QStringLiteral("Confirma a exclusão da palavra-chave \"%1\"?").arg(palavra)))
        return false;
    const QVariantMap p = {{QStringLiteral("v"), palavra}};
    if (m_db.Scalar(QStringLiteral("SELECT Count(*) FROM TemaXPalavraChave WHERE PalavraChave = :v"), p).toInt() > 0) {
        m_mensagens.ShowMessage(
            QStringLiteral("Você não pode excluir esta palavra-chave porque ela pertence a um ou mais temas!"));
        return false;
    }
    m_db.Execute(QStringLiteral("DELETE FROM PalavrasChave WHERE PalavraChave = :v"), p);
    return true;
}

// The inner join takes the name from Musicas, so a link whose song is gone gives no row.
QVector<QPair<int, QString>> TdmTemas::MusicasDoTema(const QString &tema) const
{
    return pares(QStringLiteral("SELECT m.Codigo, m.Nome FROM Musicas m INNER JOIN MusicasXTemas x ON x.CodMusica = "
                                "m.Codigo WHERE x.Tema = :t ORDER BY m.Nome"),
                 tema);
}

QVector<QPair<int, QString>> TdmTemas::LeiturasDoTema(const QString &tema) const
{
    return pares(QStringLiteral("SELECT l.Codigo, l.Nome FROM LeiturasBiblicas l INNER JOIN LeiturasXTemas x ON "
                                "x.CodLeitura = l.Codigo WHERE x.Tema = :t ORDER BY l.Nome"),
                 tema);
}

QStringList TdmTemas::PalavrasChaveDoTema(const QString &tema) const
{
    return coluna(QStringLiteral("SELECT PalavraChave FROM TemaXPalavraChave WHERE Tema = :t ORDER BY PalavraChave"), parametros(tema));
}

// Table and column names go into the SQL text and must stay fixed names from this class; theme and
// value are bound. valor is a QVariant because it carries a song or reading code in some calls and
// a keyword in others.
bool TdmTemas::ligado(const QString &tabela, const QString &coluna, const QString &tema, const QVariant &valor) const
{
    return m_db.Scalar(QStringLiteral("SELECT Count(*) FROM %1 WHERE Tema = :t AND %2 = :v").arg(tabela, coluna),
                       parametros(tema, valor))
               .toInt()
        > 0;
}

bool TdmTemas::AdicionaMusica(const QString &tema, int codMusica)
{
    if (ligado(QStringLiteral("MusicasXTemas"), QStringLiteral("CodMusica"), tema, codMusica)) {
        m_mensagens.ShowMessage(QStringLiteral("Você escolheu uma música que já foi incluída no tema selecionado!"));
        return false;
    }
    m_db.Execute(QStringLiteral("INSERT INTO MusicasXTemas (Tema, CodMusica) VALUES (:t, :v)"), parametros(tema, codMusica));
    return true;
}

// Differs from AdicionaMusica only in the message, so a change to how a song is linked has to be
// made in both.
bool TdmTemas::AdicionaMusicaEncontrada(const QString &tema, int codMusica)
{
    if (ligado(QStringLiteral("MusicasXTemas"), QStringLiteral("CodMusica"), tema, codMusica)) {
        m_mensagens.ShowMessage(QStringLiteral("Esta música já foi cadastrada para este tema!"));
        return false;
    }
    m_db.Execute(QStringLiteral("INSERT INTO MusicasXTemas (Tema, CodMusica) VALUES (:t, :v)"), parametros(tema, codMusica));
    return true;
}

bool TdmTemas::AdicionaLeitura(const QString &tema, int codLeitura)
{
    if (ligado(QStringLiteral("LeiturasXTemas"), QStringLiteral("CodLeitura"), tema, codLeitura)) {
        m_mensagens.ShowMessage(QStringLiteral("Você escolheu uma leitura que já foi incluída no tema selecionado!"));
        return false;
    }
    m_db.Execute(QStringLiteral("INSERT INTO LeiturasXTemas (Tema, CodLeitura) VALUES (:t, :v)"),
                 parametros(tema, codLeitura));
    return true;
}

QStringList TdmTemas::AdicionaPalavrasChave(const QString &tema, const QStringList &palavras)
{
    QStringList incluidas;
    try {
        JetTransaction::Run(m_db, [&] {
            for (const QString &palavra : palavras) {
                // The test runs on the same connection as the inserts, so a keyword given twice in
                // palavras is linked once and reported as already linked the second time.
                if (ligado(QStringLiteral("TemaXPalavraChave"), QStringLiteral("PalavraChave"), tema, palavra)) {
                    m_mensagens.ShowMessage(QStringLiteral("A palavra-chave \"%1\" já foi incluída no tema \"%2\"")
                                                .arg(palavra, tema));
                    continue;
                }
                m_db.Execute(QStringLiteral("INSERT INTO TemaXPalavraChave (Tema, PalavraChave) VALUES (:t, :v)"),
                             parametros(tema, palavra));
                incluidas << palavra;
            }
        });
    } catch (const std::exception &e) {
        m_mensagens.ShowMessage(QString::fromUtf8(e.what()));
        // incluidas grows while the transaction runs, so after an exception it may name words
        // whose inserts were not kept. If the third of three words fails, the caller gets an empty
        // list, not the first two.
        return {};
    }
    return incluidas;
}

// Removes only the link; the song itself stays. No question is asked, and a pair that is not
// linked matches no row.
void TdmTemas::RemoveMusica(const QString &tema, int codMusica)
{
    m_db.Execute(QStringLiteral("DELETE FROM MusicasXTemas WHERE Tema = :t AND CodMusica = :v"), parametros(tema, codMusica));
}

void TdmTemas::RemoveLeitura(const QString &tema, int codLeitura)
{
    m_db.Execute(QStringLiteral("DELETE FROM LeiturasXTemas WHERE Tema = :t AND CodLeitura = :v"),
                 parametros(tema, codLeitura));
}

void TdmTemas::RemovePalavraChave(const QString &tema, const QString &palavra)
{
    m_db.Execute(QStringLiteral("DELETE FROM TemaXPalavraChave WHERE Tema = :t AND PalavraChave = :v"),
                 parametros(tema, palavra));
}

QVector<TdmTemas::MusicaEmPotencial> TdmTemas::BuscaMusicas(const QString &tema) const
{
    QStringList chaves;
    // Both keywords and file text are put in upper case, which makes the match ignore case.
    // Accents still count: "graça" matches "GRAÇA" but not "GRACA". A theme without keywords finds
    // nothing.
    for (const QString &p : PalavrasChaveDoTema(tema))
        chaves << p.toUpper();
    // A song with several files gives one row per file. The order by name and path decides which
    // file is tried first, and so which one is reported.
    const JetRecordset rs = m_db.Query(
        QStringLiteral("SELECT m.Codigo, m.Nome, a.CaminhoArquivo, a.Codigo, a.Importado FROM (Musicas m "
                       "INNER JOIN MusicasXArquivos x ON x.CodMusica = m.Codigo) INNER JOIN ArquivosMusicais a ON "
                       "a.Codigo = x.CodArquivo WHERE a.TipoArquivo IN ('L', 'H') AND m.Codigo NOT IN "
                       "(SELECT CodMusica FROM MusicasXTemas WHERE Tema = :t) ORDER BY m.Nome, a.CaminhoArquivo"),
        parametros(tema));
    QVector<MusicaEmPotencial> achados;
    // Names, not codes, mark a song as found: if codes 7 and 12 are both called "Aleluia" and a
    // file of 7 matches first, 12 is skipped. A name enters the set only on a match, so a file
    // without one leaves the next file its chance.
    QSet<QString> nomesAchados;
    for (const QVector<QVariant> &r : rs.rows()) {
        const QString nome = r.at(1).toString();
        const QString caminho = r.at(2).toString();
        const QString sufixo = QFileInfo(caminho).suffix().toUpper();
        // The disk is asked last, only for rows that passed the other tests. suffix() takes what
        // follows the last dot, so "hino.v2.rtf" counts as RTF.
        if (r.at(4).toString() != QLatin1String("N") || nomesAchados.contains(nome.toUpper())
            || (sufixo != QLatin1String("RTF") && sufixo != QLatin1String("TXT")) || !QFileInfo(caminho).isFile())
            continue;
        const std::optional<ArquivoDeTexto::Conteudo> conteudo = ArquivoDeTexto::Le(caminho);
        // A file that yields no content is passed over without a message, and the search goes on.
        if (!conteudo)
            continue;
        const QString texto = conteudo->texto.toUpper();
        // This is a plain substring test, so the keyword "paz" is also found in "capaz". The first
        // keyword that matches, in keyword order, is reported in its upper-case form.
        for (const QString &chave : chaves)
            if (texto.contains(chave)) {
                achados.append({r.at(0).toInt(), nome, r.at(3).toInt(), caminho, chave});
                nomesAchados.insert(nome.toUpper());
                break;
            }
    }
    return achados;
}
