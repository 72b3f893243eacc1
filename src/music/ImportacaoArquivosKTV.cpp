/*
 * Registers the partner hymnal's files in the database and links them to their songs; it works
 * from the names in the archives and extracts nothing. Importa goes through the chosen hymns in
 * number order and, for each, through kTipos, whose rows give the option, archive, name pattern,
 * folder and stored codes of a kind of file. importaArquivo finds the song and makes the link, and
 * gravaRegistro inserts or updates the file's row. A failure with one file sets m_erro and the
 * import goes on with the next.
 */
#include "music/ImportacaoArquivosKTV.h"

#include "core/db/DbError.h"
#include "core/db/JetConnection.h"
#include "core/db/JetTransaction.h"
#include "core/services/MessageService.h"
#include "core/settings/SharedSettings.h"
#include "music/EdicaoZip.h"
#include "music/TabelaKTV.h"

#include <QFileInfo>

#include <algorithm>

using P = ImportacaoArquivosKTV::Pastas;

// In the order the files of one hymn are imported.
const ImportacaoArquivosKTV::Tipo ImportacaoArquivosKTV::kTipos[8] = {
    {&OpcoesImportacaoKTV::congPartPDF, "CONPDF.zip", "KTVCon ", "pdf", 'P', 3, "EV", &P::partituras,
     "Arquivo do Acrobat Reader (.pdf) da partitura do KTV Congregacional"},
    {&OpcoesImportacaoKTV::letras, "LETRTF.zip", "KTVLetra", "rtf", 'L', 7, "CEV", &P::letras,
     "Arquivo Rich Text Format (.rtf) da letra do KTV Congregacional"},
    {&OpcoesImportacaoKTV::congMIDI, "CONMID.zip", "KTV ", "mid", 'M', 2, "EY", &P::arranjos,
     "Arquivo MIDI (.mid) do hino do KTV Congregacional"},
    {&OpcoesImportacaoKTV::facilPartPDF, "FACPDF.zip", "KTVFAC ", "pdf", 'P', 5, "EV", &P::partituras,
     "Arquivo do Acrobat Reader (.pdf) da partitura do KTV Facilitado"},
    {&OpcoesImportacaoKTV::facilMIDI, "FACMID.zip", "KTVFAC ", "mid", 'M', 4, "EY", &P::arranjos,
     "Arquivo MIDI (.mid) do hino do KTV Facilitado"},
    {&OpcoesImportacaoKTV::cifrado, "CIFPDF.zip", "KTVCIF ", "pdf", 'P', 1, "EV", &P::partituras,
     "Arquivo do Acrobat Reader (.pdf) da partitura do KTV Cifrado"},
    {&OpcoesImportacaoKTV::letrasCifradas, "LCFRTF.zip", "CKTV", "rtf", 'H', 8, "ENTV", &P::harmonias,
     "Arquivo Rich Text Format (.rtf) da letra cifrada do KTV Congregacional"},
    {&OpcoesImportacaoKTV::ppt, "LETPPT.zip", "KTVLetra", "ppt", 'L', 6, "CEV", &P::letras,
     "Arquivo Power Point (.ppt) da letra do KTV Congregacional"},
};

ImportacaoArquivosKTV::ImportacaoArquivosKTV(const ContextoImportacaoKTV &ctx, const Pastas &pastas, int codHinario)
    : m_ctx(ctx), m_pastas(pastas), m_codHinario(codHinario)
{
}

// Turns the Portuguese note name into letter notation, adding "m" only when the song is tonal and
// minor: "Sol b" with "T" and "m" gives "Gbm". The name must match the table exactly, accents,
// case and spaces included; anything else gives an empty text.
QString ImportacaoArquivosKTV::Tom(const QString &alturaOriginal, const QString &tonalModal, const QString &maiorMenor)
{
    static const std::pair<const char *, const char *> notas[] = {
        {"Dó", "C"},     {"Dó #", "C#"}, {"Ré b", "Db"}, {"Ré", "D"},     {"Mi b", "Eb"}, {"Mi", "E"},
        {"Fá", "F"},     {"Fá #", "F#"}, {"Sol b", "Gb"}, {"Sol", "G"},  {"Sol #", "G#"}, {"Lá b", "Ab"},
        {"Lá", "A"},     {"Lá #", "A#"}, {"Si b", "Bb"}, {"Si", "B"}};
    // The literals hold accented letters in UTF-8, so they are decoded as such before the
    // comparison.
    const auto it = std::find_if(std::begin(notas), std::end(notas),
                                 [&](const auto &n) { return QString::fromUtf8(n.first) == alturaOriginal; });
    if (it == std::end(notas))
        return QString();
    const bool menor = tonalModal == QLatin1String("T") && maiorMenor == QLatin1String("m");
    return QString::fromLatin1(it->second) + (menor ? QStringLiteral("m") : QString());
}

