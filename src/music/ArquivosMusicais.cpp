/*
 * Keeps the song files on disk, their records in ArquivosMusicais and their links in
 * MusicasXArquivos and ArquivosXUsuarios in step. The static functions work out kinds, folders and
 * names without touching the database; the others go through the session's connection and tell the
 * user of refusals through its messages. Where a file and its record change together, the disk
 * step comes first and is undone if the database step fails. Inclui, Altera and the user functions
 * do not catch DbError, while renaming, removal and moving to another song show it and return
 * false.
 */
#include "music/ArquivosMusicais.h"

#include "core/db/DbError.h"
#include "core/db/JetConnection.h"
#include "core/db/JetTransaction.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/security/TSessao.h"
#include "core/services/MessageService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

using M = MessageService;

// Reads the columns by position, so the indices must follow the order of kColunas. An empty type
// becomes a null QChar, which matches no entry of Tipos.
ArquivosMusicais::Arquivo arquivoDe(const QVector<QVariant> &r)
{
    ArquivosMusicais::Arquivo a;
    a.Codigo = r.at(0).toInt();
    a.Caminho = r.at(1).toString();
    const QString tipo = r.at(2).toString();
    a.Tipo = tipo.isEmpty() ? QChar() : tipo.at(0);
    a.Tom = r.at(3).toString();
    a.Descricao = r.at(4).toString();
    a.Importado = r.at(5).toString();
    return a;
}

// Shared by Carrega and DaMusica; a column added or moved here needs the same change in arquivoDe.
const QString kColunas = QStringLiteral("ArquivosMusicais.Codigo, CaminhoArquivo, TipoArquivo, Tom, Descricao, Importado");

// A name beside the file, free, for a file moved aside until its record is gone.
QString caminhoDeReserva(const QString &caminho)
{
    // For "Hino.rtf" it tries "Hino.rtf.~0", then "Hino.rtf.~1" and so on. The name stays in the
    // same folder, so moving the file there is a plain rename.
    for (int i = 0;; ++i) {
        const QString reserva = caminho + QStringLiteral(".~%1").arg(i);
        if (!QFileInfo::exists(reserva))
            return reserva;
    }
}

} // namespace

// Both members are references into the session, whose connection and message service must outlive
// this object.
ArquivosMusicais::ArquivosMusicais(TSessao &sessao, QObject *parent)
    : QObject(parent), m_db(sessao.Conexao()), m_mensagens(sessao.Mensagens())
{
}

// Built once and never changed, so the pointers that TipoDe, TipoDoNo and TipoDoGrupo give into it
// stay valid while the program runs.
const QVector<ArquivosMusicais::Tipo> &ArquivosMusicais::Tipos()
{
    static const QVector<Tipo> tipos = {
        {QLatin1Char('H'), 36, 63, "Cifras", 20, "Harmonia"},
        {QLatin1Char('L'), 37, 64, "Letras", 35, "Letra"},
        {QLatin1Char('P'), 41, 65, "Partituras", 26, "Partitura"},
        {QLatin1Char('M'), 42, 67, "Arranjos Musicais (.mid, .kar, .wrk, etc)", 24, "ArqMIDI"},
        {QLatin1Char('A'), 43, 68, "Gravações Digitalizadas (.mp3, .wma, .wav, etc)", 22, "ArqAudio"},
    };
    return tipos;
}

// Gives nullptr for a letter outside the table, lower case and the null QChar included, so the
// result needs a check before use.
const ArquivosMusicais::Tipo *ArquivosMusicais::TipoDe(QChar codigo)
{
    for (const Tipo &t : Tipos())
        if (t.codigo == codigo)
            return &t;
    return nullptr;
}

// Looks only at the kinds of file nodes: 63 gives the "H" entry, while 36, the kind of its group,
// gives nullptr.
const ArquivosMusicais::Tipo *ArquivosMusicais::TipoDoNo(quint8 kind)
{
    for (const Tipo &t : Tipos())
        if (t.no == kind)
            return &t;
    return nullptr;
}

