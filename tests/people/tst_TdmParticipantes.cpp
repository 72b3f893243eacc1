/*
 * Runs TdmParticipantes without a window: a test builds a PessoasFixture with its own database,
 * session and settings, drives a person through the calls of the class and reads the result back,
 * often by SQL. The usual path is Novo, or AbreParticipante and Altera, then SetCampo for the
 * columns, then Grava, which returns the saved node or nothing when the save fails. Settings and
 * the clock f.agora are set before the step that reads them, as the record takes its defaults in
 * Novo and its stamps in Grava.
 */
#include "support/PessoasFixture.h"

#include "core/db/StoredDate.h"
#include "people/dtmParticipantes.h"

#include <QTest>

// The person record: what a new person starts with, what a save stamps and
// where its code comes from, what a failed save keeps, and the services other
// parts of the system call.
class tst_TdmParticipantes : public QObject
{
    Q_OBJECT

private slots:
    void newPersonDefaults();
    void importMutesTheDefaults();
    void saveStampsWithTheFileServerTime();
    void failedSaveKeepsTheRecordAndItsCode();
    void cancelledInsertKeepsTheCodeForTheNext();
    void twoStationsNeverShareACode();
    void proximoNumId_data();
    void proximoNumId();
    void automaticNumberOnInsert();
    void bondReminder_data();
    void bondReminder();
    void bondChangeWritesTheBondAlone();
    void untouchedPhoneMaskSavesEmpty_data();
    void untouchedPhoneMaskSavesEmpty();
    void noteWrittenWhileRegistering();
    void kinshipOffer_data();
    void kinshipOffer();
    void savedNode();
    void hint();
    void historyItemIsAddedOnce();
    void supplier_data();
    void supplier();
    void datesOfAPerson();

private:
    static void novaPessoa(TdmParticipantes &dm, const QString &nome);
};

void tst_TdmParticipantes::novaPessoa(TdmParticipantes &dm, const QString &nome)
{
    // Leaves dm in an unsaved insert, so the caller can change more columns before Grava. The
    // e-mail name is the first word of the name: João Araújo gives João, and a name without blanks
    // is taken whole.
    dm.Novo();
    dm.SetCampo("Nome", nome);
    dm.SetCampo("NomeEmail", nome.section(' ', 0, 0));
}

void tst_TdmParticipantes::newPersonDefaults()
{
    PessoasFixture f;
    f.settings.SetCidade("Niterói");
    f.settings.SetMascaraTelefones("(21)");
    TdmParticipantes dm(f.sessao(), f.settings);
    dm.Novo();
    QVERIFY(dm.Incluindo());
    // Cidade and Tel repeat the two settings made above; the other values come without any setting
    // made in this test.
    const QList<std::pair<QString, QVariant>> esperados = {
        {"Sexo", "M"}, {"Tel", "(21)"}, {"TamCaixaPostal", 0}, {"TipoPessoa", "F"}, {"Pais", "Brasil"},
        {"UF", "RJ"}, {"Cidade", "Niterói"}, {"Bairro", "Copacabana"}, {"ReligiaoAtual", "Batista"},
        {"FormaDeComunicacao", "EP"}, {"Congrega", "L"}, {"CodVinculo", "M"}, {"Ativo", "S"},
        {"LiderFamiliar", "N"}, {"TipoContribuinte", "N"}, {"Doador", "N"}, {"DoadorDeOrgaos", "N"},
        {"EmTransito", "N"}, {"EmDisciplina", "N"}, {"AusentePorDoenca", "N"}, {"Info1", "N"}, {"Info2", "N"}};
    // Compared as text, so that the 0 of TamCaixaPostal matches whatever number type the field
    // returns. A null field would give an empty text and fail.
    for (const auto &[campo, valor] : esperados)
        QCOMPARE(dm.Campo(campo).toString(), valor.toString());
    QVERIFY(dm.Campo("DataNasc").isNull());
    QVERIFY(dm.Campo("DataFalec").isNull());
}

void tst_TdmParticipantes::importMutesTheDefaults()
{
    PessoasFixture f;
    TdmParticipantes dm(f.sessao(), f.settings);
    // The flag is static and outlives dm. It is cleared before the first check because a failing
    // QVERIFY leaves the function at once and would pass the flag on to the tests that follow.
    TdmParticipantes::SetImportacaoEmAndamento(true);
    dm.Novo();
    TdmParticipantes::SetImportacaoEmAndamento(false);
    QVERIFY(dm.Campo("CodVinculo").isNull());
    QVERIFY(dm.Campo("Sexo").isNull());
}

