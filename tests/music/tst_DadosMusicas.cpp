/*
 * Checks the rules for songs and their files: defaults and refusals when saving, deletion, styles,
 * file records kept in step with the disk, text encodings, and the opening of a file. Tests that
 * need the database build their own fixture, so rows, messages and triggers do not carry over from
 * one test to the next. Where a call will ask a question, the answer is queued before the call,
 * and the texts shown are read from the fixture afterwards. Refusals are checked twice over, by
 * the result or message and by what the database or the folder still holds.
 */
#include "support/MusicasFixture.h"

#include "ArquivoDeTeste.h"

#include "core/services/RecordingProcessService.h"
#include "music/ArquivoDeTexto.h"
#include "music/ArquivosMusicais.h"
#include "core/frames/U_OV_Arquivos.h"
#include "music/dtmMusicas.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using M = MessageService;
using G = TdmMusicas::Gravacao;

// Qt Test pairs a slot with the slot of the same name ending in _data and runs it once for each
// row, so both names must change together.
class TestDadosMusicas : public QObject
{
    Q_OBJECT

private slots:
    void leadingZeros_data();
    void leadingZeros();
    void newSongDefaults();
    void saveChecks_data();
    void saveChecks();
    void hymnNumberStoredPadded();
    void everyKeyAndRangeFitsItsColumn();
    void everyColumnAndOtherStations();
    void tempoClasses_data();
    void tempoClasses();
    void deleteRefusals_data();
    void deleteRefusals();
    void importedSongsStayProtected_data();
    void importedSongsStayProtected();
    void styles();
    void proposedFileNames_data();
    void proposedFileNames();
    void fileSaveChecks_data();
    void fileSaveChecks();
    void fileRecordsAndUsers();
    void renameMovesFileAndRecordTogether();
    void removeKeepsFileAndRecordTogether();
    void textFilesKeepTheirEncoding_data();
    void textFilesKeepTheirEncoding();
    void lyricsBreaksOfAWordProcessor_data();
    void lyricsBreaksOfAWordProcessor();
    void openingGoesOnlyToPlainFiles();
};

void TestDadosMusicas::leadingZeros_data()
{
    QTest::addColumn<QString>("armazenado");
    QTest::addColumn<QString>("mostrado");
    QTest::newRow("zeros before") << "000120" << "120";
    // Not even one zero is kept: a number made only of zeros shows as no number.
    QTest::newRow("only zeros") << "000" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("no zeros") << "1234" << "1234";
    // The number is handled as text: just the zeros in front go, and a letter after the digits
    // stays.
    QTest::newRow("letters kept") << "0012A" << "12A";
}

void TestDadosMusicas::leadingZeros()
{
    QFETCH(QString, armazenado);
    // QTEST compares with the data column of that name in the current row, so that column has no
    // QFETCH of its own.
    QTEST(TdmMusicas::RetiraZerosAEsquerda(armazenado), "mostrado");
}

void TestDadosMusicas::newSongDefaults()
{
    MusicasFixture f;
    TdmMusicas dm(f.sessao());
    const int cantor = f.addHinario("Cantor Cristão");
    const int outro = f.addHinario("Hinos e Cânticos");
    const TdmMusicas::Musica doTree = dm.NovaMusica(std::nullopt);
    QCOMPARE(doTree.Tipo, QStringLiteral("C"));
    QCOMPARE(doTree.TonalModal, QStringLiteral("T"));
    QCOMPARE(doTree.MaiorMenor, QStringLiteral("M"));
    QVERIFY(doTree.CodHinario.isNull());
    // Nothing has been saved yet, so the hymnal passed in is the one used.
    QCOMPARE(dm.NovaMusica(outro).CodHinario.toInt(), outro);
    // After a hymn is saved, the next hymn starts in its hymnal.
    TdmMusicas::Musica hino = dm.NovaMusica(cantor);
    hino.Nome = "Castelo Forte";
    hino.NumHino = "323";
    QCOMPARE(dm.Salva(hino, std::nullopt), G::Gravada);
    // The same call gave the other hymnal before the save. The hymnal of the last saved hymn now
    // wins over the argument, so the order of these steps matters.
    QCOMPARE(dm.NovaMusica(outro).CodHinario.toInt(), cantor);
    QCOMPARE(dm.NovaMusica(outro).Tipo, QStringLiteral("H"));
}

void TestDadosMusicas::saveChecks_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<bool>("comHinario");
    QTest::addColumn<QString>("numero");
    QTest::addColumn<QList<int>>("respostas");
    QTest::addColumn<bool>("salva");
    QTest::addColumn<QString>("mensagem");
    // A title of spaces counts as empty.
    QTest::newRow("blank title") << "  " << "C" << false << "" << QList<int>{} << false
                                 << "O campo \"Título da Música\" não pode estar vazio!";
    // This is a question and not a refusal: No stops the save and Yes, in the next row, lets it
    // through. The text carries the hymnal's name.
    QTest::newRow("hymnal without number, no") << "Nova" << "C" << true << "" << QList<int>{M::mrNo} << false
        << "Deseja gravar esta música pertencente a \"Cantor Cristão\" sem nenhum nº associado?";
    QTest::newRow("hymnal without number, yes") << "Nova" << "C" << true << "" << QList<int>{M::mrYes} << true
        << "Deseja gravar esta música pertencente a \"Cantor Cristão\" sem nenhum nº associado?";
    // The stored title is "Castelo Forte", so the lower case here shows that the search for a
    // repeated title ignores case.
    QTest::newRow("repeated title, no") << "castelo forte" << "C" << false << "" << QList<int>{M::mrNo} << false
        << "Já existe uma música cadastrada com este nome. Deseja continuar assim mesmo?";
    QTest::newRow("repeated title, yes") << "Castelo Forte" << "C" << false << "" << QList<int>{M::mrYes} << true
        << "Já existe uma música cadastrada com este nome. Deseja continuar assim mesmo?";
    // The type is a song, not a hymn: a number needs a hymnal whatever the type.
    QTest::newRow("number without hymnal") << "Nova" << "C" << false << "12" << QList<int>{} << false
        << "Você não pode preencher o nº do hino ou cântico sem associá-lo a um hinário, coletânea ou cancioneiro!";
    QTest::newRow("hymn without hymnal") << "Nova" << "H" << false << "" << QList<int>{} << false
                                         << "O campo \"Hinário\" não pode estar vazio!";
    // The song in the database holds 000007 and the user types 7; the two must be seen as the same
    // number in that hymnal.
    QTest::newRow("hymn number taken") << "Nova" << "H" << true << "7" << QList<int>{} << false
        << "Já existe música (hino ou cântico) cadastrada com o número 7 no hinário/coletânea/cancioneiro/cantata "
           "\"Cantor Cristão\"!";
    // Same hymnal and same number as the row above, with only the type changed from H to C: the
    // check for a taken number applies to the hymn being saved, not to a song.
    QTest::newRow("a song may share a hymn's number") << "Nova" << "C" << true << "7" << QList<int>{} << true << "";
    QTest::newRow("free number") << "Nova" << "H" << true << "8" << QList<int>{} << true << "";
}

