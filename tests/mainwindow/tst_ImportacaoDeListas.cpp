/*
 * Runs text file imports into reference tables, first through ImportacaoDeListas alone and then
 * through its two windows. Inicia reads the file that a Definicao names and returns the entries
 * the table does not have yet; Insere writes the chosen ones, all or none. Each test builds its
 * own Fixture with a temporary folder, database and session, writes the file there and compares
 * the table and the messages afterwards. Answers to dialogs must be queued before the call that
 * asks. The time and duration correction is tested by itself.
 */
#include "ReferenceTables.h"
#include "support/PrimeiraColuna.h"

#include "core/db/JetConnection.h"
#include "core/security/TPermissoesFixas.h"
#include "core/security/TSessao.h"
#include "core/services/ScriptedMessageService.h"
#include "mainwindow/imports/ImportacaoDeListas.h"
#include "mainwindow/imports/HorarioCorrigido.h"
#include "mainwindow/imports/formImportaRegistros.h"
#include "mainwindow/imports/formImportaTiposEvento.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Def = ImportacaoDeListas::Definicao;

// The result refers into the list that Definicoes() returns, so it is good only as long as that
// list. An unknown table ends the whole test program, since qFatal does not return.
const Def &definicao(const QString &table)
{
    for (const Def &d : ImportacaoDeListas::Definicoes())
        if (d.tabela == table)
            return d;
    qFatal("no list");
}

// Member order matters here: members are destroyed from the last to the first, so the import goes
// before the session, the session before the database, and the folder last, once the database in
// it is gone. The session owns the permission set; permissoes is a plain pointer kept to change
// the rights later, and it is valid only while sessao lives.
struct Fixture
{
    Fixture()
    {
        JetConnection::CreateDatabase(dir.filePath("Quorvelle.mdb"));
        db.Open(dir.filePath("Quorvelle.mdb"));
        ReferenceTables::Create(db, {"TiposItemLiturgia", "Funcoes", "TiposRecursoTecnico", "Temas", "PalavrasChave",
                                     "TiposEvento"});
        auto set = std::make_unique<TPermissoesFixas>(messages, QSet<QString>{}, true);
        permissoes = set.get();
        sessao = std::make_unique<TSessao>(db, messages, TSessao::UsuarioLogado{1, "admin", "Maria"}, std::move(set));
        importacao = std::make_unique<ImportacaoDeListas>(*sessao, messages, pasta());
    }

    QString pasta() const { return dir.path() + '/'; }
    // Writes the bytes unchanged, so a test decides between \r\n and \n itself. An existing file
    // of that name is replaced, and the file is closed on return, before Inicia reads it.
    void arquivo(const QString &name, const QByteArray &text) const
    {
        QFile file(pasta() + name);
        file.open(QIODevice::WriteOnly);
        file.write(text);
    }
    QStringList coluna(const QString &sql) { return PrimeiraColuna(db, sql); }

    QTemporaryDir dir;
    ScriptedMessageService messages;
    JetConnection db;
    TPermissoesFixas *permissoes = nullptr;
    std::unique_ptr<TSessao> sessao;
    std::unique_ptr<ImportacaoDeListas> importacao;
};

QStringList nomes(const QList<ImportacaoDeListas::Candidato> &candidates)
{
    QStringList names;
    for (const auto &c : candidates)
        names << c.nome;
    return names;
}

} // namespace

class tst_ImportacaoDeListas : public QObject
{
    Q_OBJECT

private slots:
    void listaSimples();
    void tudoJaExiste();
    void linhaRuimNaoInsereNada();
    void falhaDoBancoDesfazTudo();
    void tiposDeEventoEmColunas();
    void arquivoProcuradoEmOutraPasta();
    void janelaInsereSelecionados();
    void listasDistribuidas_data();
    void listasDistribuidas();
    void horarioCorrigido_data();
    void horarioCorrigido();
    void janelaDeTiposDeEvento();
};