void tst_TdmParticipantes::saveStampsWithTheFileServerTime()
{
    PessoasFixture f;
    // Half a minute before midnight on the last day of the year, so a stamp shifted by a time zone
    // or taken from another clock would not match.
    f.agora = QDateTime(QDate(2026, 12, 31), QTime(23, 59, 30), Qt::UTC);
    TdmParticipantes dm(f.sessao(), f.settings);
    novaPessoa(dm, "João Araújo");
    const auto no = dm.Grava({});
    QVERIFY(no);
    QCOMPARE(no->codigo, 1);
    QCOMPARE(dm.UltimoCodigoDeParticipanteIncluido(), 1);
    const JetRecordset rs = f.db().Query("SELECT UltimaAtualizacao, DataIncCadastro, Usuario, Nome FROM Participantes");
    QCOMPARE(rs.RecordCount(), 1);
    QCOMPARE(StoredDate::text(StoredDate::wallClock(rs.value(0, 0))), QString("2026-12-31 23:59:30"));
    // The insertion date keeps the day alone, with the time at midnight, while UltimaAtualizacao
    // above keeps the seconds.
    QCOMPARE(StoredDate::text(StoredDate::wallClock(rs.value(0, 1))), QString("2026-12-31 00:00:00"));
    QCOMPARE(rs.value(0, 2).toInt(), 1);
    QCOMPARE(rs.value(0, 3).toString(), QString("João Araújo"));

    // A change stamps again and keeps the insertion date.
    f.agora = f.agora.addDays(2);
    // The save left the record open, so the same person is changed without being opened again. Two
    // days after 31 December 2026 gives the 2 January 2027 expected below.
    dm.Altera();
    dm.SetCampo("Tel", "2222-3333");
    QVERIFY(dm.Grava({}));
    QCOMPARE(f.db().Scalar("SELECT UltimaAtualizacao FROM Participantes").toString().left(10), QString("2027-01-02"));
    QCOMPARE(f.db().Scalar("SELECT DataIncCadastro FROM Participantes").toString().left(10), QString("2026-12-31"));
}

void tst_TdmParticipantes::failedSaveKeepsTheRecordAndItsCode()
{
    PessoasFixture f;
    TdmParticipantes dm(f.sessao(), f.settings);
    novaPessoa(dm, "Ana");
    dm.SetCampo("Nome", QString(60, QLatin1Char('x')));  // wider than the column
    QVERIFY(!dm.Grava({}));
    QVERIFY(!f.messages().texts().isEmpty());
    // The insert has to survive the failure, or the corrected name below would have no record to
    // go to.
    QVERIFY(dm.Incluindo());
    // A successful save turns an untouched phone mask into null, so a failed one must leave the
    // mask in the record as the user saw it.
    QCOMPARE(dm.Texto("Tel"), f.settings.MascaraTelefones());
    QCOMPARE(f.count("SELECT Count(*) FROM Participantes"), 0);

    dm.SetCampo("Nome", "Ana");
    dm.SetCampo("NomeEmail", "Ana");
    const auto no = dm.Grava({});
    QVERIFY2(no, qPrintable(f.messages().texts().join('|')));
    QCOMPARE(no->codigo, 1);
    // The counter stands at 1 after two attempts: the failed save used up no code.
    QCOMPARE(f.count("SELECT UltimoCodigo FROM ValoresChave WHERE Tabela = 'Participantes'"), 1);
}

void tst_TdmParticipantes::cancelledInsertKeepsTheCodeForTheNext()
{
    PessoasFixture f;
    TdmParticipantes dm(f.sessao(), f.settings);
    // The name has no blank, so NomeEmail gets the same sixty letters.
    novaPessoa(dm, QString(60, QLatin1Char('y')));
    QVERIFY(!dm.Grava({}));
    dm.Cancela();
    novaPessoa(dm, "Bia");
    const auto no = dm.Grava({});
    QVERIFY(no);
    // A code taken by the failed save and lost with the cancelled insert would make this 2.
    QCOMPARE(no->codigo, 1);
}