void TestDadosMusicas::saveChecks()
{
    QFETCH(QString, nome);
    QFETCH(QString, tipo);
    QFETCH(bool, comHinario);
    QFETCH(QString, numero);
    QFETCH(QList<int>, respostas);
    QFETCH(bool, salva);
    QFETCH(QString, mensagem);
    MusicasFixture f;
    const int hinario = f.addHinario("Cantor Cristão");
    f.addMusica("Castelo Forte", "H", hinario, "000007");
    TdmMusicas dm(f.sessao());
    // Answers are queued in the order the questions will come, before the save that asks them.
    for (int r : respostas)
        f.messages().answerDialog(r);
    TdmMusicas::Musica m;
    m.Nome = nome;
    m.Tipo = tipo;
    // A null variant stands for a song without a hymnal.
    m.CodHinario = comHinario ? QVariant(hinario) : QVariant();
    m.NumHino = numero;
    const int antes = f.count("SELECT Count(*) FROM Musicas");
    QCOMPARE(dm.Salva(m, std::nullopt) == G::Gravada, salva);
    // The row count confirms the result: a save refused by a check or by a No must add no row.
    QCOMPARE(f.count("SELECT Count(*) FROM Musicas"), antes + (salva ? 1 : 0));
    if (!mensagem.isEmpty())
        QVERIFY2(f.messages().texts().contains(mensagem), qPrintable(f.messages().texts().join(" | ")));
    // An answer left over would mean that a question expected by the row was never asked.
    QVERIFY(!f.messages().pendingAnswers());
}

void TestDadosMusicas::hymnNumberStoredPadded()
{
    MusicasFixture f;
    const int hinario = f.addHinario("Cantor Cristão");
    TdmMusicas dm(f.sessao());
    TdmMusicas::Musica m = dm.NovaMusica(hinario);
    m.Nome = "Santo";
    // Traced below: 7 is stored as 000007, loads again as 7, and shows in the tree as 007.
    m.NumHino = "7";
    QCOMPARE(dm.Salva(m, std::nullopt), G::Gravada);
    // Salva gives the new song its key in m, which is what this query and the loads below look it
    // up by.
    QCOMPARE(f.db().Scalar("SELECT NumHino FROM Musicas WHERE Codigo = :c", {{"c", m.Codigo}}).toString(),
             QStringLiteral("000007"));
    QCOMPARE(dm.Carrega(m.Codigo)->NumHino, QStringLiteral("7"));
    QCOMPARE(TdmMusicas::LegendaDoNo(m, true), QStringLiteral("007 - Santo"));
    QCOMPARE(TdmMusicas::LegendaDoNo(m, false), QStringLiteral("Santo"));
    m.NumHino = "1234";
    // Three digits is the least width of the caption, not a limit: 1234 is shown whole.
    QCOMPARE(TdmMusicas::LegendaDoNo(m, true), QStringLiteral("1234 - Santo"));
    // Changing the song keeps its own number free for itself.
    const std::optional<TdmMusicas::Musica> lido = dm.Carrega(m.Codigo);
    m = *lido;
    m.Nome = "Santo! Santo! Santo!";
    // Passing the song as it was read makes this a change to an existing row, where nullopt makes
    // a new one. The search for a taken number then has to leave out the song itself, or no hymn
    // could ever be edited.
    QCOMPARE(dm.Salva(m, lido), G::Gravada);
    QCOMPARE(dm.Carrega(m.Codigo)->Nome, QStringLiteral("Santo! Santo! Santo!"));
}