void tst_ImportacaoDeListas::listaSimples()
{
    Fixture f;
    f.db.Execute("INSERT INTO Temas (Tema) VALUES ('Louvor')");
    // Spaces and case are ignored when entries are compared, so " louvor " counts as the existing
    // Louvor. The second Adoração and the blank line are dropped. A new name keeps its leading
    // spaces, as "  Missões" shows, and the apostrophe in O'Brien must survive the insert.
    f.arquivo("TabelaTemas.txt", " louvor \r\nAdoração\r\n  Missões\r\nAdoração\r\n\r\nO'Brien\r\n");
    const auto candidates = f.importacao->Inicia(definicao("Temas"));
    QCOMPARE(nomes(candidates), QStringList({"Adoração", "  Missões", "O'Brien"}));
    QVERIFY(f.importacao->Insere(definicao("Temas"), candidates));
    QCOMPARE(f.coluna("SELECT Tema FROM Temas ORDER BY Tema"), QStringList({"  Missões", "Adoração", "Louvor", "O'Brien"}));
}

void tst_ImportacaoDeListas::tudoJaExiste()
{
    Fixture f;
    f.db.Execute("INSERT INTO TiposItemLiturgia (Nome) VALUES ('Prelúdio'), ('Oração')");
    // The match must ignore case for accented letters too: PRELÚDIO is Prelúdio. With nothing new,
    // Inicia returns an empty list and says so itself.
    f.arquivo("TabelaItensLiturgia.txt", "PRELÚDIO\n oração\n");
    QVERIFY(f.importacao->Inicia(definicao("TiposItemLiturgia")).isEmpty());
    QCOMPARE(f.messages.texts(), QStringList{"Não existe nenhum item novo a ser inserido!"});
}

// The chosen entries go in together: a bad line among them inserts none.
void tst_ImportacaoDeListas::linhaRuimNaoInsereNada()
{
    Fixture f;
    // The first two characters are the function type and the rest is the name: " 1Regente" is
    // stored as type 1, "12Tecladista" as type 12. "xx" is no type, yet Inicia still lists the
    // entry; the refusal comes in Insere, with the line number in the file. An empty choice is
    // refused as well.
    f.arquivo("TabelaFuncoes.txt", " 1Regente\nxxBaixista\n12Tecladista\n");
    const Def &d = definicao("Funcoes");
    const auto candidates = f.importacao->Inicia(d);
    QCOMPARE(nomes(candidates), QStringList({"Regente", "Baixista", "Tecladista"}));
    QVERIFY(!f.importacao->Insere(d, candidates));
    QVERIFY(f.messages.lastText().startsWith(QStringLiteral("A linha 2 do arquivo (\"xxBaixista\") não tem um tipo de função")));
    QVERIFY(f.coluna("SELECT Nome FROM Funcoes").isEmpty());
    QVERIFY(f.importacao->Insere(d, {candidates.at(0), candidates.at(2)}));
    QCOMPARE(f.coluna("SELECT TipoFuncao & '-' & Nome FROM Funcoes ORDER BY Nome"),
             QStringList({"1-Regente", "12-Tecladista"}));
    QVERIFY(!f.importacao->Insere(d, {}));
    QCOMPARE(f.messages.lastText(), QStringLiteral("Marque a(s) função(ões) desejada(s) antes de inserir!"));
}