// The counterpart of TipoDoNo for group nodes: 36 gives the "H" entry and 63 gives nullptr.
const ArquivosMusicais::Tipo *ArquivosMusicais::TipoDoGrupo(quint8 kind)
{
    for (const Tipo &t : Tipos())
        if (t.grupo == kind)
            return &t;
    return nullptr;
}

QString ArquivosMusicais::Pasta(QChar tipo, const TMainSettings &settings)
{
    switch (tipo.unicode()) {
    case 'H': return settings.PastaHarmonia();
    case 'L': return settings.PastaLetra();
    case 'P': return settings.PastaPartitura();
    case 'M': return settings.PastaArqMIDI();
    case 'A': return settings.PastaArqAudio();
    default: return {};
    }
}

// Gives a bare file name, without a folder. "Aleluia/Amém" in G becomes "Aleluia-Amém_Harm_G.rtf";
// for lyrics tom is ignored, and for kinds "M" and "A" the result is empty.
QString ArquivosMusicais::NomeProposto(QChar tipo, const QString &musica, const QString &tom)
{
    // Folder separators and control characters of a title would make another path.
    QString nome = musica.trimmed();
    for (QChar &c : nome)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('-');
    switch (tipo.unicode()) {
    case 'H': return nome + QStringLiteral("_Harm_") + tom + QStringLiteral(".rtf");
    case 'L': return nome + QStringLiteral("_Letra.rtf");
    case 'P': return nome + QStringLiteral("_Part_") + tom + QStringLiteral(".rtf");
    default: return {};
    }
}

QString ArquivosMusicais::NomeNoTom(const QString &caminho, const QString &tom)
{
    // Anchored to the end, so only a closing key goes: a letter A to G, an optional # or b, an
    // optional m. "Hino_Harm_Bbm.txt" in C gives "Hino_Harm_C.txt", while a "_Harm_" elsewhere in
    // the title stays.
    static const QRegularExpression kTom(QStringLiteral("_Harm_[A-G][#b]?m?$"));
    const QFileInfo info(caminho);
    QString nome = info.completeBaseName();
    nome.remove(kTom);
    // A path without an extension gets .rtf; otherwise a .txt chart stays .txt in its new key.
    const QString sufixo = info.suffix().isEmpty() ? QStringLiteral("rtf") : info.suffix();
    return info.dir().filePath(nome + QStringLiteral("_Harm_") + tom + QLatin1Char('.') + sufixo);
}

// Keeps the whole current name and adds to it, so "123" in A gives "123_Harm_Transp_A.rtf".
// NomeNoTom does not take this ending for a key, because "_Harm_" is followed by "Transp".
QString ArquivosMusicais::NomeTranspostoImportado(const QString &nomeAtual, const QString &tom)
{
    return nomeAtual + QStringLiteral("_Harm_Transp_") + tom + QStringLiteral(".rtf");
}

QString ArquivosMusicais::NomeDoNo(const QString &caminho)
{
    const QString nome = QFileInfo(caminho).fileName();
    // The lower bound of 0 matters for names under four characters: left() with a negative count
    // would give the whole name instead of an empty one.
    return nome.left(std::max<int>(0, int(nome.size()) - 4));
}

bool ArquivosMusicais::EditavelNoPrograma(QChar tipo, const QString &caminho)
{
    // Upper case makes ".rtf" and ".RTF" equal. Kinds "M" and "A" get false whatever the
    // extension.
    const QString ext = QFileInfo(caminho).suffix().toUpper();
    if (ext == QLatin1String("RTF"))
        return tipo == QLatin1Char('H') || tipo == QLatin1Char('L') || tipo == QLatin1Char('P');
    return ext == QLatin1String("TXT") && (tipo == QLatin1Char('H') || tipo == QLatin1Char('L'));
}