// The key columns hold four characters and the range columns six: each of
// the 17 key names and 119 range names is stored in them and read back as it is named.
void TestDadosMusicas::everyKeyAndRangeFitsItsColumn()
{
    MusicasFixture f;
    TdmMusicas dm(f.sessao());
    QCOMPARE(TdmMusicas::Alturas().size(), 17);
    // 17 key names over seven octaves, from "Dó 1" to "Si 7", make the 119 ranges.
    QCOMPARE(TdmMusicas::Extensoes().size(), 119);
    QCOMPARE(TdmMusicas::Extensoes().first(), QStringLiteral("Dó 1"));
    QCOMPARE(TdmMusicas::Extensoes().last(), QStringLiteral("Si 7"));
    for (int i = 0; i < TdmMusicas::Extensoes().size(); ++i) {
        // The index wraps round the shorter list: song 17 gets the first key again, so each key is
        // saved seven times while each range is saved once.
        const QString altura = TdmMusicas::Alturas().at(i % 17);
        const QString extensao = TdmMusicas::Extensoes().at(i);
        TdmMusicas::Musica m = dm.NovaMusica(std::nullopt);
        m.Nome = QStringLiteral("Música %1").arg(i);
        m.AlturaOriginal = altura;
        m.AlturaSecundaria = altura;
        m.ExtInicial = extensao;
        m.ExtFinal = extensao;
        QCOMPARE(dm.Salva(m, std::nullopt), G::Gravada);
        const JetRecordset rs = f.db().Query("SELECT AlturaOriginal, AlturaSecundaria, ExtInicial, ExtFinal FROM Musicas "
                                             "WHERE Codigo = :c", {{"c", m.Codigo}});
        // These look at the raw text in the row, before Carrega turns it back into the full name.
        // Columns 0 and 2 of the query are the first key and the first range.
        QVERIFY(rs.row(0).at(0).toString().size() <= TdmMusicas::kLarguraAltura);
        QVERIFY(rs.row(0).at(2).toString().size() <= TdmMusicas::kLarguraExtensao);
        const std::optional<TdmMusicas::Musica> lido = dm.Carrega(m.Codigo);
        QCOMPARE(lido->AlturaSecundaria, altura);
        QCOMPARE(lido->ExtFinal, extensao);
    }
    // Spaces are dropped only when the name is too wide: "Sol b" has five characters for four
    // places and becomes "Solb", "Sol # 1" has seven for six and becomes "Sol#1", while "Fá # 2"
    // has exactly six and keeps its spaces.
    QCOMPARE(TdmMusicas::Gravado("Sol b", TdmMusicas::kLarguraAltura), QStringLiteral("Solb"));
    QCOMPARE(TdmMusicas::Gravado("Sol # 1", TdmMusicas::kLarguraExtensao), QStringLiteral("Sol#1"));
    QCOMPARE(TdmMusicas::Gravado("Fá # 2", TdmMusicas::kLarguraExtensao), QStringLiteral("Fá # 2"));
    // A value stored by hand in the long form still reads as its name.
    QCOMPARE(TdmMusicas::Mostrado("Sol #", TdmMusicas::Alturas(), TdmMusicas::kLarguraAltura), QStringLiteral("Sol #"));
}

// Every column of a song is saved and read back, nothing changed says so and
// writes nothing, and a song another station changed or deleted after it was
// read is not written over.
void TestDadosMusicas::everyColumnAndOtherStations()
{
    MusicasFixture f;
    TdmMusicas dm(f.sessao());
    TdmMusicas::Musica m = dm.NovaMusica(std::nullopt);
    m.Nome = "Castelo Forte";
    m.NomeMelodia = "Ein feste Burg";
    m.FonteLetra = "Paráfrase do Salmo 46";
    m.FonteMusica = "Hinário luterano";
    // The line break is part of the value: an authorship of two lines must come back as two lines.
    m.AutoriaLetra = "Martinho Lutero (1529)\ntrad. J. E. von Hafe";
    m.NumEstrofes = 4;
    m.AlturaSecundaria = "Ré";
    m.ExtInicial = "Ré 3";
    m.ExtFinal = "Ré 4";
    m.Andamento = 92;
    m.CodAndamento = 4;
    m.Compasso = "4/4";
    m.Compasso2 = "3/4";
    m.CodGrauDificuldade = 2;
    m.SiglaLivBib = "Sl";
    m.Capitulo = 46;
    m.NosVersBib = "1-3";
    m.TextoVersiculo = "Deus é o nosso refúgio";
    m.Uso = "Congregação";
    m.Copyright = "Domínio público";
    m.Historico = "{\\rtf1\\ansi Escrito em 1529.}";
    m.FontesHistorico = "{\\rtf1\\ansi Hinário.}";
    m.NotasRodapeHistorico = "{\\rtf1\\ansi Nota.}";
    m.Obs = "{\\rtf1\\ansi Obs.}";
    m.ObsUsuario = "Cantar de pé";
    QCOMPARE(dm.Salva(m, std::nullopt), G::Gravada);
    const std::optional<TdmMusicas::Musica> lido = dm.Carrega(m.Codigo);
    QVERIFY(lido);
    // The whole song is compared at once. A field still at its default proves little here, so a
    // new column needs a value of its own in the list above.
    QCOMPARE(*lido, m);

    // Nothing changed: said, and nothing written.
    TdmMusicas::Musica igual = *lido;
    // The second argument is the song as it was read; the comparison with it is what tells an
    // unchanged song from a changed one.
    QCOMPARE(dm.Salva(igual, lido), G::SemMudanca);
    QCOMPARE(f.messages().lastText(),
             QStringLiteral("Nenhuma mudança foi realizada na música incluída/editada e ela não será salva!"));

    // Another station changes the song meanwhile: this change is refused, that one stays.
    f.exec("UPDATE Musicas SET Andamento = 100 WHERE Codigo = :c", {{"c", m.Codigo}});
    // Built from the copy read earlier, which still says 92 while the row now says 100. Salva has
    // to notice that the row no longer matches that copy.
    TdmMusicas::Musica minha = *lido;
    minha.Copyright = "Alterado aqui";
    QCOMPARE(dm.Salva(minha, lido), G::AlteradaPorOutraEstacao);
    QCOMPARE(f.messages().lastText(), QStringLiteral("Esta música foi alterada ou excluída por outro usuário!"));
    QCOMPARE(dm.Carrega(m.Codigo)->Andamento.toInt(), 100);
    QCOMPARE(dm.Carrega(m.Codigo)->Copyright, QStringLiteral("Domínio público"));
    // The refusal must not leave a transaction open behind it, or later writes on this connection
    // would fall inside it.
    QVERIFY(!f.db().InTransaction());
    // Or deletes it.
    const std::optional<TdmMusicas::Musica> agora = dm.Carrega(m.Codigo);
    f.exec("DELETE FROM Musicas WHERE Codigo = :c", {{"c", m.Codigo}});
    // This copy is fresh, so the one difference is that the row is gone.
    minha = *agora;
    minha.Copyright = "Alterado aqui";
    QCOMPARE(dm.Salva(minha, agora), G::AlteradaPorOutraEstacao);
    // The refused save must not bring the deleted song back as a new row.
    QCOMPARE(f.count("SELECT Count(*) FROM Musicas"), 0);
}