void tst_ImportacaoDeListas::falhaDoBancoDesfazTudo()
{
    Fixture f;
    // Cadeira goes in before the trigger stops Mesa. ABORT undoes just the failing statement, so
    // only a rollback of the whole import can leave the table empty.
    f.db.ExecuteSqlite("CREATE TRIGGER Falha BEFORE INSERT ON TiposRecursoTecnico WHEN NEW.Nome = 'Mesa' "
                       "BEGIN SELECT RAISE(ABORT, 'falha'); END");
    f.arquivo("TabelaTiposRecMaterial.txt", "1SCadeira\n2NMesa\n3XSom\n");
    const Def &d = definicao("TiposRecursoTecnico");
    auto candidates = f.importacao->Inicia(d);
    QCOMPARE(candidates.size(), 3);
    QVERIFY(!candidates.at(2).erro.isEmpty()); // "X" is neither "S" nor "N"
    // The entry with the bad "X" has to go first, or Insere could refuse the list for that line
    // and never reach the trigger.
    candidates.removeLast();
    QVERIFY(!f.importacao->Insere(d, candidates));
    QVERIFY(f.messages.lastText().endsWith(QStringLiteral("Nenhum item foi inserido.")));
    QVERIFY(f.coluna("SELECT Nome FROM TiposRecursoTecnico").isEmpty());
    QVERIFY(!f.db.InTransaction());
}

void tst_ImportacaoDeListas::tiposDeEventoEmColunas()
{
    Fixture f;
    // The columns are fixed: one character for weekly, one for the day, five for the time, six for
    // the duration, then the name. "S108:00001:30" reads as S, 1, 08:00 and 001:30. A blank day is
    // stored as null. Errado has day 9 and 25:00, so it carries an error.
    f.arquivo("TabelaTiposEvento.txt", "S108:00001:30Culto de domingo\nN 19:30002:00Casamento\nS925:00001:00Errado\n");
    const Def &d = definicao("TiposEvento");
    const auto candidates = f.importacao->Inicia(d);
    QCOMPARE(nomes(candidates), QStringList({"Culto de domingo", "Casamento", "Errado"}));
    QVERIFY(!candidates.at(2).erro.isEmpty());
    QVERIFY(f.importacao->Insere(d, candidates.mid(0, 2)));
    const JetRecordset rows = f.db.Query("SELECT Nome, Semanal, DiaDaSemana, HorarioPadrao, DuracaoPadrao FROM TiposEvento "
                                         "ORDER BY Nome DESC");
    QCOMPARE(rows.value(0, 0).toString(), QStringLiteral("Culto de domingo"));
    QCOMPARE(rows.value(0, 1).toString(), QStringLiteral("S"));
    QCOMPARE(rows.value(0, 2).toString(), QStringLiteral("1"));
    QCOMPARE(rows.value(0, 3).toDateTime().time(), QTime(8, 0));
    QCOMPARE(rows.value(0, 4).toString(), QStringLiteral("001:30"));
    QVERIFY(rows.value(1, 2).isNull());
}

void tst_ImportacaoDeListas::arquivoProcuradoEmOutraPasta()
{
    Fixture f;
    // The file does not exist yet, so Inicia asks whether to look elsewhere. The answer No ends in
    // an empty list; later, Yes followed by a file name reads that file instead.
    f.messages.answerDialog(MessageService::mrNo);
    QVERIFY(f.importacao->Inicia(definicao("PalavrasChave")).isEmpty());
    QVERIFY(f.messages.lastText().startsWith(QStringLiteral("O arquivo \"TabelaPalavrasChave.txt\" não foi encontrado")));
    QVERIFY(f.messages.lastText().contains(QStringLiteral("deverá conter uma palavra-chave e")));
    f.arquivo("minhas.txt", "Graça\n");
    f.messages.answerDialog(MessageService::mrYes);
    f.messages.answerFile(f.pasta() + "minhas.txt");
    QCOMPARE(nomes(f.importacao->Inicia(definicao("PalavrasChave"))), QStringList{"Graça"});
    // Without the right, the refusal must be the one entry recorded: no question about the file
    // may follow. The messages are cleared first so that the count starts from zero.
    f.permissoes->SetTodas(false);
    f.messages.clear();
    QVERIFY(f.importacao->Inicia(definicao("PalavrasChave")).isEmpty());
    QCOMPARE(f.messages.entries().size(), 1); // only the refusal
}