// textoNovo decides what is required: the content of a text typed in the program, or the path of a
// file chosen on disk. The checks stop at the first failure, so the user sees one message at a
// time. The key is required for charts only.
bool ArquivosMusicais::ValidaSalvamento(const Arquivo &a, bool textoNovo, const QString &texto) const
{
    if (textoNovo && texto.trimmed().isEmpty()) {
        m_mensagens.ShowMessage(QStringLiteral("Você se esqueceu de preencher o conteúdo. O arquivo, ainda que possua "
                                               "uma imagem scaneada, deverá ter no mínimo algum texto."));
        return false;
    }
    if (!textoNovo && a.Caminho.trimmed().isEmpty()) {
        m_mensagens.ShowMessage(QStringLiteral("Você se esqueceu de preencher o nome do arquivo! Clique no botão \"...\" "
                                               "e selecione um arquivo."));
        return false;
    }
    if (a.Tipo == QLatin1Char('H') && a.Tom.trimmed().isEmpty()) {
        m_mensagens.ShowMessage(QStringLiteral("O campo \"Tom\" da harmonia é obrigatório e não foi preenchido! Sua "
                                               "ausência impede a transposição desta harmonia para outra tonalidade. "));
        return false;
    }
    return true;
}

std::optional<ArquivosMusicais::Arquivo> ArquivosMusicais::Carrega(int codigo) const
{
    const JetRecordset rs = m_db.Query(QStringLiteral("SELECT ") + kColunas + QStringLiteral(" FROM ArquivosMusicais WHERE Codigo = :c"),
                                       {{QStringLiteral("c"), codigo}});
    if (rs.IsEmpty())
        return std::nullopt;
    return arquivoDe(rs.row(0));
}

// Gives only files linked to the song, sorted by path; an empty list when there are none of that
// kind.
QVector<ArquivosMusicais::Arquivo> ArquivosMusicais::DaMusica(int codMusica, QChar tipo) const
{
    QVector<Arquivo> lista;
    const JetRecordset rs = m_db.Query(
        QStringLiteral("SELECT ") + kColunas
            + QStringLiteral(" FROM ArquivosMusicais INNER JOIN MusicasXArquivos ON MusicasXArquivos.CodArquivo = "
                             "ArquivosMusicais.Codigo WHERE MusicasXArquivos.CodMusica = :m AND TipoArquivo = :t "
                             "ORDER BY CaminhoArquivo"),
        {{QStringLiteral("m"), codMusica}, {QStringLiteral("t"), QString(tipo)}});
    for (const QVector<QVariant> &r : rs.rows())
        lista.append(arquivoDe(r));
    return lista;
}

// exceto is the code of a record to leave out, so that a file being edited does not find its own
// path and count as a duplicate.
bool ArquivosMusicais::CaminhoJaCadastrado(const QString &caminho, int exceto) const
{
    return m_db.Scalar(QStringLiteral("SELECT Count(*) FROM ArquivosMusicais WHERE CaminhoArquivo = :p AND Codigo <> :c"),
                       {{QStringLiteral("p"), caminho}, {QStringLiteral("c"), exceto}})
               .toInt()
        > 0;
}