void tst_TdmParticipantes::twoStationsNeverShareACode()
{
    PessoasFixture f;
    // With automatic numbers on, the two saves draw a NumID as well as a code; the count of
    // distinct numbers at the end depends on it.
    f.settings.SetJaGerouNumId(true);
    PessoasFixture::Estacao outra(f, "maria");
    TdmParticipantes a(f.sessao(), f.settings), b(*outra.sessao, f.settings);
    // Both inserts are open before either is saved. Ana's begins first and still gets 2, so the
    // code is drawn in Grava and not in Novo.
    novaPessoa(a, "Ana");
    novaPessoa(b, "Bruno");
    // The second station takes its code first and saves first.
    const auto nb = b.Grava({});
    const auto na = a.Grava({});
    QVERIFY(na && nb);
    QCOMPARE(nb->codigo, 1);
    QCOMPARE(na->codigo, 2);
    QCOMPARE(f.count("SELECT Count(DISTINCT NumID) FROM Participantes"), 2);
}

void tst_TdmParticipantes::proximoNumId_data()
{
    QTest::addColumn<QStringList>("numeros");
    QTest::addColumn<int>("largura");
    QTest::addColumn<QString>("proximo");
    QTest::newRow("none yet") << QStringList{} << 4 << "0001";
    // The highest value is 100, so the next is 101, padded to four digits. By text order 10 would
    // come last and give 0011.
    QTest::newRow("by value, not text order") << QStringList{"0009", "10", "0100"} << 4 << "0101";
    // Only 12 is a number as a whole: A-99 and 9x must not lend their digits, and the blank one
    // must not stop the search.
    QTest::newRow("not numbers are skipped") << QStringList{"12", "A-99", "9x", " "} << 4 << "0013";
    // The width pads and does not cut: 99999 plus 1 has six digits and keeps them.
    QTest::newRow("wider than the width") << QStringList{"99999"} << 4 << "100000";
}

void tst_TdmParticipantes::proximoNumId()
{
    QFETCH(QStringList, numeros);
    QFETCH(int, largura);
    QFETCH(QString, proximo);
    PessoasFixture f;
    f.settings.SetNumDigitosNumId(largura);
    for (const QString &n : numeros) {
        const int c = f.addPessoa("P" + n);
        f.exec("UPDATE Participantes SET NumID = :n WHERE Codigo = :c", {{"n", n}, {"c", c}});
    }
    TdmParticipantes dm(f.sessao(), f.settings);
    QCOMPARE(dm.ProximoNumId(), proximo);
}

void tst_TdmParticipantes::automaticNumberOnInsert()
{
    PessoasFixture f;
    f.settings.SetJaGerouNumId(true);
    const int c = f.addPessoa("Antigo");
    f.exec("UPDATE Participantes SET NumID = '0041' WHERE Codigo = :c", {{"c", c}});
    TdmParticipantes dm(f.sessao(), f.settings);
    novaPessoa(dm, "Nova");
    QVERIFY(dm.Grava({}));
    // The highest number stored is 41, so the new person gets 42, padded with zeros.
    QCOMPARE(dm.Texto("NumID"), QString("0042"));
    // A change keeps its number.
    dm.Altera();
    dm.SetCampo("Tel", "1");
    QVERIFY(dm.Grava({}));
    QCOMPARE(dm.Texto("NumID"), QString("0042"));
}

void tst_TdmParticipantes::bondReminder_data()
{
    QTest::addColumn<QString>("novo");
    QTest::addColumn<bool>("lembra");
    QTest::newRow("dismissed") << "D" << true;
    QTest::newRow("excluded") << "E" << true;
    QTest::newRow("congregant") << "C" << false;
    QTest::newRow("unchanged") << "M" << false;
}

void tst_TdmParticipantes::bondReminder()
{
    QFETCH(QString, novo);
    QFETCH(bool, lembra);
    PessoasFixture f;
    const int c = f.addPessoa("Carlos");
    TdmParticipantes dm(f.sessao(), f.settings);
    dm.AbreParticipante(c);
    dm.Altera();
    dm.SetCampo("CodVinculo", novo);
    // A second column changes too, so the row that keeps bond M still has something to save.
    dm.SetCampo("Tel", "99");
    QVERIFY(dm.Grava({}));
    // Counted by a fragment of the text, so other messages of the save do not matter, and a
    // reminder given twice fails.
    QCOMPARE(f.messages().texts().filter("ao desligar ou excluir alguém").size(), lembra ? 1 : 0);
}

