/*
 * Brings the Kantoval edition into the Jet database: copies its archives to the import folder,
 * applies an update to them, extracts KTV.mdb and writes the hymnal, themes, hymns, files,
 * readings, authors and comparisons. Importa runs the steps in a fixed order, because
 * importaHinario sets m_codHinario, which the steps for hymns, files and readings use, and tabela
 * needs the source that abreFonte opened. Database steps write inside transactions and set their
 * flag, where they have one, only after the commit, so an interrupted import can be run again.
 * Parada ends the run early, once the user has been told why.
 */
#include "music/ImportacaoKTV.h"

#include "core/db/DbError.h"
#include "core/db/JetConnection.h"
#include "core/db/JetTransaction.h"
#include "core/db/KeyCounter.h"
#include "core/services/MessageService.h"
#include "core/settings/SharedSettings.h"
#include "music/EdicaoZip.h"
#include "music/ExtratorZip.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

// KTV.mdb travels inside this archive. copiaArquivos leaves a copy already in the import folder
// alone, and abreFonte stops the run when there is none.
const QString kDat = QStringLiteral("Dat.zip");
const QString kMdb = QStringLiteral("KTV.mdb");
// The one archive that may be absent from the source folder: copiaArquivo passes over it without a
// message or a log line.
const QString kCifras = QStringLiteral("LCFRTF.zip");

// The publisher of the edition, whose person record the hymnal names.
const QString kEditora = QStringLiteral("Editora do Hinário Kantoval");

// The song columns the edition gives; the notes are copied only when asked.
const QStringList kColunasHino = {
    QStringLiteral("Nome"), QStringLiteral("NomeMelodia"), QStringLiteral("Tipo"), QStringLiteral("NumHino"),
    QStringLiteral("AlturaOriginal"), QStringLiteral("MaiorMenor"), QStringLiteral("AlturaSecundaria"),
    QStringLiteral("MaiorMenorSec"), QStringLiteral("CodAndamento"), QStringLiteral("Metrica"),
    QStringLiteral("Compasso"), QStringLiteral("Compasso2"), QStringLiteral("Obs"), QStringLiteral("Historico"),
    QStringLiteral("SiglaLivBib"), QStringLiteral("NosVersBib"), QStringLiteral("Capitulo"),
    QStringLiteral("TextoVersiculo"), QStringLiteral("Forma"), QStringLiteral("NumEstrofes"),
    QStringLiteral("PrimeiraLinha"), QStringLiteral("Estribilho"), QStringLiteral("FonteLetra"),
    QStringLiteral("TonalModal"), QStringLiteral("Modo"), QStringLiteral("ExtInicial"), QStringLiteral("ExtFinal"),
    QStringLiteral("FonteMusica"), QStringLiteral("Copyright"), QStringLiteral("Uso"), QStringLiteral("Andamento"),
    QStringLiteral("AutoriaMusica"), QStringLiteral("AutoriaLetra"), QStringLiteral("FontesHistorico"),
    QStringLiteral("NotasRodapeHistorico")};

// These columns have the same names in the edition's table and in Hinarios, so importaHinario uses
// one list to read the values, to name the parameters and to build the SET clause.
const QStringList kMemosHinario = {QStringLiteral("Apresentacao"), QStringLiteral("Agradecimentos"),
                                   QStringLiteral("Comissao"), QStringLiteral("Conteudo"),
                                   QStringLiteral("AssessoriaTecnica"), QStringLiteral("Instrucoes"),
                                   QStringLiteral("Prefacio"), QStringLiteral("Obs")};

// "a = :a, b = :b" and ":a, :b" for a statement over these columns.
QString atribuicoes(const QStringList &colunas)
{
    // Each parameter is named after its column, so a value map keyed by column name fits the
    // statement as it is: Nome and Obs give "Nome = :Nome, Obs = :Obs". The names go into the SQL
    // as text, so they have to come from the fixed lists of this importer and not from data.
    QStringList partes;
    for (const QString &c : colunas)
        partes << c + QStringLiteral(" = :") + c;
    return partes.join(QStringLiteral(", "));
}

QString parametros(const QStringList &colunas)
{
    // The order follows the list, so the result lines up with the same list joined as column names
    // in an INSERT: Nome and Obs give ":Nome, :Obs".
    QStringList partes;
    for (const QString &c : colunas)
        partes << QLatin1Char(':') + c;
    return partes.join(QStringLiteral(", "));
}

// The first theme each number has in a table of numbers and themes.
QHash<QString, QString> primeiroTema(const TabelaKTV &tabela, const QString &colunaNumero)
{
    // Rows are taken in table order and a number already present is passed over, so 000012 with
    // "Louvor" and then "Fé" keeps "Louvor". An empty theme in the first row also counts as the
    // first: the callers then treat that number as having no theme. Themes are trimmed here as
    // they are in importaTemas, so both steps write the same spelling.
    QHash<QString, QString> temas;
    for (int i = 0; i < tabela.Linhas(); ++i) {
        const QString numero = tabela.Texto(i, colunaNumero);
        if (!temas.contains(numero))
            temas.insert(numero, tabela.Texto(i, QStringLiteral("Tema")).trimmed());
    }
    return temas;
}

} // namespace

// This name finds the hymnal both in the edition's table and in the target database, and it is the
// name a new record is first inserted with. Changing it would make the next import add a second
// hymnal beside the one already there.
const QString ImportacaoKTV::kTituloHinario = QStringLiteral("Kantoval");

// Nothing is opened here. The abreFonte function is only kept, because the database it opens has
// to be extracted from Dat.zip first.
ImportacaoKTV::ImportacaoKTV(const ContextoImportacaoKTV &ctx, AbreFonte abreFonte,
                             const ImportacaoArquivosKTV::Pastas &pastas)
    : m_ctx(ctx), m_abreFonte(std::move(abreFonte)), m_pastas(pastas)
{
}

// The list gives both the order of copying and the total for the progress display. It is built on
// the first call and lives until the program ends, so callers may hold the reference.
const QStringList &ImportacaoKTV::Arquivos()
{
    static const QStringList arquivos = {kDat,
                                         QStringLiteral("LETRTF.zip"),
                                         QStringLiteral("CONPDF.zip"),
                                         QStringLiteral("CONMID.zip"),
                                         QStringLiteral("LETPPT.zip"),
                                         QStringLiteral("FACPDF.zip"),
                                         QStringLiteral("CIFPDF.zip"),
                                         kCifras,
                                         QStringLiteral("FACMID.zip")};
    return arquivos;
}