void ImportacaoArquivosKTV::Importa(const TabelaKTV &musicas, const OpcoesImportacaoKTV &opcoes)
{
    // Each archive's names are read once, before the loop, so checking a file later is a lookup in
    // memory. An archive that cannot be read gives an empty set, and its files are then skipped
    // like absent ones.
    for (const Tipo &tipo : kTipos)
        m_entradas.insert(QString::fromLatin1(tipo.zip), EdicaoZip::NomesDasEntradas(m_ctx.Arquivo(QString::fromLatin1(tipo.zip))));
    // Holds row indexes, so the source table is sorted and filtered without being changed.
    QList<int> ordem;
    for (int i = 0; i < musicas.Linhas(); ++i)
        if (opcoes.Seleciona(musicas.Texto(i, QStringLiteral("NumHino"))))
            ordem << i;
    // Compares the numbers as text, which follows numeric order as long as they have the same
    // length. Rows with equal numbers keep the table's order.
    std::stable_sort(ordem.begin(), ordem.end(), [&](int a, int b) {
        return musicas.Texto(a, QStringLiteral("NumHino")) < musicas.Texto(b, QStringLiteral("NumHino"));
    });
    // Spans the whole run, while importaArquivo opens another for each file and catches its
    // DbError, so one bad file does not end the loop.
    JetTransaction transacao(m_ctx.db);
    int feitos = 0;
    for (const int i : std::as_const(ordem)) {
        // File names carry three digits: "000045" becomes "045".
        const QString numero = musicas.Texto(i, QStringLiteral("NumHino")).right(3);
        for (const Tipo &tipo : kTipos) {
            // The table row holds a pointer to a member of the options, so each kind is switched
            // by its own field.
            if (opcoes.*tipo.opcao)
                importaArquivo(tipo, numero, musicas.Texto(i, QStringLiteral("Nome")));
        }
        // Counts hymns and not files, whatever number of kinds was chosen.
        m_ctx.Progresso(++feitos, int(ordem.size()));
    }
    transacao.Commit();
}

void ImportacaoArquivosKTV::importaArquivo(const Tipo &tipo, const QString &numero, const QString &nomeHino)
{
    // Prefixes carry their own trailing space where the name has one: "KTVCon " with "045" and
    // "pdf" gives "KTVCon 045.pdf".
    const QString nome = QString::fromLatin1(tipo.prefixo) + numero + QLatin1Char('.') + QString::fromLatin1(tipo.extensao);
    // A file that is not in its archive is passed over without a message and without setting
    // m_erro. The name is lowered because the set holds lower-case names.
    if (!m_entradas.value(QString::fromLatin1(tipo.zip)).contains(nome.toLower()))
        return;
    // Puts back the zeros cut off in Importa, so "045" is looked up as "000045".
    const JetRecordset hino = m_ctx.db.Query(
        QStringLiteral("SELECT Codigo, AlturaOriginal, Modo, TonalModal, MaiorMenor FROM Musicas "
                       "WHERE CodHinario = :hinario AND NumHino = :numero"),
        {{QStringLiteral("hinario"), m_codHinario}, {QStringLiteral("numero"), QStringLiteral("000") + numero}});
    if (hino.IsEmpty()) {
        m_erro = true;
        m_ctx.mensagens.ShowMessage(
            QStringLiteral("Hino %1 não encontrado (%2). Provavelmente ainda não foi cadastrado ou teve seu número "
                           "alterado. Você poderá importá-lo novamente utilizando a opção \"KTV - Informações sobre "
                           "os hinos\", marcando a caixa de checagem \"Apenas um hino\" e digitando o número do hino.")
                .arg(numero, nomeHino));
        m_ctx.Log(QStringLiteral("  O arquivo \"%1\", relativo ao hino \"%2\" não pôde ser importado pois o hino não foi "
                                 "cadastrado no QUORVELLE.").arg(nome, numero));
        return;
    }
    // The folder as the settings give it, with or without its last separator.
    QString pasta = m_pastas.*tipo.pasta;
    // Without the separator, folder and file name would run together into one wrong name.
    if (!pasta.endsWith(QLatin1Char('/')))
        pasta += QLatin1Char('/');
    // This full path is also the key by which gravaRegistro recognises a file, so a changed folder
    // setting makes the same file count as a new one.
    const QString caminho = pasta + nome;
    // Kinds stored as 'L' carry no key; the others take it from the song's row.
    const QString tom = tipo.tipoArquivo == 'L' ? QString()
                                                : Tom(hino.value(0, QStringLiteral("AlturaOriginal")).toString(),
                                                      hino.value(0, QStringLiteral("TonalModal")).toString(),
                                                      hino.value(0, QStringLiteral("MaiorMenor")).toString());
    const qint64 codMusica = hino.value(0, QStringLiteral("Codigo")).toLongLong();
    try {
        // The file's row and its link are committed together, so a failed link does not leave a
        // new row that no song names.
        JetTransaction registro(m_ctx.db);
        bool existia = false;
        const qint64 codArquivo = gravaRegistro(tipo, caminho, tom, existia);
        const QVariantMap ligacao{{QStringLiteral("musica"), codMusica}, {QStringLiteral("arquivo"), codArquivo}};
        // Only a row that was there before can already be linked, so a new one skips the query.
        // Inserting without this check would repeat the link on a second import.
        if (existia && m_ctx.db.Scalar(QStringLiteral("SELECT COUNT(*) FROM MusicasXArquivos WHERE CodMusica = :musica "
                                                      "AND CodArquivo = :arquivo"), ligacao).toInt() > 0) {
            // Committed all the same, to keep the update gravaRegistro made. The file is not
            // counted in m_importados, since no link was added.
            registro.Commit();
            return;
        }
        m_ctx.db.Execute(QStringLiteral("INSERT INTO MusicasXArquivos (CodMusica, CodArquivo) VALUES (:musica, :arquivo)"),
                         ligacao);
        registro.Commit();
        // Reached only after the commit, so a file that failed is not counted.
        ++m_importados;
    } catch (const DbError &e) {
        // The error stays with this file: it is shown, logged and remembered in m_erro, and the
        // caller's loop continues.
        m_erro = true;
        m_ctx.mensagens.ShowMessage(QStringLiteral("O arquivo \"%1\" não pôde ser importado!").arg(caminho));
        m_ctx.Log(QStringLiteral("  O arquivo \"%1\" não pôde ser importado: %2").arg(caminho, e.message()));
    }
}