// After a movement the bond is written by itself: an old record without a
// phone takes it, no other column or stamp changes, and the reminder about
// teams is left to the movement (told once).
void tst_TdmParticipantes::bondChangeWritesTheBondAlone()
{
    PessoasFixture f;
    const int c = f.addPessoa("Carlos");
    f.exec("UPDATE Participantes SET Tel = Null, UltimaAtualizacao = Null WHERE Codigo = :c", {{"c", c}});
    TdmParticipantes dm(f.sessao(), f.settings);
    dm.AbreParticipante(c);
    // Works on a record opened for browsing, with no Altera before it and no Grava after it.
    const std::optional<TdmParticipantes::NoGravado> no = dm.MudaVinculo("D", {});
    QVERIFY(no);
    QCOMPARE(no->codigo, c);
    QCOMPARE(dm.Texto("CodVinculo"), QString("D"));
    QCOMPARE(f.db().Scalar("SELECT CodVinculo FROM Participantes WHERE Codigo = :c", {{"c", c}}).toString(), QString("D"));
    QVERIFY(f.db().Scalar("SELECT Tel FROM Participantes WHERE Codigo = :c", {{"c", c}}).isNull());
    QVERIFY(f.db().Scalar("SELECT UltimaAtualizacao FROM Participantes WHERE Codigo = :c", {{"c", c}}).isNull());
    QVERIFY(f.messages().texts().isEmpty());
    // A record being edited is not written behind the user's back.
    dm.Altera();
    QVERIFY(!dm.MudaVinculo("M", {}));
}

void tst_TdmParticipantes::untouchedPhoneMaskSavesEmpty_data()
{
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QVariant>("gravado");
    // A null text makes the test leave the column alone, so the mask put there by Novo is what
    // Grava finds.
    QTest::newRow("left as the mask") << QString() << QVariant();
    QTest::newRow("the mask with blanks around") << " ()(res) (cel) (com) (rec) " << QVariant();
    // One number inside the mask is enough to keep the whole text, labels included.
    QTest::newRow("a phone typed into the mask") << "(21)(res) 2222-3333 (cel) (com) (rec)"
                                                 << QVariant("(21)(res) 2222-3333 (cel) (com) (rec)");
    QTest::newRow("a phone") << "NI" << QVariant("NI");
}

void tst_TdmParticipantes::untouchedPhoneMaskSavesEmpty()
{
    QFETCH(QString, digitado);
    QFETCH(QVariant, gravado);
    PessoasFixture f;
    TdmParticipantes dm(f.sessao(), f.settings);
    novaPessoa(dm, "Rute Alves");
    if (!digitado.isNull())
        dm.SetCampo("Tel", digitado);
    QVERIFY(dm.Grava({}));
    QCOMPARE(f.db().Scalar("SELECT Tel FROM Participantes WHERE Nome = 'Rute Alves'"), gravado);
}

// A note written on a new person is saved with her, and the note of the
// person shown before is left as it was.
void tst_TdmParticipantes::noteWrittenWhileRegistering()
{
    PessoasFixture f;
    const int ana = f.addPessoa("Ana Lima");
    f.exec("INSERT INTO Anotacoes (CodParticipante, UserName, Anotacoes) VALUES (:p, 'admin', 'Pediu visita.')",
           {{"p", ana}});
    TdmParticipantes dm(f.sessao(), f.settings);
    // Ana's record and note are open when the insert begins, which is the case where the new note
    // could land on her row.
    dm.AbreParticipante(ana);
    novaPessoa(dm, "Rute Alves");
    dm.SetNota("Visita pastoral: pediu oração pela família.");
    QVERIFY(dm.Grava({}));
    // The join finds the note through the code that the save gave to Rute, though SetNota was
    // called before that code existed. Putting a bar between note and user name checks both
    // columns in one comparison.
    QCOMPARE(f.db().Scalar("SELECT A.Anotacoes & '|' & A.UserName FROM Anotacoes A INNER JOIN Participantes P "
                           "ON P.Codigo = A.CodParticipante WHERE P.Nome = 'Rute Alves'").toString(),
             QStringLiteral("Visita pastoral: pediu oração pela família.|admin"));
    QCOMPARE(f.db().Scalar("SELECT Anotacoes FROM Anotacoes WHERE CodParticipante = :p", {{"p", ana}}).toString(),
             QStringLiteral("Pediu visita."));
}