// Gives the code of the hymnal in the target database, or -9999 when it has no record yet.
// importaHinario tests for exactly that value to decide whether to insert one, so both places must
// change together.
int ImportacaoKTV::LocalizaHinario(JetConnection &db)
{
    // Text compares without regard to case in this database.
    const QVariant codigo = db.Scalar(QStringLiteral("SELECT Codigo FROM Hinarios WHERE Nome = :nome"),
                                      {{QStringLiteral("nome"), kTituloHinario}});
    return codigo.isValid() && !codigo.isNull() ? codigo.toInt() : -9999;
}

// Turns the folder the user chose into the one holding the archives, with a slash at the end.
// Choosing "D:/" when it contains KTVDigital gives "D:/KTVDigital/"; choosing "D:/KTVDigital"
// itself gives the same. An empty string means that neither the folder's content nor its path has
// the name.
QString ImportacaoKTV::PastaOrigem(const QString &pastaEscolhida)
{
    const QDir escolhida(pastaEscolhida);
    if (escolhida.exists(QStringLiteral("KTVDigital")))
        return escolhida.filePath(QStringLiteral("KTVDigital")) + QLatin1Char('/');
    // This tests the whole path, so a folder below KTVDigital is accepted too and is returned as
    // chosen, not shortened to KTVDigital.
    if (pastaEscolhida.contains(QStringLiteral("KTVDigital")))
        return escolhida.path() + QLatin1Char('/');
    return QString();
}

// "Apenas um hino": the number must be one the edition has, and the user confirms
// that only it is brought. A number refused is told once, however many steps ask.
bool ImportacaoKTV::apenasUmConfirmado(const OpcoesImportacaoKTV &opcoes, bool leitura, const QString &pergunta)
{
    // Text that is not a number becomes 0, which lies outside both ranges and is refused like any
    // other bad number.
    const int numero = opcoes.numero.toInt();
    // Hymns and readings have different ranges, and one number serves both steps: 610 is accepted
    // for the hymns and their files but refused for the readings.
    const bool valido = leitura ? numero >= 3 && numero <= 608 : numero >= 1 && numero <= 613;
    if (!valido) {
        const QString recusa = leitura ? QStringLiteral("Número de leitura inválida! O número deverá estar entre 003 e 608.")
                                       : QStringLiteral("Número de hino inválido! O número deverá estar entre 1 e 613.");
        // The set holds the message texts. The hymn step and the file step share one text, so the
        // second of them stays silent, while a refusal by the reading step has its own text and is
        // still shown.
        if (!m_recusas.contains(recusa))
            m_ctx.mensagens.ShowMessage(recusa);
        m_recusas.insert(recusa);
        return false;
    }
    // The question carries a %1 that takes the number as the user typed it.
    return m_ctx.Pergunta(pergunta.arg(opcoes.numero));
}

// A hymn or reading the hymnal already has, by the option of the window:
// kept, replaced, or as the user answers.
bool ImportacaoKTV::substitui(const OpcoesImportacaoKTV &opcoes, const QString &pergunta) const
{
    switch (opcoes.modo) {
    case OpcoesImportacaoKTV::Modo::NaoImportar:
        return false;
    case OpcoesImportacaoKTV::Modo::Substituir:
        return true;
    case OpcoesImportacaoKTV::Modo::Decidir:
        return m_ctx.Pergunta(pergunta);
    }
    // The cases above cover the named modes; this line gives the function a result for a value
    // outside them, which then counts as a replacement.
    return true;
}

bool ImportacaoKTV::feito(const BoolKey &flag) const
{
    return m_ctx.flags.Read(flag);
}

// Call this only after the step's transaction has been committed. A flag set earlier would make
// the next run skip a step whose records were rolled back.
void ImportacaoKTV::marca(const BoolKey &flag)
{
    m_ctx.flags.Write(flag, true);
}