// The tempo class follows the value by the fixed ranges; a value outside a
// chosen class's own range is caught.
void TestDadosMusicas::tempoClasses_data()
{
    QTest::addColumn<int>("valor");
    QTest::addColumn<int>("classe");  // 0: none
    // The values sit on both sides of the limits: class 1 runs from 40 to 59 and 60 is already
    // class 2; 107 is the last of class 4 and 108 the first of class 5; 39 and 209 lie just
    // outside the whole scale.
    QTest::newRow("39") << 39 << 0;
    QTest::newRow("40") << 40 << 1;
    QTest::newRow("59") << 59 << 1;
    QTest::newRow("60") << 60 << 2;
    QTest::newRow("107") << 107 << 4;
    QTest::newRow("108") << 108 << 5;
    QTest::newRow("208") << 208 << 8;
    QTest::newRow("209") << 209 << 0;
}

void TestDadosMusicas::tempoClasses()
{
    QFETCH(int, valor);
    // A value without a class comes back as an empty optional; zero stands for it in the table.
    QTEST(TdmMusicas::ClasseDoAndamento(valor).value_or(0), "classe");
}

void TestDadosMusicas::deleteRefusals_data()
{
    QTest::addColumn<QStringList>("ligacoes");
    QTest::addColumn<QString>("mensagem");
    // The :m in these statements is filled with the song's key by the test, once the song exists.
    const QString arquivos = "INSERT INTO MusicasXArquivos (CodMusica, CodArquivo) VALUES (:m, 1)";
    const QString temas = "INSERT INTO MusicasXTemas (CodMusica, Tema) VALUES (:m, 'Louvor')";
    const QString reservas = "INSERT INTO RecursosReservados (CodMusica) VALUES (:m)";
    const QString agenda = "INSERT INTO Agenda (CodEvento, CodMusica) VALUES (1, :m)";
    // Several links are present at once and one message is expected, so the rows fix which reason
    // is told first. Files come before the other three, although their link is inserted last here;
    // themes and reservations each come before the event programming.
    QTest::newRow("files first") << QStringList{agenda, reservas, temas, arquivos}
                                 << "Você não pode excluir esta música porque ela possui arquivo(s) relacionado(s)!";
    QTest::newRow("themes") << QStringList{agenda, temas}
                            << "Você não pode excluir esta música porque ela possui tema(s) relacionado(s)!";
    QTest::newRow("reservations") << QStringList{agenda, reservas}
        << "Você não pode excluir esta música porque ela pertence a registro(s) de reserva de recurso(s)!";
    QTest::newRow("event programming") << QStringList{agenda}
        << "Você não pode excluir esta música porque ela pertence a registro(s) de programação musical de evento(s)!";
    // No link and no message: the one row in which the song really goes.
    QTest::newRow("nothing holds it") << QStringList{} << "";
}

void TestDadosMusicas::deleteRefusals()
{
    QFETCH(QStringList, ligacoes);
    QFETCH(QString, mensagem);
    MusicasFixture f;
    const int musica = f.addMusica("Castelo Forte");
    const int outra = f.addMusica("Santo");
    for (const QString &sql : ligacoes)
        f.exec(sql, {{"m", musica}});
    TdmMusicas dm(f.sessao());
    // Queued for every row, because the confirmation is the first text shown, even when a link
    // then stops the deletion.
    f.messages().answerDialog(M::mrYes);
    QCOMPARE(dm.Exclui(musica, "Castelo Forte"), mensagem.isEmpty());
    QCOMPARE(f.messages().texts().first(), QStringLiteral("Confirma a exclusão da música \"Castelo Forte\"?"));
    QCOMPARE(f.count("SELECT Count(*) FROM Musicas WHERE Codigo = :c", {{"c", musica}}), mensagem.isEmpty() ? 0 : 1);
    if (!mensagem.isEmpty())
        QCOMPARE(f.messages().lastText(), mensagem);
    // The second song has no links at all, so only a delete that reaches too far could remove it.
    QCOMPARE(f.count("SELECT Count(*) FROM Musicas WHERE Codigo = :c", {{"c", outra}}), 1);
    // "No" leaves the song whatever holds it.
    f.messages().answerDialog(M::mrNo);
    // Nothing holds this song, so the No is the one thing that keeps it.
    QVERIFY(!dm.Exclui(outra, "Santo"));
    QCOMPARE(f.count("SELECT Count(*) FROM Musicas WHERE Codigo = :c", {{"c", outra}}), 1);
}

void TestDadosMusicas::importedSongsStayProtected_data()
{
    QTest::addColumn<QString>("importada");
    QTest::addColumn<QString>("lista");
    QTest::addColumn<bool>("incluindo");
    QTest::addColumn<bool>("grupoA");
    QTest::newRow("own song") << "N" << "" << false << true;
    // An empty list means nobody, not everybody.
    QTest::newRow("imported, empty list") << "S" << "" << false << false;
    QTest::newRow("imported, user not listed") << "S" << "maria;joao" << false << false;
    // Names are separated by semicolons; the space after one and the case of the letters do not
    // matter, so " ADMIN" still finds the fixture's user.
    QTest::newRow("imported, user listed in other case") << "S" << "maria; ADMIN" << false << true;
    // While a song is being added, the imported mark and the empty list do not close the first
    // group.
    QTest::newRow("a new song") << "S" << "" << true << true;
}