void tst_ImportacaoDeListas::janelaInsereSelecionados()
{
    Fixture f;
    f.arquivo("TabelaTemas.txt", "Fé\nEsperança\nAmor\n");
    const Def &d = definicao("Temas");
    TfrmImportaRegistros form(*f.importacao, d, f.importacao->Inicia(d), f.messages);
    form.Seleciona(1);
    form.Inserir();
    QCOMPARE(f.coluna("SELECT Tema FROM Temas"), QStringList{"Esperança"});
    QVERIFY(f.messages.texts().isEmpty());
    // Esperança has left the window's list after its insert, so choosing all now takes the
    // remaining two. The final count of 3 would be higher if it went in again. Emptying the list
    // is what shows the message and accepts the dialog.
    form.SelecionaTodos();
    form.Inserir();
    QCOMPARE(f.messages.lastText(), QStringLiteral("Não existe mais nenhum item a ser inserido!"));
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(f.coluna("SELECT Count(*) FROM Temas"), QStringList{"3"});
}


// The lists shipped in the program folder: every line is in its layout, every
// entry goes in, and a second import finds nothing new.
void tst_ImportacaoDeListas::listasDistribuidas_data()
{
    QTest::addColumn<int>("indice");
    for (int i = 0; i < ImportacaoDeListas::Definicoes().size(); ++i)
        QTest::newRow(qPrintable(ImportacaoDeListas::Definicoes().at(i).arquivo)) << i;
}

void tst_ImportacaoDeListas::listasDistribuidas()
{
    QFETCH(int, indice);
    Fixture f;
    const Def &d = ImportacaoDeListas::Definicoes().at(indice);
    // QUORVELLE_SOURCE_DIR must name the source folder, or the copy fails. Working on a copy keeps
    // the import inside the test's own folder.
    QVERIFY(QFile::copy(qEnvironmentVariable("QUORVELLE_SOURCE_DIR") + "/programfolder/" + d.arquivo, f.pasta() + d.arquivo));
    const auto candidates = f.importacao->Inicia(d);
    QVERIFY(candidates.size() >= 10);
    for (const auto &c : candidates)
        QVERIFY2(c.erro.isEmpty(), qPrintable(c.erro));
    QVERIFY(f.importacao->Insere(d, candidates));
    QCOMPARE(f.db.Scalar("SELECT Count(*) FROM " + d.tabela).toInt(), int(candidates.size()));
    QVERIFY(f.importacao->Inicia(d).isEmpty());
    QCOMPARE(f.messages.lastText(), d.nadaNovo);
}


// The time and duration boxes are set right as they are typed.
void tst_ImportacaoDeListas::horarioCorrigido_data()
{
    QTest::addColumn<bool>("duracao");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("corrigido");
    // An underscore is a place not yet typed. Blanks become zeros once something is typed, while a
    // box left wholly empty stays empty.
    QTest::newRow("hora começada") << false << "1_:__" << "10:00";
    // Too large a value is cut, not carried over: 29 hours become 23, and 75 minutes become 55
    // because just the tens digit is lowered.
    QTest::newRow("minutos e hora demais") << false << "29:75" << "23:55";
    QTest::newRow("dezena da hora demais") << false << "39:00" << "23:00";
    QTest::newRow("hora certa") << false << "08:30" << "08:30";
    QTest::newRow("hora vazia") << false << "__:__" << "__:__";
    QTest::newRow("duração começada") << true << "__2:__" << "002:00";
    QTest::newRow("minutos da duração demais") << true << "012:70" << "012:50";
    // The fourth place belongs to the colon, so the 2 there is lost: 001, then the colon, then
    // "_3" as 03.
    QTest::newRow("separador da duração") << true << "0012_3" << "001:03";
    QTest::newRow("duração vazia") << true << "___:__" << "___:__";
}