QString ImportacaoKTV::agora() const
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(QDateTime::currentDateTime(), QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

// Valid only between abreFonte and the reset at the end of Importa, since m_fonte holds the opened
// source just for that time.
TabelaKTV ImportacaoKTV::tabela(const QString &nome)
{
    return m_fonte->Tabela(nome);
}

// Asks before the long run and returns false if the user declines; the advice to close other
// programs is shown only after a yes. Importa does not ask this itself, so the caller has to do it
// first.
bool ImportacaoKTV::Confirma()
{
    if (!m_ctx.Pergunta(QStringLiteral("Este processo poderá levar de 10 min a cerca de uma hora, dependendo do "
                                       "processador e da memória disponível na máquina. Caso necessite utilizar o "
                                       "computador para outras atividades neste momento, sugerimos realizar este "
                                       "processo em outro momento. deseja continuar o processo de importação agora?")))
        return false;
    m_ctx.mensagens.ShowMessage(QStringLiteral("É recomendável fechar todos os aplicativos antes de iniciar o processo de importação."));
    return true;
}

// The steps build on each other: the archives are updated before anything is read from them, the
// hymnal code exists before records refer to it, and the hymns are written before themes and files
// are linked to them. The options are taken by reference because the hymn and reading steps switch
// off what they have finished.
void ImportacaoKTV::Importa(const QString &pastaOrigem, OpcoesImportacaoKTV &opcoes)
{
    m_ctx.Log(QStringLiteral("--------- Importação iniciada em %1 ---------").arg(agora()));
    m_ctx.Status(QStringLiteral("Preparando o processo de importação..."));
    try {
        // A file that cannot be copied is reported but does not stop the run here. Only a missing
        // Dat.zip or KTV.mdb does, in abreFonte.
        copiaArquivos(pastaOrigem);
        aplicaAtualizacao();
        abreFonte();
        importaHinario();
        importaTemas();
        importaHinos(opcoes);
        // This takes no options and has no flag: it looks at the hymns the hymnal now holds, also
        // when importaHinos returned without doing anything.
        associaTemasAosHinos();
        importaArquivos(opcoes);
        importaLeituras(opcoes);
        importaAutores();
        importaComparativo(QStringLiteral("ComparaKTVXCC"),
                           {QStringLiteral("NumKTV"), QStringLiteral("TituloKTV"), QStringLiteral("NumCC"), QStringLiteral("TituloCC")},
                           QStringLiteral("Importando comparativo Kantoval X Cantor cristão..."),
                           QStringLiteral("Comparativo KTVXCC importado com sucesso."));
        importaComparativo(QStringLiteral("ComparaCongXFAC"),
                           {QStringLiteral("NumKTV"), QStringLiteral("TituloKTV"), QStringLiteral("NumFAC")},
                           QStringLiteral("Importando comparativo Congregacional X Facilitado..."),
                           QStringLiteral("Comparativo Congregacional X Facilitado importado com sucesso."));
        m_ctx.Log(QStringLiteral("--------- Importação concluída em %1---------").arg(agora()));
        m_ctx.Log(QString());
    } catch (const Parada &) {
    } catch (const std::runtime_error &e) {
        // The edition's database could not be read, or the database or the settings file refused a
        // write: the step under way left nothing, what earlier steps committed stays, with its flags.
        const QString motivo = QString::fromStdString(e.what());
        m_ctx.mensagens.ShowMessage(QStringLiteral("A importação do KTV Digital foi interrompida: %1 O que já foi "
                                                   "importado continua gravado; importe de novo para continuar.").arg(motivo));
        m_ctx.Log(motivo);
    }
    // Reached after a full run, after Parada and after a reported error alike. The source is let
    // go before KTV.mdb is removed below, because Windows does not delete a file that is still
    // open.
    m_fonte.reset();
    m_ctx.Status(QString());
    m_ctx.mensagens.ShowMessage(QStringLiteral("Importação concluída!"));
    // KTV.mdb is only a working copy taken out of Dat.zip; abreFonte extracts it again on the next
    // run.
    ExtratorZip::RemoveArquivo(m_ctx.Arquivo(kMdb));
}

// Copies the archives into the import folder, asking first if the flag says that this was done
// before. Declining leaves the folder as it is and the run goes on with the archives in it.
void ImportacaoKTV::copiaArquivos(const QString &pastaOrigem)
{
    if (feito(SharedKeys::CopiouArquivosCD)
        && !m_ctx.Pergunta(QStringLiteral("Os arquivos do CD do KTV Digital já foram copiados. Caso tenha havido algum problema, "
                              "você poderá copiar novamente do CD ou de outra pasta a sua escolha. Deseja repetir a "
                              "cópia dos arquivos?")))
        return;
    QDir().mkpath(m_ctx.pastaImportacao);
    int feitos = 0;
    for (const QString &nome : Arquivos()) {
        // Dat.zip is copied only when it is not there yet, without asking. The other archives go
        // to copiaArquivo, which asks before it overwrites one.
        if (nome != kDat || !QFileInfo::exists(m_ctx.Arquivo(nome)))
            copiaArquivo(pastaOrigem, nome);
        // A file that was passed over or failed counts as well, so the display reaches its total
        // whatever happened to the single files.
        m_ctx.Progresso(++feitos, int(Arquivos().size()));
    }
}

// Copies one archive through a temporary name. Problems are shown and logged here and not passed
// on, so copiaArquivos goes on with the next file.
void ImportacaoKTV::copiaArquivo(const QString &pastaOrigem, const QString &nome)
{
    const QString origem = QDir(pastaOrigem).filePath(nome);
    const QString destino = m_ctx.Arquivo(nome);
    if (!QFileInfo::exists(origem)) {
        // The message is left out only for the archive that may be missing; the return below
        // applies to it as well.
        if (nome != kCifras) {
            m_ctx.mensagens.ShowMessage(QStringLiteral("Arquivo \"%1\" não encontrado!").arg(origem));
            m_ctx.Log(QStringLiteral("  Arquivo \"%1\"  não encontrado!").arg(origem));
        }
        return;
    }
    if (QFileInfo::exists(destino)
        && !m_ctx.Pergunta(QStringLiteral("O arquivo \"%1\" já existe no seu disco. Deseja sobrescrevê-lo?").arg(nome)))
        return;
    m_ctx.Status(QStringLiteral("Copiando arquivo \"%1\" do CD para o disco rígido...").arg(nome));
    // Copied beside the old copy first: a failed copy never costs the archive already there.
    const QString parcial = destino + QStringLiteral(".copiando");
    // QFile::copy refuses to write over an existing file, so a partial copy left by a run that was
    // cut off would block this one.
    ExtratorZip::RemoveArquivo(parcial);
    const bool copiou = QFile::copy(origem, parcial);
    // Files from a disc are read-only.
    QFile::setPermissions(parcial, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    // QFile::rename does not replace an existing file either, so the old archive has to go first.
    // It goes only once the new copy is complete.
    if (copiou)
        ExtratorZip::RemoveArquivo(destino);
    // The rename is not tried when the copy failed, because the test stops at its first half. Both
    // failures share the same message and the same removal of the partial file.
    if (!copiou || !QFile::rename(parcial, destino)) {
        ExtratorZip::RemoveArquivo(parcial);
        m_ctx.mensagens.ShowMessage(QStringLiteral("Não foi possível copiar o arquivo \"%1\" para \"%2\".").arg(origem, destino));
        m_ctx.Log(QStringLiteral("  Arquivo \"%1\" não pôde ser copiado.").arg(origem));
        return;
    }
    m_ctx.Log(QStringLiteral("  Arquivo \"%1\" copiado com sucesso.").arg(nome));
}

// Puts corrected files into the archives in the import folder when an update archive lies beside
// them; without one there is nothing to do. It has to run after the copy, which may overwrite the
// archives, and before importaArquivos, which takes the song files from them.
void ImportacaoKTV::aplicaAtualizacao()
{
    const QString atualizacao = m_ctx.Arquivo(QStringLiteral("KTVUpdate1.zip"));
    if (!QFileInfo::exists(atualizacao))
        return;
    // Each pair names an entry of the update archive and the archive that receives it. The names
    // must match the entries letter for letter: some have a space before 212 and others do not.
    const std::pair<const char *, const char *> correcoes[] = {{"KTVCIF 212.pdf", "CIFPDF.zip"},
                                                               {"KTVLetra212.rtf", "LETRTF.zip"},
                                                               {"KTVLetra212.ppt", "LETPPT.zip"},
                                                               {"KTVCon 212.pdf", "CONPDF.zip"}};
    for (const auto &[entrada, zip] : correcoes) {
        const QString nome = QString::fromLatin1(entrada);
        ExtratorZip extrator;
        const QString extraido = extrator.ExtraiUmArquivo(nome, atualizacao, m_ctx.pastaImportacao);
        if (extraido.isEmpty()) {
            m_ctx.mensagens.ShowMessage(QStringLiteral("Não foi possível extrair o arquivo \"%1\"!").arg(nome));
            // An entry that cannot be extracted costs only itself; the remaining pairs are still
            // tried.
            continue;
        }
        if (!EdicaoZip::SubstituiArquivo(extraido, m_ctx.Arquivo(QString::fromLatin1(zip))))
            m_ctx.mensagens.ShowMessage(EdicaoZip::MensagemErro(nome));
        // The extracted file was only needed to be put into its archive, so it is removed whether
        // that worked or not.
        ExtratorZip::RemoveArquivo(extraido);
    }
}

// Extracts KTV.mdb from Dat.zip and opens it as the source for tabela. Without it no later step
// has anything to read, so both failures tell the user and throw Parada, which Importa catches
// without a second message.
void ImportacaoKTV::abreFonte()
{
    if (!QFileInfo::exists(m_ctx.Arquivo(kDat))) {
        m_ctx.mensagens.ShowMessage(QStringLiteral("Arquivo \"%1 inexistente!").arg(m_ctx.Arquivo(kMdb)));
        throw Parada{};
    }
    ExtratorZip extrator;
    const QString mdb = extrator.ExtraiUmArquivo(kMdb, m_ctx.Arquivo(kDat), m_ctx.pastaImportacao);
    if (mdb.isEmpty()) {
        m_ctx.mensagens.ShowMessage(QStringLiteral("Não foi possível extrair o arquivo \"KTV.mdb\"!"));
        throw Parada{};
    }
    m_fonte = m_abreFonte(mdb);
}

// Writes the publisher and the hymnal in one transaction and leaves the hymnal's code in
// m_codHinario. It has no flag and runs every time, because the later steps need that code even if
// they were partly done in an earlier run.
void ImportacaoKTV::importaHinario()
{
    const TabelaKTV hinarios = tabela(QStringLiteral("Hinarios"));
    int origem = -1;
    // The first row whose name matches ends the search. Spaces around the name and letter case do
    // not matter, so " KANTOVAL " would be found too.
    for (int i = 0; i < hinarios.Linhas() && origem < 0; ++i) {
        if (hinarios.Texto(i, QStringLiteral("Nome")).trimmed().compare(kTituloHinario, Qt::CaseInsensitive) == 0)
            origem = i;
    }
    if (origem < 0) {
        m_ctx.mensagens.ShowMessage(QStringLiteral("KTV não encontrado no banco de dados de origem!"));
        throw Parada{};
    }
    try {
        JetTransaction transacao(m_ctx.db);
        // The publisher comes first because the hymnal record names its code. Being inside the
        // transaction, a new publisher is not kept if the hymnal fails.
        const qint64 editora = gravaEditora();
        int codigo = LocalizaHinario(m_ctx.db);
        if (codigo == -9999) {
            // Only the name is inserted. The UPDATE below fills in the rest, so a new hymnal and
            // an existing one take the same path from there. The new code has to be read straight
            // after the insert, before another one takes its place.
            m_ctx.db.Execute(QStringLiteral("INSERT INTO Hinarios (Nome) VALUES (:nome)"), {{QStringLiteral("nome"), kTituloHinario}});
            codigo = int(m_ctx.db.LastInsertCode());
        }
        QVariantMap valores{{QStringLiteral("Nome"), hinarios.Texto(origem, QStringLiteral("Nome")).trimmed()},
                            {QStringLiteral("CodEditora"), editora},
                            {QStringLiteral("Codigo"), codigo}};
        for (const QString &memo : kMemosHinario)
            valores.insert(memo, hinarios.Valor(origem, memo));
        m_ctx.db.Execute(QStringLiteral("UPDATE Hinarios SET Nome = :Nome, CodEditora = :CodEditora, %1, Importado = 'S' "
                                        "WHERE Codigo = :Codigo").arg(atribuicoes(kMemosHinario)), valores);
        transacao.Commit();
        // Assigned after the commit, so the member does not hold the code of a record that was
        // rolled back.
        m_codHinario = codigo;
    } catch (const DbError &) {
        m_ctx.mensagens.ShowMessage(QStringLiteral("Erro na atualização do hinário. As informações não puderam ser salvas!"));
        // Unlike a failed theme or author, this ends the whole run: hymns, files and readings
        // cannot be stored without the hymnal's code.
        throw Parada{};
    }
    m_ctx.Log(QStringLiteral("Informações da %1 incluídas com sucesso.").arg(kEditora));
    m_ctx.Log(QStringLiteral("Informações do hinário incluídas com sucesso."));
}

// Finds the publisher's record or creates it, and returns its code. It opens no transaction of its
// own and relies on the one in importaHinario.
qint64 ImportacaoKTV::gravaEditora()
{
    const QVariant existente = m_ctx.db.Scalar(QStringLiteral("SELECT Codigo FROM Participantes WHERE Nome = :nome"),
                                               {{QStringLiteral("nome"), kEditora}});
    // Zero stands for "no record yet", both for an absent row and for a null code.
    qint64 codigo = existente.isValid() && !existente.isNull() ? existente.toLongLong() : 0;
    if (codigo == 0) {
        codigo = KeyCounter::Next(m_ctx.db, QStringLiteral("Participantes"));
        // When the counter gives no key, the next one is taken from the table itself: a highest
        // code of 41 gives 42, and an empty table, whose Max is null, gives 1.
        if (codigo == 0)
            codigo = m_ctx.db.Scalar(QStringLiteral("SELECT Nz(Max(Codigo), 0) + 1 FROM Participantes")).toLongLong();
        m_ctx.db.Execute(QStringLiteral("INSERT INTO Participantes (Codigo, Nome) VALUES (:codigo, :nome)"),
                         {{QStringLiteral("codigo"), codigo}, {QStringLiteral("nome"), kEditora}});
    }
    // Runs for a publisher that was already there as well, so these fields are set back to the
    // same values on every import.
    m_ctx.db.Execute(QStringLiteral("UPDATE Participantes SET NomeEmail = '---', TipoPessoa = 'J', CodVinculo = 'R', "
                                    "TamCaixaPostal = 5000000, Sexo = 'M' WHERE Codigo = :codigo"),
                     {{QStringLiteral("codigo"), codigo}});
    return codigo;
}

// Brings the themes all together or not at all: a database error leaves the transaction
// uncommitted and returns before the flag is set, so the next run starts over with the whole
// table.
void ImportacaoKTV::importaTemas()
{
    if (feito(SharedKeys::ImportouTemasKTV))
        return;
    const TabelaKTV temas = tabela(QStringLiteral("Temas"));
    int incluidos = 0;
    int atualizados = 0;
    // Declared outside the try block so that the error message can name the theme that was being
    // written.
    QString nome;
    try {
        JetTransaction transacao(m_ctx.db);
        for (int i = 0; i < temas.Linhas(); ++i) {
            nome = temas.Texto(i, QStringLiteral("Tema")).trimmed();
            if (nome.isEmpty())
                continue;
            const QVariantMap tema{{QStringLiteral("tema"), nome}};
            // The comparison ignores case, so "LOUVOR" in the database is found for "Louvor" from
            // the edition. It then takes the edition's spelling instead of being added a second
            // time.
            const QVariant existente = m_ctx.db.Scalar(QStringLiteral("SELECT Tema FROM Temas WHERE Tema = :tema"), tema);
            if (existente.isValid() && !existente.isNull()) {
                // Only the spelling changes: the links follow the theme's new name.
                for (const char *t : {"Temas", "MusicasXTemas", "TemaXPalavraChave"})
                    m_ctx.db.Execute(QStringLiteral("UPDATE %1 SET Tema = :tema WHERE Tema = :tema").arg(QLatin1String(t)), tema);
                ++atualizados;
                m_ctx.Log(QStringLiteral("  O tema \"%1\" já existia no banco de dados do QUORVELLE teve seu padrão de "
                                         "nomeclatura ajustado de acordo com o do KTV.").arg(nome));
            } else {
                m_ctx.Status(QStringLiteral(" Importando o tema \"%1\"...").arg(nome));
                m_ctx.db.Execute(QStringLiteral("INSERT INTO Temas (Tema) VALUES (:tema)"), tema);
                ++incluidos;
                m_ctx.Log(QStringLiteral("  Tema \"%1\" incluído no banco de dados do QUORVELLE.").arg(nome));
            }
            m_ctx.Progresso(i + 1, temas.Linhas());
        }
        transacao.Commit();
    } catch (const DbError &e) {
        m_ctx.mensagens.ShowMessage(QStringLiteral("Erro de importação do tema %1: %2. Nenhum dos temas teve sua inclusão "
                                                   "confirmada.").arg(nome, e.message()));
        m_ctx.Log(QStringLiteral("Erro de importação do tema %1: %2").arg(nome, e.message()));
        return;
    }
    marca(SharedKeys::ImportouTemasKTV);
    m_ctx.Log(QStringLiteral("%1 tema(s) importado(s) com sucesso.").arg(incluidos));
    if (atualizados > 0)
        m_ctx.Log(QStringLiteral("%1 tema(s) atualizado(s) com sucesso.").arg(atualizados));
}

// Writes the hymn records, adding those the hymnal lacks and replacing the others as the options
// say. A hymn that fails is reported and the others are kept. Only a run over the whole table sets
// the flag.
void ImportacaoKTV::importaHinos(OpcoesImportacaoKTV &opcoes)
{
    if (!opcoes.infoHinos)
        return;
    if (opcoes.apenasUm
        && !apenasUmConfirmado(opcoes, false, QStringLiteral("Você escolheu importar apenas o hino de nº \"%1\". Confirma a "
                                                             "importação apenas deste hino?")))
        return;
    // The flag does not close this step as it does for themes and authors: the user may agree to
    // go through the hymns again, and the mode then decides about each hymn that exists.
    if (feito(SharedKeys::ImportouInfoMusicasKTV)
        && !m_ctx.Pergunta(QStringLiteral("Você já importou as informações sobre os hinos. Deseja substituir "
                                                     "uma ou mais das informações já importadas?")))
        return;
    const TabelaKTV musicas = tabela(QStringLiteral("Musicas"));
    // The statement pointers are filled in below with the addresses of local commands, so this
    // struct must not outlive the function.
    ColunasHino colunas{{}, {}, nullptr, nullptr};
    for (const QString &c : kColunasHino) {
        // Columns missing from the opened source are left out of both statements, so an existing
        // hymn keeps what it has in them. The same holds for Historico when the notes are not
        // asked for. Names and indices are appended in pairs and must stay parallel.
        if (musicas.TemColuna(c) && (opcoes.notasHist || c != QLatin1String("Historico"))) {
            colunas.nomes << c;
            colunas.indices << musicas.Indice(c);
        }
    }
    // The statements are prepared once and run for many hymns. The list of parameter names fixes
    // the order in which gravaHino has to supply the values: the columns, then CodHinario and, for
    // the update only, Codigo.
    JetCommand insercao(m_ctx.db,
                        QStringLiteral("INSERT INTO Musicas (%1, CodHinario, Importada) VALUES (%2, :CodHinario, 'S')")
                            .arg(colunas.nomes.join(QStringLiteral(", ")), parametros(colunas.nomes)),
                        colunas.nomes + QStringList{QStringLiteral("CodHinario")});
    JetCommand atualizacao(m_ctx.db,
                           QStringLiteral("UPDATE Musicas SET %1, CodHinario = :CodHinario, Importada = 'S' WHERE Codigo = :Codigo")
                               .arg(atribuicoes(colunas.nomes)),
                           colunas.nomes + QStringList{QStringLiteral("CodHinario"), QStringLiteral("Codigo")});
    colunas.insercao = &insercao;
    colunas.atualizacao = &atualizacao;
    int atualizados = 0;
    int incluidos = 0;
    JetTransaction transacao(m_ctx.db);
    // Read once before the loop, so that looking up each hymn costs no query.
    const QHash<QString, qint64> existentes = hinosDoHinario();
    bool erro = false;
    for (int i = 0; i < musicas.Linhas(); ++i) {
        const QString numero = musicas.Texto(i, QStringLiteral("NumHino"));
        if (!opcoes.Seleciona(numero))
            continue;
        // A number that is not in the hash gives 0, and this 0 goes on to gravaHino, where it
        // selects the insert instead of the update.
        const qint64 codigo = existentes.value(numero);
        if (codigo != 0
            && !substitui(opcoes, QStringLiteral("  O hino \"%1\", de número %2 já foi cadastrado. Deseja substituir as "
                                                 "informações existente pelas informações corrigidas e revisadas do KTV "
                                                 "Digital?").arg(musicas.Texto(i, QStringLiteral("Nome")), numero.right(3))))
            continue;
        // The catch sits inside the loop so that one bad hymn does not end the step; what the
        // others wrote is committed below.
        try {
            gravaHino(musicas, i, colunas, codigo, atualizados, incluidos);
        } catch (const DbError &e) {
            erro = true;
            m_ctx.mensagens.ShowMessage(QStringLiteral("Erro de importação no hino %1: %2").arg(numero, e.message()));
            m_ctx.Log(QStringLiteral("Erro no hino %1: %2").arg(numero, e.message()));
        }
        m_ctx.Progresso(i + 1, musicas.Linhas());
    }
    transacao.Commit();
    if (erro)
        m_ctx.AvisaErrosNoLog();
    // With nothing written the flag stays unset and the option stays on. This also covers a run in
    // which the user declined to replace any of the hymns.
    if (atualizados + incluidos == 0) {
        m_ctx.Log(QStringLiteral("Nenhum hino foi importado."));
        return;
    }
    if (atualizados > 0)
        m_ctx.Log(QStringLiteral("%1 hino(s) atualizado(s) com sucesso.").arg(atualizados));
    if (incluidos > 0)
        m_ctx.Log(QStringLiteral("%1 hino(s) importado(s) com sucesso.").arg(incluidos));
    // One hymn does not make the table done.
    if (opcoes.apenasUm)
        return;
    marca(SharedKeys::ImportouInfoMusicasKTV);
    // The options belong to the caller, who can see from this that the hymns are done.
    opcoes.infoHinos = false;
}

// Each hymn is one statement: one that fails leaves the step's transaction as it was.
void ImportacaoKTV::gravaHino(const TabelaKTV &musicas, int linha, const ColunasHino &colunas, qint64 codigo,
                              int &atualizados, int &incluidos)
{
    const QString numero = musicas.Texto(linha, QStringLiteral("NumHino"));
    const QString nome = musicas.Texto(linha, QStringLiteral("Nome"));
    // The values are bound by position, so their order must match the parameter lists built in
    // importaHinos. The two extra places reserved are for CodHinario and Codigo.
    QVector<QVariant> valores;
    valores.reserve(colunas.indices.size() + 2);
    for (const int indice : colunas.indices)
        valores.append(musicas.Valor(linha, indice));
    valores.append(m_codHinario);
    if (codigo != 0) {
        valores.append(codigo);
        colunas.atualizacao->Execute(valores);
        // The counters go up only after Execute has returned. A hymn that throws is therefore not
        // counted, and the totals in the log tell what was really written.
        ++atualizados;
        m_ctx.Log(QStringLiteral("  O hino \"%1\", de número %2, já existia e teve seus dados substituídos.").arg(nome, numero.right(3)));
        return;
    }
    m_ctx.Status(QStringLiteral(" Importando o hino \"%1\"...").arg(nome));
    colunas.insercao->Execute(valores);
    ++incluidos;
    m_ctx.Log(QStringLiteral("  Hino \"%1\"(%2) incluído com sucesso.").arg(nome, numero));
}

// Maps the number of each hymn in this hymnal to its code. Hymns of other hymnals stay out, so
// equal numbers there cannot be mistaken for these. If a number occurs twice here, the row read
// last is the one kept.
QHash<QString, qint64> ImportacaoKTV::hinosDoHinario()
{
    QHash<QString, qint64> codigos;
    const JetRecordset hinos = m_ctx.db.Query(QStringLiteral("SELECT NumHino, Codigo FROM Musicas WHERE CodHinario = :h"),
                                              {{QStringLiteral("h"), m_codHinario}});
    for (int i = 0; i < hinos.RecordCount(); ++i)
        codigos.insert(hinos.text(i, 0), hinos.value(i, 1).toLongLong());
    return codigos;
}

// Links each hymn to the first theme the edition gives its number. There is no flag: a run adds
// the links that are missing and leaves the present ones alone, so repeating it does no harm to
// themes linked by hand.
void ImportacaoKTV::associaTemasAosHinos()
{
    const QHash<QString, QString> temas = primeiroTema(tabela(QStringLiteral("NumHinoXTema")), QStringLiteral("NumHino"));
    const QVariantMap hinario{{QStringLiteral("h"), m_codHinario}};
    const JetRecordset hinos = m_ctx.db.Query(QStringLiteral("SELECT Codigo, NumHino, Nome FROM Musicas WHERE CodHinario = :h ORDER BY NumHino"),
                                              hinario);
    // Holds the existing links as code and theme in one string, such as "57|LOUVOR". Both sides
    // are put in capitals, by UCase here and by toUpper in the loop, because QSet tells letter
    // case apart while the database does not.
    QSet<QString> ligados;
    const JetRecordset ligacoes = m_ctx.db.Query(
        QStringLiteral("SELECT t.CodMusica, UCase(t.Tema) FROM MusicasXTemas t INNER JOIN Musicas m ON m.Codigo = t.CodMusica "
                       "WHERE m.CodHinario = :h"), hinario);
    for (int i = 0; i < ligacoes.RecordCount(); ++i)
        ligados.insert(ligacoes.text(i, 0) + QLatin1Char('|') + ligacoes.text(i, 1));
    int associados = 0;
    JetTransaction transacao(m_ctx.db);
    JetCommand insercao(m_ctx.db, QStringLiteral("INSERT INTO MusicasXTemas (CodMusica, Tema) VALUES (:musica, :tema)"),
                        {QStringLiteral("musica"), QStringLiteral("tema")});
    for (int i = 0; i < hinos.RecordCount(); ++i) {
        const QString tema = temas.value(hinos.text(i, 1));
        const QString nome = hinos.text(i, 2);
        // The set is not extended as links are added. It does not have to be, since the query
        // gives each hymn once and a hymn gets at most one theme here.
        if (tema.isEmpty() || ligados.contains(hinos.text(i, 0) + QLatin1Char('|') + tema.toUpper()))
            continue;
        m_ctx.Status(QStringLiteral(" Associando o tema \"%1\"  à música \"%2\".").arg(tema, nome));
        try {
            insercao.Execute({hinos.value(i, 0), tema});
            ++associados;
            m_ctx.Log(QStringLiteral("  O tema \"%1\" foi associado à música \"%2\".").arg(tema, nome));
        } catch (const DbError &e) {
            // A link that fails is only logged, without a message on the screen, and the loop goes
            // on with the next hymn.
            m_ctx.Log(QStringLiteral("  O tema \"%1\" não foi associado à música \"%2\": %3").arg(tema, nome, e.message()));
        }
        m_ctx.Progresso(i + 1, hinos.RecordCount());
    }
    transacao.Commit();
    if (associados > 0)
        m_ctx.Log(QStringLiteral("%1 tema(s) foram associado(s) a hino(s)  com sucesso.").arg(associados));
}

// Decides whether the song files may be imported and leaves the work to ImportacaoArquivosKTV. A
// full run needs the hymn flag and is done only once; a single hymn passes both of these checks
// and is confirmed by the user instead.
void ImportacaoKTV::importaArquivos(const OpcoesImportacaoKTV &opcoes)
{
    // One hymn's files are brought whenever asked for: the records found are
    // changed, not added again.
    if (!opcoes.apenasUm && feito(SharedKeys::ImportouArquivosMusicaisKTV))
        return;
    if (!opcoes.apenasUm && !feito(SharedKeys::ImportouInfoMusicasKTV)) {
        m_ctx.mensagens.ShowMessage(QStringLiteral("Você ainda não importou as informações sobre os hinos."));
        return;
    }
    // Each kind names the option that selects it through a pointer to member, so a kind added to
    // the table is covered by this test without a change here.
    const bool algum = std::any_of(std::begin(ImportacaoArquivosKTV::kTipos), std::end(ImportacaoArquivosKTV::kTipos),
                                   [&](const ImportacaoArquivosKTV::Tipo &t) { return opcoes.*t.opcao; });
    // The historical notes alone are enough to go on, even if no kind of file was chosen.
    if (!algum && !opcoes.notasHist) {
        m_ctx.mensagens.ShowMessage(QStringLiteral("Você não escolheu nenhum tipo de arquivo para importação"));
        return;
    }
    if (opcoes.apenasUm
        && !apenasUmConfirmado(opcoes, false, QStringLiteral("Você escolheu importar arquivos apenas do hino de nº \"%1\". "
                                                             "Confirma a importação de arquivos apenas deste hino?")))
        return;
    ImportacaoArquivosKTV arquivos(m_ctx, m_pastas, m_codHinario);
    arquivos.Importa(tabela(QStringLiteral("Musicas")), opcoes);
    if (arquivos.HouveErro())
        m_ctx.AvisaErrosNoLog();
    m_ctx.Status(QString());
    // Nothing imported means no flag, so a later full run will try the files again.
    if (arquivos.Importados() == 0) {
        m_ctx.Log(QStringLiteral("Nenhum arquivo foi importado."));
        return;
    }
    m_ctx.Log(QStringLiteral("%1 arquivos importado(s) com sucesso.").arg(arquivos.Importados()));
    if (!opcoes.apenasUm)
        marca(SharedKeys::ImportouArquivosMusicaisKTV);
}

// Replaces the readings brought earlier and adds those of the edition, treating readings entered
// by the church itself as the mode says. The deletion and the new rows share a transaction, so an
// error that ends the step does not leave the hymnal without its readings.
void ImportacaoKTV::importaLeituras(OpcoesImportacaoKTV &opcoes)
{
    if (!opcoes.leituras || (!opcoes.apenasUm && feito(SharedKeys::ImportouLeiturasKTV)))
        return;
    if (opcoes.apenasUm
        && !apenasUmConfirmado(opcoes, true, QStringLiteral("Você escolheu importar apenas a leitura de nº \"%1\". Confirma a "
                                                            "importação apenas desta leitura?")))
        return;
    const TabelaKTV leituras = tabela(QStringLiteral("LeiturasBiblicas"));
    const QHash<QString, QString> temas = primeiroTema(tabela(QStringLiteral("NumLeituraXTema")), QStringLiteral("Numero"));
    QVariantMap hinario{{QStringLiteral("h"), m_codHinario}};
    // The readings an earlier run brought are replaced whole (or the one
    // reading asked for), in the same transaction.
    QString quais = QStringLiteral("CodHinario = :h AND Importada = 'S'");
    if (opcoes.apenasUm) {
        quais += QStringLiteral(" AND Numero = :n");
        // Readings are stored with three zeros before the number, so "045" from the options
        // becomes "000045" here.
        hinario.insert(QStringLiteral("n"), QStringLiteral("000") + opcoes.numero);
    }
    int importadas = 0;
    bool erro = false;
    JetTransaction transacao(m_ctx.db);
    // The theme links go first, because the subquery finds them through the readings that the next
    // statement deletes.
    m_ctx.db.Execute(QStringLiteral("DELETE FROM LeiturasXTemas WHERE CodLeitura IN (SELECT Codigo FROM LeiturasBiblicas "
                                    "WHERE %1)").arg(quais), hinario);
    m_ctx.db.Execute(QStringLiteral("DELETE FROM LeiturasBiblicas WHERE %1").arg(quais), hinario);
    // What is left of the hymnal's readings is the church's own.
    QHash<QString, qint64> existentes;
    const JetRecordset daIgreja = m_ctx.db.Query(QStringLiteral("SELECT Numero, Codigo FROM LeiturasBiblicas WHERE CodHinario = :h"),
                                                 {{QStringLiteral("h"), m_codHinario}});
    for (int i = 0; i < daIgreja.RecordCount(); ++i)
        existentes.insert(daIgreja.text(i, 0), daIgreja.value(i, 1).toLongLong());
    for (int i = 0; i < leituras.Linhas(); ++i) {
        const QString numeroDaEdicao = leituras.Texto(i, QStringLiteral("Numero"));
        const QString numero = numeroDaEdicao.right(3);
        if (!opcoes.Seleciona(numeroDaEdicao))
            continue;
        // A code other than 0 means that a reading entered by the church has this number, since
        // the imported ones that this run replaces were deleted above.
        const qint64 codigo = existentes.value(numeroDaEdicao);
        if (codigo != 0) {
            // Handled before substitui, which would also refuse in this mode but without leaving a
            // line in the log.
            if (opcoes.modo == OpcoesImportacaoKTV::Modo::NaoImportar) {
                m_ctx.Log(QStringLiteral("  A  leitura de número %1 já existia e não foi importada.").arg(numero));
                continue;
            }
            if (!substitui(opcoes, QStringLiteral("  A leitura de número %1 já foi cadastrada. Deseja substituir as "
                                                  "informações existentes pelas informações corrigidas e revisadas do KTV "
                                                  "Digital?").arg(numero)))
                continue;
            m_ctx.Log(opcoes.modo == OpcoesImportacaoKTV::Modo::Substituir
                          ? QStringLiteral("  A leitura de número %1 já existia e teve seus dados substituídos.").arg(numero)
                          : QStringLiteral("  A leitura de número %1, já existia e teve seus dados substituídos.").arg(numero));
        }
        try {
            gravaLeitura(leituras, i, temas, codigo);
            // Counted only when gravaLeitura has returned, so a reading that throws does not help
            // to set the flag.
            ++importadas;
        } catch (const DbError &e) {
            erro = true;
            m_ctx.mensagens.ShowMessage(QStringLiteral("Erro de importação na leitura %1: %2").arg(numero, e.message()));
            m_ctx.Log(QStringLiteral("Erro na leitura %1: %2").arg(numero, e.message()));
        }
        m_ctx.Progresso(i + 1, leituras.Linhas());
    }
    transacao.Commit();
    m_ctx.Status(QString());
    if (erro)
        m_ctx.AvisaErrosNoLog();
    if (importadas == 0) {
        m_ctx.Log(QStringLiteral("Nenhuma leitura foi importada."));
        return;
    }
    m_ctx.Log(QStringLiteral("%1 leitura(s) com seus respectivos temas importada(s) com sucesso.").arg(importadas));
    if (opcoes.apenasUm)
        return;
    marca(SharedKeys::ImportouLeiturasKTV);
    opcoes.leituras = false;
}

// A new reading, or the church's own of that number (codigo) replaced.
void ImportacaoKTV::gravaLeitura(const TabelaKTV &leituras, int linha, const QHash<QString, QString> &temas, qint64 codigo)
{
    const QString numero = leituras.Texto(linha, QStringLiteral("Numero"));
    const QString nome = leituras.Texto(linha, QStringLiteral("Nome"));
    // A transaction of its own inside the step's one keeps the reading and its theme link
    // together: if the link fails, the exception leaves before the commit below, and
    // importaLeituras goes on with the next reading.
    JetTransaction leitura(m_ctx.db);
    m_ctx.Status(QStringLiteral(" Importando a leitura %1 - %2\"...").arg(numero.right(3), nome));
    QVariantMap valores{{QStringLiteral("Numero"), numero}, {QStringLiteral("Nome"), leituras.Valor(linha, QStringLiteral("Nome"))},
                        {QStringLiteral("Texto"), leituras.Valor(linha, QStringLiteral("Texto"))},
                        {QStringLiteral("Origem"), leituras.Valor(linha, QStringLiteral("Origem"))},
                        {QStringLiteral("Descricao"), leituras.Valor(linha, QStringLiteral("Descricao"))},
                        {QStringLiteral("h"), m_codHinario}};
    if (codigo != 0) {
        valores.insert(QStringLiteral("c"), codigo);
        // Importada becomes 'S' here, so a church reading that was replaced counts as the
        // edition's from now on and is deleted and brought anew by the next import that covers it.
        m_ctx.db.Execute(QStringLiteral("UPDATE LeiturasBiblicas SET Numero = :Numero, Nome = :Nome, Texto = :Texto, "
                                        "Origem = :Origem, Descricao = :Descricao, CodHinario = :h, Importada = 'S' "
                                        "WHERE Codigo = :c"), valores);
    } else {
        m_ctx.db.Execute(QStringLiteral("INSERT INTO LeiturasBiblicas (Numero, Nome, Texto, Origem, Descricao, CodHinario, "
                                        "Importada) VALUES (:Numero, :Nome, :Texto, :Origem, :Descricao, :h, 'S')"), valores);
        // From here on codigo holds the reading's code on both paths, and the theme link below can
        // use it without asking which one was taken.
        codigo = m_ctx.db.LastInsertCode();
    }
    m_ctx.Log(QStringLiteral("  Leitura \"%1\"(%2) incluída com sucesso.").arg(nome, numero));
    // A number without a theme gives an empty string, and the reading is then stored without a
    // link.
    const QString tema = temas.value(numero);
    const QVariantMap ligacao{{QStringLiteral("leitura"), codigo}, {QStringLiteral("tema"), tema}};
    // A reading replaced may have the theme already.
    if (!tema.isEmpty()
        && m_ctx.db.Scalar(QStringLiteral("SELECT COUNT(*) FROM LeiturasXTemas WHERE CodLeitura = :leitura AND Tema = :tema"),
                           ligacao).toInt() == 0) {
        m_ctx.db.Execute(QStringLiteral("INSERT INTO LeiturasXTemas (CodLeitura, Tema) VALUES (:leitura, :tema)"), ligacao);
        m_ctx.Log(QStringLiteral("  O tema \"%1\" foi associado à leitura \"%2\".").arg(tema, nome));
    }
    leitura.Commit();
}

// Brings the authors in one transaction, so an error keeps none of this run's rows and leaves the
// flag unset.
void ImportacaoKTV::importaAutores()
{
    if (feito(SharedKeys::ImportouAutoresKTV))
        return;
    const TabelaKTV autores = tabela(QStringLiteral("Autores"));
    // Kept outside the try block for the error message, as in importaTemas.
    QString nome;
    try {
        JetTransaction transacao(m_ctx.db);
        for (int i = 0; i < autores.Linhas(); ++i) {
            nome = autores.Texto(i, QStringLiteral("Nome")).trimmed();
            const QVariantMap autor{{QStringLiteral("id"), autores.Valor(i, QStringLiteral("IDHinario"))},
                                    {QStringLiteral("nome"), nome},
                                    {QStringLiteral("periodo"), autores.Valor(i, QStringLiteral("PeriodoVida"))},
                                    {QStringLiteral("seculo"), autores.Valor(i, QStringLiteral("Seculo"))}};
            // An author a run stopped before its flag already brought is not brought twice.
            if (m_ctx.db.Scalar(QStringLiteral("SELECT COUNT(*) FROM Autores WHERE IDHinario = :id AND Nome = :nome"), autor).toInt() > 0)
                continue;
            m_ctx.db.Execute(QStringLiteral("INSERT INTO Autores (IDHinario, Nome, PeriodoVida, Seculo) "
                                            "VALUES (:id, :nome, :periodo, :seculo)"), autor);
            m_ctx.Log(QStringLiteral("  Autor \"%1\" incluído no banco de dados do QUORVELLE.").arg(nome));
            m_ctx.Progresso(i + 1, autores.Linhas());
        }
        transacao.Commit();
    } catch (const DbError &e) {
        m_ctx.mensagens.ShowMessage(QStringLiteral("Erro de importação do autor \"%1\": %2").arg(nome, e.message()));
        return;
    }
    marca(SharedKeys::ImportouAutoresKTV);
}

// Copies one comparison table whole, column by column under the same names. The table and column
// names become part of the SQL text, because a parameter cannot stand for a name, so pass only
// fixed ones as Importa does.
void ImportacaoKTV::importaComparativo(const QString &nomeTabela, const QStringList &colunas, const QString &status,
                                       const QString &sucesso)
{
    // Any name other than ComparaKTVXCC gets the flag of the second comparison. A third table
    // would need its own case here, or it would be skipped as soon as the second one is done.
    const BoolKey &flag = nomeTabela == QLatin1String("ComparaKTVXCC") ? SharedKeys::ImportouComparativoKTVXCC
                                                                      : SharedKeys::ImportouComparativoCongXFac;
    if (feito(flag))
        return;
    m_ctx.Status(status);
    const TabelaKTV origem = tabela(nomeTabela);
    try {
        JetTransaction transacao(m_ctx.db);
        // Only this import fills the table: a run stopped before its flag is replaced whole.
        m_ctx.db.Execute(QStringLiteral("DELETE FROM %1").arg(nomeTabela));
        // For the second comparison this gives "INSERT INTO ComparaCongXFAC (NumKTV, TituloKTV,
        // NumFAC) VALUES (:NumKTV, :TituloKTV, :NumFAC)", and the map filled in the loop uses
        // these same names as its keys.
        const QString insercao = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                     .arg(nomeTabela, colunas.join(QStringLiteral(", ")), parametros(colunas));
        for (int i = 0; i < origem.Linhas(); ++i) {
            QVariantMap valores;
            for (const QString &c : colunas)
                valores.insert(c, origem.Valor(i, c));
            m_ctx.db.Execute(insercao, valores);
        }
        // The deletion above belongs to this transaction too, so an error on any row brings the
        // former content back instead of leaving the table half filled.
        transacao.Commit();
    } catch (const DbError &e) {
        m_ctx.mensagens.ShowMessage(QStringLiteral("Erro de importação de registro da tabela %1: %2").arg(nomeTabela, e.message()));
        // Only this comparison is given up; Importa goes on, and the unset flag lets the next run
        // try it again.
        return;
    }
    marca(flag);
    m_ctx.Log(sucesso);
}