void TestDadosMusicas::importedSongsStayProtected()
{
    QFETCH(QString, importada);
    QFETCH(QString, lista);
    QFETCH(bool, incluindo);
    MusicasFixture f;
    TdmMusicas dm(f.sessao());
    // The setter takes a function, not the text. The lambda holds its own copy of the list, so it
    // does not hang on the local variable.
    dm.SetUsuariosEdicaoImportados([lista] { return lista; });
    TdmMusicas::Musica m;
    m.Importada = importada;
    const TdmMusicas::Editabilidade e = dm.Editavel(true, incluindo, m);
    QTEST(e.grupoA, "grupoA");
    // Being imported closes the first group alone; the other two stay open in every row.
    QVERIFY(e.grupoB && e.grupoC);
    // Outside editing all three groups are closed, even for the user's own song.
    const TdmMusicas::Editabilidade navegando = dm.Editavel(false, false, m);
    QVERIFY(!navegando.grupoA && !navegando.grupoB && !navegando.grupoC);
}

void TestDadosMusicas::styles()
{
    MusicasFixture f;
    TdmMusicas dm(f.sessao());
    QVERIFY(!dm.SalvaEstilo("", "E"));
    QCOMPARE(f.messages().lastText(), QStringLiteral("O campo \"Nome\" não pode estar vazio!"));
    QVERIFY(!dm.SalvaEstilo("Gospel", ""));
    QCOMPARE(f.messages().lastText(), QStringLiteral("Você se esqueceu de preencher a categoria!"));
    QVERIFY(dm.SalvaEstilo("Gospel", "E"));
    QVERIFY(dm.SalvaEstilo("Coral", "O"));
    // Saved as Gospel, then Coral: the list comes back in order of name.
    QCOMPARE(dm.Estilos(), (QStringList{"Coral", "Gospel"}));
    f.exec("INSERT INTO Musicas (Nome, Estilo) VALUES ('Santo', 'Gospel')");
    f.messages().answerDialog(M::mrYes);
    // The Yes is not enough: a song refers to the style by its name, and while one does the style
    // stays.
    QVERIFY(!dm.ExcluiEstilo("Gospel"));
    QCOMPARE(f.messages().lastText(),
             QStringLiteral("Você não pode excluir este estilo porque existe(m) música(s) que o contém!"));
    f.messages().answerDialog(M::mrYes);
    QVERIFY(dm.ExcluiEstilo("Coral"));
    QCOMPARE(dm.Estilos(), QStringList{"Gospel"});
}

void TestDadosMusicas::proposedFileNames_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("musica");
    QTest::addColumn<QString>("tom");
    QTest::addColumn<QString>("nome");
    QTest::newRow("chart") << "H" << "Castelo Forte" << "A" << "Castelo Forte_Harm_A.rtf";
    // A key is passed in and left out of the name: of the rows here, the chart and the score carry
    // it.
    QTest::newRow("lyrics, no key") << "L" << "Castelo Forte" << "A" << "Castelo Forte_Letra.rtf";
    QTest::newRow("score") << "P" << "Santo" << "Eb" << "Santo_Part_Eb.rtf";
    // Each slash becomes a hyphen, so "Vem/Vai ../x" gives "Vem-Vai ..-x". Left in, a slash would
    // split the proposed name into folders.
    QTest::newRow("a slash in the title makes no folder") << "H" << "Vem/Vai ../x" << "G" << "Vem-Vai ..-x_Harm_G.rtf";
    // An empty name means that there is nothing to propose for this type.
    QTest::newRow("MIDI has none") << "M" << "Santo" << "G" << "";
}

void TestDadosMusicas::proposedFileNames()
{
    QFETCH(QString, tipo);
    QFETCH(QString, musica);
    QFETCH(QString, tom);
    QTEST(ArquivosMusicais::NomeProposto(tipo.at(0), musica, tom), "nome");
    // This check and the next do not use the row's data; they run again with each row. The node's
    // name is the file name without its folder and extension.
    QCOMPARE(ArquivosMusicais::NomeTranspostoImportado("X", "D"), QStringLiteral("X_Harm_Transp_D.rtf"));
    QCOMPARE(ArquivosMusicais::NomeDoNo("/a/b/Castelo Forte_Harm_G.rtf"), QStringLiteral("Castelo Forte_Harm_G"));
}

void TestDadosMusicas::fileSaveChecks_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<bool>("textoNovo");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("caminho");
    QTest::addColumn<QString>("tom");
    QTest::addColumn<QString>("mensagem");
    // Spaces and line breaks alone do not count as content.
    QTest::newRow("new chart without text") << "H" << true << "  \n " << "" << "G"
        << "Você se esqueceu de preencher o conteúdo. O arquivo, ainda que possua uma imagem scaneada, deverá ter no "
           "mínimo algum texto.";
    // The key is asked for charts, since transposing starts from it; the lyrics in the next row
    // pass without one.
    QTest::newRow("new chart without key") << "H" << true << "G  D" << "" << ""
        << "O campo \"Tom\" da harmonia é obrigatório e não foi preenchido! Sua ausência impede a transposição desta "
           "harmonia para outra tonalidade. ";
    QTest::newRow("new lyrics need no key") << "L" << true << "Santo" << "" << "" << "";
    // With a file chosen instead of text typed in, the path is what must be there; the key that is
    // filled in does not make up for it.
    QTest::newRow("a chosen file without a path") << "M" << false << "" << "" << "G"
        << "Você se esqueceu de preencher o nome do arquivo! Clique no botão \"...\" e selecione um arquivo.";
    QTest::newRow("a chosen file") << "A" << false << "" << "/m/a.mp3" << "" << "";
}