void tst_ImportacaoDeListas::horarioCorrigido()
{
    QFETCH(bool, duracao);
    QFETCH(QString, digitado);
    QFETCH(QString, corrigido);
    QCOMPARE(duracao ? HorarioCorrigido::DuracaoCorrigida(digitado) : HorarioCorrigido::HoraCorrigida(digitado), corrigido);
}

// One event type at a time: its columns from the file in the editors, what
// the user changes there goes in, a wrong time or day of the file is set
// right in the editors.
void tst_ImportacaoDeListas::janelaDeTiposDeEvento()
{
    Fixture f;
    f.arquivo("TabelaTiposEvento.txt", "S108:00001:30Culto de domingo\nN 19:30002:00Casamento\nS925:00001:00Errado\n");
    const Def &d = definicao("TiposEvento");
    TfrmImportaTiposEvento form(*f.importacao, d, f.importacao->Inicia(d), f.messages);
    // The editors are found by object name, so renaming one in the window makes findChild return
    // null here.
    auto *horario = form.findChild<QLineEdit *>("mskedtHorarioPadrao");
    auto *duracao = form.findChild<QLineEdit *>("mskedtDuracaoPadrao");
    auto *semanal = form.findChild<QCheckBox *>("chkSemanal");
    auto *dia = form.findChild<QComboBox *>("dblcDiaSemana");
    form.Inserir();
    QCOMPARE(f.messages.lastText(), QStringLiteral("Marque o tipo de evento desejado antes de inserir!"));

    form.Seleciona(2);
    QCOMPARE(horario->displayText(), QStringLiteral("__:__"));  // 25:00 is no time
    QCOMPARE(dia->currentText(), QString());                    // nor 9 a day
    horario->setFocus();
    horario->setCursorPosition(0);
    // Four digits are enough, as the editor steps over the colon. The checks use displayText
    // because it shows the blanks and the separator.
    QTest::keyClicks(horario, "1945");
    QCOMPARE(horario->displayText(), QStringLiteral("19:45"));
    form.Inserir();
    form.Seleciona(0);
    QCOMPARE(horario->displayText(), QStringLiteral("08:00"));
    QCOMPARE(duracao->displayText(), QStringLiteral("001:30"));
    QVERIFY(semanal->isChecked());
    QCOMPARE(dia->currentText(), QStringLiteral("Domingo"));
    semanal->setChecked(false);
    dia->setCurrentIndex(dia->findData("4"));
    form.Inserir();
    // The editors win over the file: Culto de domingo lost its weekly mark and moved to day 4,
    // while Errado kept its S but got no day. Casamento is still waiting.
    QCOMPARE(f.coluna("SELECT Nome & '|' & Semanal & '|' & Nz(DiaDaSemana, '-') & '|' & DuracaoPadrao FROM TiposEvento "
                      "ORDER BY Nome"),
             QStringList({"Culto de domingo|N|4|001:30", "Errado|S|-|001:00"}));
    const JetRecordset horarios = f.db.Query("SELECT HorarioPadrao FROM TiposEvento ORDER BY Nome");
    QCOMPARE(horarios.value(0, 0).toDateTime().time(), QTime(8, 0));
    QCOMPARE(horarios.value(1, 0).toDateTime().time(), QTime(19, 45));
    QVERIFY(f.messages.texts().size() == 1);
    // Nothing was selected since the last insert, so the window must have moved on to the
    // remaining entry by itself.
    form.Inserir();  // the last one, as the file has it
    QCOMPARE(f.messages.lastText(), QStringLiteral("Não existe mais nenhum item a ser inserido!"));
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(f.coluna("SELECT Semanal & Nz(DiaDaSemana, '-') FROM TiposEvento WHERE Nome = 'Casamento'"), QStringList{"N-"});
}

QTEST_MAIN(tst_ImportacaoDeListas)
#include "tst_ImportacaoDeListas.moc"