// Also updates the caller's a: it receives the new code, "S" in Importado for a transposed copy,
// and an empty Tom for lyrics, so that it matches the stored row.
int ArquivosMusicais::Inclui(int codMusica, Arquivo &a, int codImportado)
{
    JetTransaction transacao(m_db);
    if (codImportado > 0)
        a.Importado = QStringLiteral("S");
    // An empty key or description is stored as Null, and lyrics never store a key. The subquery
    // copies CodHinarioImp from the source chart's own record, so the caller does not have to know
    // it.
    m_db.Execute(QStringLiteral("INSERT INTO ArquivosMusicais (CaminhoArquivo, TipoArquivo, Tom, Descricao, Importado, "
                                "CodTipoArqImp, CodHinarioImp) VALUES (:p, :t, :tom, :d, :i, :ti, "
                                "(SELECT CodHinarioImp FROM ArquivosMusicais WHERE Codigo = :o))"),
                 {{QStringLiteral("p"), a.Caminho},
                  {QStringLiteral("t"), QString(a.Tipo)},
                  {QStringLiteral("tom"), a.Tipo == QLatin1Char('L') || a.Tom.isEmpty() ? QVariant() : QVariant(a.Tom)},
                  {QStringLiteral("d"), a.Descricao.isEmpty() ? QVariant() : QVariant(a.Descricao)},
                  {QStringLiteral("i"), a.Importado},
                  {QStringLiteral("ti"), codImportado > 0 ? QVariant(kTipoCopiaTransposta) : QVariant()},
                  {QStringLiteral("o"), codImportado}});
    // Must be read before the next INSERT: the link below needs the code of the file's record.
    a.Codigo = int(m_db.LastInsertCode());
    if (a.Tipo == QLatin1Char('L'))
        a.Tom.clear();
    m_db.Execute(QStringLiteral("INSERT INTO MusicasXArquivos (CodMusica, CodArquivo) VALUES (:m, :a)"),
                 {{QStringLiteral("m"), codMusica}, {QStringLiteral("a"), a.Codigo}});
    // Only here do the record and its link become permanent; an exception earlier leaves without
    // reaching it.
    transacao.Commit();
    return a.Codigo;
}

void ArquivosMusicais::Altera(const Arquivo &a)
{
    m_db.Execute(QStringLiteral("UPDATE ArquivosMusicais SET CaminhoArquivo = :p, Tom = :tom, Descricao = :d WHERE Codigo = :c"),
                 {{QStringLiteral("p"), a.Caminho},
                  {QStringLiteral("tom"), a.Tipo == QLatin1Char('L') || a.Tom.isEmpty() ? QVariant() : QVariant(a.Tom)},
                  {QStringLiteral("d"), a.Descricao.isEmpty() ? QVariant() : QVariant(a.Descricao)},
                  {QStringLiteral("c"), a.Codigo}});
}

bool ArquivosMusicais::Renomeia(Arquivo &a, const QString &novoCaminho)
{
    // Nothing to do, so it returns false without a message. A false result therefore does not
    // always mean that the user was told something.
    if (novoCaminho.isEmpty() || novoCaminho == a.Caminho)
        return false;
    if (QFileInfo::exists(novoCaminho)) {
        m_mensagens.ShowMessage(QStringLiteral("Já existe um arquivo com o nome \"%1\"! O arquivo não foi renomeado.")
                                    .arg(novoCaminho));
        return false;
    }
    // The disk comes first because it is the step more likely to be refused, for example by a
    // program that has the file open, and a rename is easily reversed.
    if (!QFile::rename(a.Caminho, novoCaminho)) {
        m_mensagens.ShowMessage(QStringLiteral("O arquivo \"%1\" não pôde ser renomeado! É possível que ele esteja aberto "
                                               "por outro aplicativo ou tenha sido movido ou excluído.")
                                    .arg(a.Caminho));
        return false;
    }
    try {
        m_db.Execute(QStringLiteral("UPDATE ArquivosMusicais SET CaminhoArquivo = :p WHERE Codigo = :c"),
                     {{QStringLiteral("p"), novoCaminho}, {QStringLiteral("c"), a.Codigo}});
    } catch (const DbError &e) {
        // Puts the old name back before the message appears, so disk and record already agree
        // again while the user reads it.
        QFile::rename(novoCaminho, a.Caminho);
        m_mensagens.ShowMessage(e.message());
        return false;
    }
    // Changed only after both steps worked; on every earlier return a still holds the old path,
    // which the undo above also relies on.
    a.Caminho = novoCaminho;
    return true;
}