void tst_TdmParticipantes::kinshipOffer_data()
{
    QTest::addColumn<QStringList>("registrados");
    QTest::addColumn<QString>("pai");
    QTest::addColumn<bool>("oferece");
    QTest::newRow("one registered man") << QStringList{"José Lima"} << "José Lima" << true;
    QTest::newRow("typed by hand") << QStringList{"José Lima"} << "José Silva" << false;
    // Two men answer to the name, so the father cannot be told and no offer is made.
    QTest::newRow("two of that name") << QStringList{"José Lima", "José Lima"} << "José Lima" << false;
}

void tst_TdmParticipantes::kinshipOffer()
{
    QFETCH(QStringList, registrados);
    QFETCH(QString, pai);
    QFETCH(bool, oferece);
    PessoasFixture f;
    // Ends as the code of the last man added. It is compared only in the row that expects an
    // offer, where one man is registered.
    int codPai = 0;
    for (const QString &nome : registrados)
        codPai = f.addPessoa(nome);
    TdmParticipantes dm(f.sessao(), f.settings);
    QList<QStringList> ofertas;
    // The offer is collected in a list instead of being put to the user. The lambda refers to
    // ofertas, which therefore has to outlive the save below.
    dm.SetOfertaParentesco([&](int origem, int destino, const QString &parentesco, const QString &nome,
                               const QString &nomePai) {
        ofertas << QStringList{QString::number(origem), QString::number(destino), parentesco, nome, nomePai};
    });
    novaPessoa(dm, "Pedro Lima");
    dm.SetCampo("NomeDoPai", pai);
    const auto no = dm.Grava({});
    QVERIFY(no);
    QCOMPARE(ofertas.size(), oferece ? 1 : 0);
    // The kinship runs from the father's code to the child's. The child's is the one returned by
    // Grava, so the offer has to come when the new code is known.
    if (oferece)
        QCOMPARE(ofertas.first(), (QStringList{QString::number(codPai), QString::number(no->codigo), "pai",
                                               "Pedro Lima", pai}));
}

void tst_TdmParticipantes::savedNode()
{
    PessoasFixture f;
    TdmParticipantes dm(f.sessao(), f.settings);
    novaPessoa(dm, "Ana Souza");
    dm.SetCampo("Sexo", "F");
    dm.SetCampo("DataNasc", StoredDate::wallClock(QDate(2000, 3, 11)));
    dm.SetCampo("EnderecoCompleto", "Rua das Flores");
    dm.SetCampo("Numero", "12");
    dm.SetCampo("Complemento", "apto 3");
    dm.SetCampo("Email100", "ana@exemplo.org");
    const auto no = dm.Grava({});
    QVERIFY(no);
    // The age is 25 only from 11 March 2025 to 10 March 2026, so this text depends on the day the
    // age is counted from.
    QCOMPARE(no->legenda, QString("Ana Souza (25) [Membro]"));
    QCOMPARE(no->icone, 89);
    // The node writes the address in a form of its own, with Nº and a slash; the hint of a person
    // puts just a blank between street and number.
    QCOMPARE(no->enderecoCompleto, QString("Rua das Flores Nº12/apto 3"));
    QCOMPARE(no->email, QString("ana@exemplo.org"));

    dm.Altera();
    dm.SetCampo("DataFalec", StoredDate::wallClock(QDate(2026, 1, 2)));
    const auto falecida = dm.Grava({});
    QVERIFY(falecida);
    // Filling DataFalec alone changes the icon, from 89 to 95.
    QCOMPARE(falecida->icone, 95);
}