void TestDadosMusicas::fileSaveChecks()
{
    QFETCH(QString, tipo);
    QFETCH(bool, textoNovo);
    QFETCH(QString, texto);
    QFETCH(QString, caminho);
    QFETCH(QString, tom);
    QFETCH(QString, mensagem);
    MusicasFixture f;
    ArquivosMusicais arquivos(f.sessao());
    ArquivosMusicais::Arquivo a;
    a.Tipo = tipo.at(0);
    a.Caminho = caminho;
    a.Tom = tom;
    QCOMPARE(arquivos.ValidaSalvamento(a, textoNovo, texto), mensagem.isEmpty());
    // In the accepted rows this compares with an empty text: a valid file is passed without any
    // message.
    QCOMPARE(f.messages().lastText(), mensagem);
}

void TestDadosMusicas::fileRecordsAndUsers()
{
    MusicasFixture f;
    const int musica = f.addMusica("Castelo Forte");
    ArquivosMusicais arquivos(f.sessao());
    // The leading 0 is the key of a record not yet stored; Inclui puts the real one in the struct,
    // and the calls below depend on it.
    ArquivosMusicais::Arquivo letra{0, "/l/Castelo Forte_Letra.rtf", QLatin1Char('L'), "G", "", "N"};
    ArquivosMusicais::Arquivo cifra{0, "/h/Castelo Forte_Harm_G.rtf", QLatin1Char('H'), "G", "", "N"};
    QVERIFY(arquivos.Inclui(musica, letra) > 0);
    QVERIFY(arquivos.Inclui(musica, cifra) > letra.Codigo);
    // A lyrics record has no key, whatever the key box showed.
    QVERIFY(f.db().Scalar("SELECT Tom FROM ArquivosMusicais WHERE Codigo = :c", {{"c", letra.Codigo}}).isNull());
    QCOMPARE(arquivos.DaMusica(musica, QLatin1Char('H')).size(), 1);
    QCOMPARE(arquivos.DaMusica(musica, QLatin1Char('H')).first().Tom, QStringLiteral("G"));
    QCOMPARE(arquivos.DaMusica(musica, QLatin1Char('P')).size(), 0);
    QVERIFY(arquivos.CaminhoJaCadastrado(cifra.Caminho));
    // With its own key given, a record is left out of the search, so a file being edited is not
    // reported as a duplicate of itself.
    QVERIFY(!arquivos.CaminhoJaCadastrado(cifra.Caminho, cifra.Codigo));
    QVERIFY(arquivos.AdicionaUsuario(cifra.Codigo, 5, QLatin1Char('P')));
    QVERIFY(!arquivos.AdicionaUsuario(cifra.Codigo, 5, QLatin1Char('P')));
    QCOMPARE(f.messages().lastText(), QStringLiteral("O usuário escolhido já está relacionado a este arquivo!"));
    // The same number 5 is accepted again because the letter differs: participants (P) and teams
    // (E) are numbered apart, and a repeat is the same file, number and letter together.
    QVERIFY(arquivos.AdicionaUsuario(cifra.Codigo, 5, QLatin1Char('E')));
    QVERIFY(!arquivos.AdicionaUsuario(cifra.Codigo, 5, QLatin1Char('E')));
    QCOMPARE(f.messages().lastText(), QStringLiteral("A equipe escolhida já está relacionada a este arquivo!"));
    QCOMPARE(arquivos.ContaUsuarios(cifra.Codigo, QLatin1Char('P')), 1);
    // A file with users is not removed from its song.
    QVERIFY(!arquivos.RemoveDaMusica(musica, cifra, "Castelo Forte"));
    // One user of either kind is enough to hold the file; both links are taken away below.
    QCOMPARE(f.messages().lastText(),
             QStringLiteral("Você não pode excluir este arquivo porque ele possui equipes ou participantes que o utilizam!"));
    arquivos.RemoveUsuario(cifra.Codigo, 5, QLatin1Char('P'));
    arquivos.RemoveUsuario(cifra.Codigo, 5, QLatin1Char('E'));
    // Without a letter the count covers both kinds.
    QCOMPARE(arquivos.ContaUsuarios(cifra.Codigo), 0);
}

void TestDadosMusicas::renameMovesFileAndRecordTogether()
{
    MusicasFixture f;
    QTemporaryDir pasta;
    const int musica = f.addMusica("Castelo Forte");
    const QString antigo = pasta.filePath("Castelo Forte_Harm_G.rtf");
    QVERIFY(ArquivoDeTexto::Grava(antigo, {"G  D", ArquivoDeTexto::Formato::Utf8, {}}));
    ArquivosMusicais arquivos(f.sessao());
    ArquivosMusicais::Arquivo a{0, antigo, QLatin1Char('H'), "G", "", "N"};
    arquivos.Inclui(musica, a);
    // Reads the path from the database and not from the struct, so the checks see what was really
    // stored.
    auto caminhoGravado = [&] {
        return f.db().Scalar("SELECT CaminhoArquivo FROM ArquivosMusicais WHERE Codigo = :c", {{"c", a.Codigo}}).toString();
    };
    // The same name does nothing.
    QVERIFY(!arquivos.Renomeia(a, antigo));
    const QString novo = pasta.filePath("Castelo Forte (coral)_Harm_G.rtf");
    QVERIFY(arquivos.Renomeia(a, novo));
    // The file has moved and did not stay behind as a copy; the next check shows that the record
    // moved with it.
    QVERIFY(QFile::exists(novo) && !QFile::exists(antigo));
    QCOMPARE(caminhoGravado(), novo);
    // A name already taken on disk is refused and nothing moves.
    const QString ocupado = pasta.filePath("outra.rtf");
    QVERIFY(ArquivoDeTexto::Grava(ocupado, {"C", ArquivoDeTexto::Formato::Utf8, {}}));
    QVERIFY(!arquivos.Renomeia(a, ocupado));
    // The struct and the record still point to the last good name, which is what the next attempts
    // start from.
    QCOMPARE(caminhoGravado(), novo);
    // A rename the disk refuses leaves the record as it was.
    QVERIFY(!arquivos.Renomeia(a, pasta.filePath("nao-existe/x.rtf")));
    QCOMPARE(caminhoGravado(), novo);
    QVERIFY(QFile::exists(novo));
    // A record the database refuses puts the file back.
    f.db().ExecuteSqlite("CREATE TRIGGER recusa BEFORE UPDATE ON ArquivosMusicais BEGIN SELECT RAISE(ABORT, 'recusado'); END");
    // The folder would accept this name, so the failure comes from the record alone. The three
    // checks after it want the file under its former name, nothing left under the new one, and the
    // old path in the row. The trigger stays until the fixture ends, so a rename that should
    // succeed has to be tested before this point.
    QVERIFY(!arquivos.Renomeia(a, pasta.filePath("terceiro.rtf")));
    QVERIFY(QFile::exists(novo));
    QVERIFY(!QFile::exists(pasta.filePath("terceiro.rtf")));
    QCOMPARE(caminhoGravado(), novo);
}