// The order is users, confirmation, file, records. Everything that can refuse comes before the
// first change, and the deletion that cannot be undone comes last. False stands for a file in use,
// a "No" from the user or a failure alike.
bool ArquivosMusicais::RemoveDaMusica(int codMusica, const Arquivo &a, const QString &nomeMusica)
{
    if (temUsuarios(a.Codigo))
        return false;
    if (m_mensagens.MessageDlg(QStringLiteral("Confirma a remoção do arquivo \"%1\" relacionado à música \"%2\"?")
                                   .arg(NomeDoNo(a.Caminho), nomeMusica),
                               M::DlgType::Confirmation, M::mbYes | M::mbNo)
        != M::mrYes)
        return false;
    // The same test as CaminhoJaCadastrado with this record left out: another record with this
    // path still needs the file on disk.
    const bool outrosUsam = m_db.Scalar(QStringLiteral("SELECT Count(*) FROM ArquivosMusicais WHERE CaminhoArquivo = :p "
                                                       "AND Codigo <> :c"),
                                        {{QStringLiteral("p"), a.Caminho}, {QStringLiteral("c"), a.Codigo}})
                                .toInt()
        > 0;
    // The question comes last in the chain, so it appears only when the file may go: no other
    // record has its path, it is not imported and it exists. Answering "No" here still removes the
    // records and leaves the file.
    const bool excluiArquivo = !outrosUsam && a.Importado != QLatin1String("S") && QFileInfo(a.Caminho).isFile()
        && m_mensagens.MessageDlg(QStringLiteral("Deseja também excluir fisicamente o arquivo \"%1\"?").arg(a.Caminho),
                                  M::DlgType::Confirmation, M::mbYes | M::mbNo)
               == M::mrYes;
    // The file is moved aside first: the record goes only when the file could
    // go, and the file comes back when the record cannot.
    QString reserva;
    if (excluiArquivo) {
        reserva = caminhoDeReserva(a.Caminho);
        if (!QFile::rename(a.Caminho, reserva)) {
            m_mensagens.ShowMessage(QStringLiteral("O arquivo \"%1\" não pôde ser excluído e nada foi removido! É possível "
                                                   "que ele esteja aberto por outro aplicativo ou tenha sido renomeado, "
                                                   "movido ou excluído.")
                                        .arg(a.Caminho));
            return false;
        }
    }
    // An empty reserva means that the file was never moved, so there is nothing to bring back.
    // Otherwise the move is undone and the song keeps both file and record.
    if (!excluiRegistros(codMusica, a.Codigo)) {
        if (!reserva.isEmpty())
            QFile::rename(reserva, a.Caminho);
        return false;
    }
    // The records are gone by now and no step is left that could need the file back, so the copy
    // moved aside can be deleted.
    if (!reserva.isEmpty())
        QFile::remove(reserva);
    return true;
}

// Follows RemoveDaMusica without its disk steps, so there is nothing to undo when the records
// cannot be deleted.
bool ArquivosMusicais::ExcluiVinculo(int codMusica, const Arquivo &a, const QString &nomeMusica)
{
    if (temUsuarios(a.Codigo))
        return false;
    if (m_mensagens.MessageDlg(QStringLiteral("Confirma a exclusão do vínculo entre o arquivo \"%1\" e a música \"%2\"? "
                                              "O arquivo em si continuará no disco.")
                                   .arg(NomeDoNo(a.Caminho), nomeMusica),
                               M::DlgType::Confirmation, M::mbYes | M::mbNo)
        != M::mrYes)
        return false;
    return excluiRegistros(codMusica, a.Codigo);
}

bool ArquivosMusicais::MudaDeMusica(int codArquivo, int codMusica, int novaMusica)
{
    try {
        // Execute gives the number of rows changed. Zero means that the song has no link to this
        // file, and throwing sends that case through the same message as a database error.
        if (m_db.Execute(QStringLiteral("UPDATE MusicasXArquivos SET CodMusica = :n WHERE CodMusica = :m AND CodArquivo = :a"),
                         {{QStringLiteral("n"), novaMusica}, {QStringLiteral("m"), codMusica}, {QStringLiteral("a"), codArquivo}})
            == 0)
            throw DbError(QStringLiteral("Registro música/arquivo não encontrado!"));
    } catch (const DbError &e) {
        m_mensagens.ShowMessage(e.message());
        return false;
    }
    return true;
}