void tst_TdmParticipantes::hint()
{
    PessoasFixture f;
    const int c = f.addPessoa("Rita Alves", "F", "C", "F");
    f.exec("UPDATE Participantes SET NumID = '0007', Cidade = 'Niterói', DataNasc = :d, EnderecoCompleto = 'Rua A', "
           "Numero = '5' WHERE Codigo = :c",
           {{"c", c}, {"d", StoredDate::wallClock(QDate(1990, 3, 10))}});
    TdmParticipantes dm(f.sessao(), f.settings);
    QString hint = "inalterado";
    // No person has the code 999. The call answers false and must leave the caller's text
    // untouched, which is why it starts with a known word.
    QVERIFY(!dm.RetornaHintPessoa(999, hint));
    QCOMPARE(hint, QString("inalterado"));
    QVERIFY(dm.RetornaHintPessoa(c, hint));
    // Age 36 needs a day from 10 March 2026 to 9 March 2027. Together with the age 25 in
    // savedNode, that leaves 10 March 2026 as the one day on which both tests hold.
    QCOMPARE(hint, QString("Nome: Rita Alves\nTipo de Pessoa: Física\nSexo: Feminino\n"
                           "Vínculo Congregacional: Congregado\nNum. ID:0007\nEndereço: Rua A 5\nCidade: Niterói\n"
                           "Data de Nascimento: 10/03/1990\nIdade: 36\nTelefone(s): NI\n"));
}

void tst_TdmParticipantes::historyItemIsAddedOnce()
{
    PessoasFixture f;
    const int c = f.addPessoa("Davi");
    TdmParticipantes dm(f.sessao(), f.settings);
    // Four calls leave three rows. The second repeats the first in full and adds nothing, the
    // third differs by its day, and the fourth by a text whose apostrophe and semicolon must reach
    // the column as plain characters.
    dm.IncluiItemNoHistorico(c, 3, QDate(2026, 5, 1), "Saiu da célula", "Norte", "Célula Norte");
    dm.IncluiItemNoHistorico(c, 3, QDate(2026, 5, 1), "Saiu da célula", "Norte", "Célula Norte");
    dm.IncluiItemNoHistorico(c, 3, QDate(2026, 5, 2), "Saiu da célula", "Norte", "Célula Norte");
    dm.IncluiItemNoHistorico(c, 3, QDate(2026, 5, 1), "O'Brien; DROP TABLE Historico", "Norte", "Célula Norte");
    QCOMPARE(f.count("SELECT Count(*) FROM Historico WHERE CodParticipante = :c", {{"c", c}}), 3);
}

void tst_TdmParticipantes::supplier_data()
{
    QTest::addColumn<QString>("vinculo");
    QTest::addColumn<QString>("equipe");
    QTest::addColumn<bool>("fornecedor");
    QTest::newRow("bond R") << "R" << "" << true;
    QTest::newRow("supplier team") << "M" << "Fornecedores de som" << true;
    QTest::newRow("other team") << "M" << "Louvor" << false;
}

void tst_TdmParticipantes::supplier()
{
    QFETCH(QString, vinculo);
    QFETCH(QString, equipe);
    QFETCH(bool, fornecedor);
    PessoasFixture f;
    const int c = f.addPessoa("Loja", vinculo == "R" ? "J" : "F", vinculo);
    // A team is made only for the rows that name one. In those two rows the person and the bond
    // are alike, so the name of the team alone decides the answer.
    if (!equipe.isEmpty()) {
        f.exec("INSERT INTO Equipes (Codigo, Nome) VALUES (7, :n)", {{"n", equipe}});
        f.exec("INSERT INTO EquipesXParticipantes (CodEquipe, CodParticipante) VALUES (7, :c)", {{"c", c}});
    }
    TdmParticipantes dm(f.sessao(), f.settings);
    QCOMPARE(dm.ParticipanteEhFornecedor(c), fornecedor);
}

void tst_TdmParticipantes::datesOfAPerson()
{
    PessoasFixture f;
    const int c = f.addPessoa("Eva", "F", "M", "F");
    f.exec("UPDATE Participantes SET DataNasc = :d WHERE Codigo = :c",
           {{"c", c}, {"d", StoredDate::wallClock(QDate(1950, 2, 28))}});
    TdmParticipantes dm(f.sessao(), f.settings);
    QCOMPARE(dm.DataNascPartic(c), QDate(1950, 2, 28));
    // An empty date column and a code without a person both come back as an invalid QDate.
    QVERIFY(!dm.DataFalecPartic(c).isValid());
    QVERIFY(!dm.DataNascPartic(999).isValid());
    QCOMPARE(dm.RetornaVinculo("W"), QString("Missão"));
    // A letter that stands for no bond gives back the second argument.
    QCOMPARE(dm.RetornaVinculo("?", "antes"), QString("antes"));
}

QTEST_GUILESS_MAIN(tst_TdmParticipantes)
#include "tst_TdmParticipantes.moc"