void TestDadosMusicas::removeKeepsFileAndRecordTogether()
{
    MusicasFixture f;
    QTemporaryDir pasta;
    const int musica = f.addMusica("Castelo Forte");
    const int outra = f.addMusica("Santo");
    ArquivosMusicais arquivos(f.sessao());
    // Makes the file only when it is not there yet, so two songs can be given records for the same
    // path.
    auto novo = [&](const QString &nome, int m) {
        const QString caminho = pasta.filePath(nome);
        if (!QFile::exists(caminho))
            ArquivoDeTexto::Grava(caminho, {"G", ArquivoDeTexto::Formato::Utf8, {}});
        ArquivosMusicais::Arquivo a{0, caminho, QLatin1Char('H'), "G", "", "N"};
        arquivos.Inclui(m, a);
        return a;
    };
    // The last link of an existing file: asked, and the file goes on Yes.
    const ArquivosMusicais::Arquivo a = novo("a.rtf", musica);
    // Two questions are coming: the removal from the song, then the deletion of the file on disk.
    f.messages().answerDialog(M::mrYes);
    f.messages().answerDialog(M::mrYes);
    QVERIFY(arquivos.RemoveDaMusica(musica, a, "Castelo Forte"));
    QCOMPARE(f.messages().texts().at(0), QStringLiteral("Confirma a remoção do arquivo \"a\" relacionado à música \"Castelo Forte\"?"));
    QCOMPARE(f.messages().texts().at(1), QStringLiteral("Deseja também excluir fisicamente o arquivo \"%1\"?").arg(a.Caminho));
    QVERIFY(!QFile::exists(a.Caminho));
    QCOMPARE(f.count("SELECT Count(*) FROM ArquivosMusicais"), 0);
    // The folder must be empty, so a copy set aside under another name during the removal would be
    // noticed too.
    QCOMPARE(QDir(pasta.path()).entryList(QDir::Files).size(), 0);
    // A path another song also uses: no question, the file stays.
    f.messages().clear();
    const ArquivosMusicais::Arquivo b = novo("b.rtf", musica);
    novo("b.rtf", outra);
    // One answer only, since the second song's record still needs the file and the question about
    // the disk must not come.
    f.messages().answerDialog(M::mrYes);
    QVERIFY(arquivos.RemoveDaMusica(musica, b, "Castelo Forte"));
    QCOMPARE(f.messages().texts().size(), 1);
    QVERIFY(QFile::exists(b.Caminho));
    // A record the database refuses to delete keeps its file.
    f.messages().clear();
    const ArquivosMusicais::Arquivo c = novo("c.rtf", musica);
    f.db().ExecuteSqlite("CREATE TRIGGER recusa BEFORE DELETE ON ArquivosMusicais BEGIN SELECT RAISE(ABORT, 'recusado'); END");
    f.messages().answerDialog(M::mrYes);
    f.messages().answerDialog(M::mrYes);
    // Both answers are Yes and the record is refused all the same. Since the file is still there,
    // a failed delete in the database must not cost the user the file.
    QVERIFY(!arquivos.RemoveDaMusica(musica, c, "Castelo Forte"));
    QVERIFY(QFile::exists(c.Caminho));
    // The link between song and file has to survive as well, so the removal is undone as a whole
    // and not just in one table.
    QCOMPARE(f.count("SELECT Count(*) FROM MusicasXArquivos WHERE CodArquivo = :c", {{"c", c.Codigo}}), 1);
    // Exactly b.rtf and c.rtf: a.rtf went in the first part, and nothing else may be left over
    // from the refused removal.
    QCOMPARE(QDir(pasta.path()).entryList(QDir::Files).size(), 2);
}

void TestDadosMusicas::textFilesKeepTheirEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("formato");
    QTest::newRow("UTF-8") << QByteArray("G  D\nCastelo forte \xC3\xA9 nosso Deus") << "a.txt"
                           << "G  D\nCastelo forte é nosso Deus" << int(ArquivoDeTexto::Formato::Utf8);
    // The three bytes of the mark are not part of the text; the format remembers them so that they
    // can be written back.
    QTest::newRow("UTF-8 with its mark") << QByteArray("\xEF\xBB\xBFSanto, Jeov\xC3\xA1") << "b.txt"
                                         << "Santo, Jeová" << int(ArquivoDeTexto::Formato::Utf8ComMarca);
    // A lone E7 followed by E3 is not valid UTF-8, so the file is read in the old code page, where
    // 96 is the dash. The last letter is written as \x61 because a plain "a" after \xE7 would be
    // taken as another hex digit of the same escape.
    QTest::newRow("Windows-1252 of an old installation") << QByteArray("Cora\xE7\xE3o \x96 gra\xE7\x61") << "c.txt"
                                                         << "Coração – graça" << int(ArquivoDeTexto::Formato::Windows1252);
}