bool ArquivosMusicais::temUsuarios(int codArquivo) const
{
    // Counts without a kind, so one person or one team is enough to block the removal.
    if (ContaUsuarios(codArquivo) == 0)
        return false;
    m_mensagens.ShowMessage(QStringLiteral("Você não pode excluir este arquivo porque ele possui equipes ou "
                                           "participantes que o utilizam!"));
    return true;
}

// The link and the file's record, together or neither; the message comes after the rollback.
bool ArquivosMusicais::excluiRegistros(int codMusica, int codArquivo)
{
    try {
        // Declared inside the try block so that it is destroyed before the catch body runs; the
        // message box then does not hold the transaction open.
        JetTransaction transacao(m_db);
        const QVariantMap p{{QStringLiteral("m"), codMusica}, {QStringLiteral("a"), codArquivo}};
        // A missing row counts as a failure in both deletions. Throwing skips Commit, so a link
        // deleted here comes back when the record below is not found.
        if (m_db.Execute(QStringLiteral("DELETE FROM MusicasXArquivos WHERE CodMusica = :m AND CodArquivo = :a"), p) == 0)
            throw DbError(QStringLiteral("Registro música/arquivo não encontrado!"));
        if (m_db.Execute(QStringLiteral("DELETE FROM ArquivosMusicais WHERE Codigo = :a"), p) == 0)
            throw DbError(QStringLiteral("Registro de arquivo musical não encontrado!"));
        transacao.Commit();
    } catch (const DbError &e) {
        m_mensagens.ShowMessage(e.message());
        return false;
    }
    return true;
}

// A null tipo counts people and teams together; "P" or "E" narrows the count to one of them.
int ArquivosMusicais::ContaUsuarios(int codArquivo, QChar tipo) const
{
    QVariantMap p{{QStringLiteral("a"), codArquivo}};
    QString sql = QStringLiteral("SELECT Count(*) FROM ArquivosXUsuarios WHERE CodArquivo = :a");
    if (!tipo.isNull()) {
        sql += QStringLiteral(" AND TipoUsuario = :t");
        p.insert(QStringLiteral("t"), QString(tipo));
    }
    return m_db.Scalar(sql, p).toInt();
}

bool ArquivosMusicais::AdicionaUsuario(int codArquivo, int codUsuario, QChar tipo)
{
    const QVariantMap p{{QStringLiteral("a"), codArquivo}, {QStringLiteral("u"), codUsuario}, {QStringLiteral("t"), QString(tipo)}};
    // A user is identified by code and kind together: code 7 as "P" and code 7 as "E" are
    // different entries and may both be linked to the same file.
    if (m_db.Scalar(QStringLiteral("SELECT Count(*) FROM ArquivosXUsuarios WHERE CodArquivo = :a AND CodUsuario = :u "
                                   "AND TipoUsuario = :t"),
                    p)
            .toInt()
        > 0) {
        m_mensagens.ShowMessage(tipo == QLatin1Char('E') ? QStringLiteral("A equipe escolhida já está relacionada a este arquivo!")
                                                         : QStringLiteral("O usuário escolhido já está relacionado a este arquivo!"));
        return false;
    }
    m_db.Execute(QStringLiteral("INSERT INTO ArquivosXUsuarios (CodArquivo, CodUsuario, TipoUsuario) VALUES (:a, :u, :t)"), p);
    return true;
}

// All three values must match, so removing team 7 leaves person 7 in place. A link that does not
// exist is passed over without a message.
void ArquivosMusicais::RemoveUsuario(int codArquivo, int codUsuario, QChar tipo)
{
    m_db.Execute(QStringLiteral("DELETE FROM ArquivosXUsuarios WHERE CodArquivo = :a AND CodUsuario = :u AND TipoUsuario = :t"),
                 {{QStringLiteral("a"), codArquivo}, {QStringLiteral("u"), codUsuario}, {QStringLiteral("t"), QString(tipo)}});
}