qint64 ImportacaoArquivosKTV::gravaRegistro(const Tipo &tipo, const QString &caminho, const QString &tom, bool &existia)
{
    QVariantMap valores{{QStringLiteral("caminho"), caminho},
                        {QStringLiteral("descricao"), QString::fromUtf8(tipo.descricao)},
                        {QStringLiteral("hinario"), m_codHinario},
                        {QStringLiteral("tipoImp"), tipo.codTipoArqImp},
                        {QStringLiteral("permissoes"), QString::fromLatin1(tipo.permissoes)}};
    const QVariant codigo = m_ctx.db.Scalar(
        QStringLiteral("SELECT Codigo FROM ArquivosMusicais WHERE CaminhoArquivo = :caminho"), {{QStringLiteral("caminho"), caminho}});
    // No row and a null code both mean that the path is not registered yet.
    existia = codigo.isValid() && !codigo.isNull();
    if (existia) {
        m_ctx.Status(QStringLiteral(" Importando o arquivo \"%1\"... ").arg(caminho));
        valores.insert(QStringLiteral("codigo"), codigo);
        // The update finds the row by its code and has no :caminho, so that value is taken out of
        // the map.
        valores.remove(QStringLiteral("caminho"));
        // TipoArquivo and Tom are left as they are, so a key already stored for the file survives
        // a new import.
        m_ctx.db.Execute(QStringLiteral("UPDATE ArquivosMusicais SET Importado = 'S', CodTipoArqImp = :tipoImp, "
                                        "Permissoes = :permissoes, CodHinarioImp = :hinario, Descricao = :descricao "
                                        "WHERE Codigo = :codigo"), valores);
        m_ctx.Log(QStringLiteral("  O arquivo \"%1\", que já existia, foi alterado com sucesso.").arg(caminho));
        return codigo.toLongLong();
    }
    m_ctx.Status(QStringLiteral(" Importando o arquivo \"%1\"...").arg(QFileInfo(caminho).fileName()));
    valores.insert(QStringLiteral("tipo"), QString(QLatin1Char(tipo.tipoArquivo)));
    // An empty key is stored as NULL and not as an empty text.
    valores.insert(QStringLiteral("tom"), tom.isEmpty() ? QVariant() : QVariant(tom));
    m_ctx.db.Execute(QStringLiteral("INSERT INTO ArquivosMusicais (CaminhoArquivo, TipoArquivo, Tom, Descricao, Importado, "
                                    "CodHinarioImp, CodTipoArqImp, Permissoes) VALUES (:caminho, :tipo, :tom, :descricao, "
                                    "'S', :hinario, :tipoImp, :permissoes)"), valores);
    m_ctx.Log(QStringLiteral("  Arquivo \"%1\" importado com sucesso.").arg(caminho));
    // Must follow the insert directly, before another insert on the connection changes the last
    // code.
    return m_ctx.db.LastInsertCode();
}