void TestDadosMusicas::textFilesKeepTheirEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, nome);
    QFETCH(QString, texto);
    QFETCH(int, formato);
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(nome);
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Written as raw bytes with QFile, so the reading is tested on its own before ArquivoDeTexto
    // writes anything.
    f.write(bytes);
    f.close();
    const std::optional<ArquivoDeTexto::Conteudo> lido = ArquivoDeTexto::Le(caminho);
    QVERIFY(lido);
    QCOMPARE(lido->texto, texto);
    QCOMPARE(int(lido->formato), formato);
    // Written back unchanged, it is the same bytes.
    QVERIFY(ArquivoDeTexto::Grava(caminho, *lido));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Comparing bytes and not text catches a lost mark or a changed encoding, which reading the
    // file again would hide.
    QCOMPARE(f.readAll(), bytes);
    f.close();
    // A character the old code page lacks turns the file into UTF-8 rather than losing it.
    ArquivoDeTexto::Conteudo novo = *lido;
    // An arrow and a sharp sign, neither of which exists in Windows-1252. In the two UTF-8 rows
    // they are simply more text.
    novo.texto += QStringLiteral(" \u2192 \u266F");
    QVERIFY(ArquivoDeTexto::Grava(caminho, novo));
    QCOMPARE(ArquivoDeTexto::Le(caminho)->texto, novo.texto);
    // An RTF chart keeps its lines through the RTF layer.
    const QString rtf = pasta.filePath("d.rtf");
    QVERIFY(ArquivoDeTexto::Grava(rtf, {texto + "\n\nG       D/F#", ArquivoDeTexto::Formato::Rtf, {}}));
    // The blank line and the run of spaces must come back exactly, because a chord's place over
    // the words depends on them.
    QCOMPARE(ArquivoDeTexto::Le(rtf)->texto, texto + "\n\nG       D/F#");
    QCOMPARE(int(ArquivoDeTexto::Le(rtf)->formato), int(ArquivoDeTexto::Formato::Rtf));
}

void TestDadosMusicas::lyricsBreaksOfAWordProcessor_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("UTF-8") << QByteArray("Senhor\vDeus\fTodo-poderoso");
    QTest::newRow("UTF-8 with its mark") << QByteArray("\xEF\xBB\xBFSenhor\vDeus\fTodo-poderoso");
    // The E9 at the end is not valid UTF-8 by itself and sends this row through the old code page;
    // without it the bytes would be plain ASCII and repeat the first row.
    QTest::newRow("Windows-1252") << QByteArray("Senhor\vDeus\fTodo-poderoso \xE9");
}

// A line break (vertical tab) or a page break (form feed) a word processor
// saved in the lyrics parts two lines; the words never run together.
void TestDadosMusicas::lyricsBreaksOfAWordProcessor()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("letra.txt"));
    // The bytes go to disk as they are, so the two break characters are still there when Le meets
    // them.
    ArquivoDeTeste::Grava(caminho, bytes);
    const QStringList linhas = ArquivoDeTexto::Le(caminho)->texto.split(QLatin1Char('\n'));
    QCOMPARE(linhas.mid(0, 2), (QStringList{QStringLiteral("Senhor"), QStringLiteral("Deus")}));
    // Only the start is compared, since the Windows-1252 row has one more letter after the word.
    QVERIFY(linhas.at(2).startsWith(QStringLiteral("Todo-poderoso")));
}

void TestDadosMusicas::openingGoesOnlyToPlainFiles()
{
    QTemporaryDir pasta;
    // Stands in for the system's process service and keeps a list of the calls, which is read at
    // the end.
    RecordingProcessService processos;
    const QString cifra = pasta.filePath("c.rtf");
    QVERIFY(ArquivoDeTexto::Grava(cifra, {"G", ArquivoDeTexto::Formato::Utf8, {}}));
    const QString programa = pasta.filePath("programa.rtf");
    QVERIFY(ArquivoDeTexto::Grava(programa, {"#!/bin/sh", ArquivoDeTexto::Formato::Utf8, {}}));
    // The name ends in .rtf like the chart's, so the extension cannot tell them apart; what
    // differs is the script line inside and the execute permission added here to the existing
    // ones.
    QFile::setPermissions(programa, QFile::permissions(programa) | QFile::ExeOwner);
    QString erro;
    QVERIFY(U_OV_Arquivos::ExecFile(processos, cifra, erro));
    QVERIFY(!U_OV_Arquivos::ExecFile(processos, pasta.filePath("nada.rtf"), erro));
    QCOMPARE(erro, QStringLiteral("O arquivo especificado não foi encontrado."));
    QVERIFY(!U_OV_Arquivos::ExecFile(processos, programa, erro));
    QVERIFY(!erro.isEmpty());
    // An empty path is refused with a message too, and does not reach the process service.
    QVERIFY(!U_OV_Arquivos::ExecFile(processos, "", erro));
    QVERIFY(!erro.isEmpty());
    // Four attempts and one call: each refusal must come before anything is started.
    QCOMPARE(processos.calls.size(), 1);
    QCOMPARE(processos.calls.first().program, cifra);
}

// These tests run with a core application only, so a test that creates a widget does not belong in
// this program.
QTEST_GUILESS_MAIN(TestDadosMusicas)
#include "tst_DadosMusicas.moc"
