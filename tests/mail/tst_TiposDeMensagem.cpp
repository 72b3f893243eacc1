/*
 * Checks the rules for message types that TdmEmails keeps: which types may be changed or deleted,
 * what is verified before saving, and which message the user gets. init() sets up the system's
 * types and two of the user's and opens the list; a test then makes a type current, starts an edit
 * and saves or deletes it, and compares the messages and the TipoEmail table. The last tests cover
 * what the module gives for sending: an event's performers, music files and place, and the
 * attachments of each recipient.
 */
#include "support/MensagensFixture.h"

#include "core/db/JetDataset.h"
#include "mail/dtmEmails.h"
#include "mainwindow/recordstate/SilentAbort.h"

#include <QTest>

// The message types and their page's rules, on the system's own types and
// two of the user's.
class tst_TiposDeMensagem : public QObject
{
    Q_OBJECT

private:
    // Owns the database and the session that dm is built on, so init() creates it first.
    std::unique_ptr<MensagensFixture> f;
    std::unique_ptr<TdmEmails> dm;
    // Captions of the fields that the callback in init() found empty, in the order in which they
    // were reported.
    QStringList camposVazios;

    // Builds a type from UTF-8 literals with code 0. It says nothing about whose type it is;
    // umTipoNovoESalvoComoDoUsuario() shows that saving settles that.
    TdmEmails::TipoDeMensagem tipo(const char *nome, const char *assunto, const char *corpo)
    {
        return {0, QString::fromUtf8(nome), QString::fromUtf8(assunto), QString::fromUtf8(corpo), QString()};
    }

private slots:
    void init()
    {
        f = std::make_unique<MensagensFixture>();
        // With the row inserted below, the table holds six types: two of the user's and four of
        // the system's. The tests that count rows rely on this 6.
        f->CriaTiposDeMensagem("Aniversariante", "Parabéns", "Olá <NomePes>");
        // A user's type (Sistema 'N') whose name begins like the system's music programme. It
        // shows that protection doesn't follow from the beginning of the name.
        f->exec("INSERT INTO TipoEmail (Nome, Assunto, Corpo, Sistema) VALUES ('Programação Musical de Evento da "
                "Igreja Central', 'Programa', 'Olá <NomePes>', 'N')");
        camposVazios.clear();
        // Stands in for the form's check of required fields. It throws at the first empty field,
        // so a save records one caption and stops; the caption therefore tells which field is
        // looked at first. Values made of blanks count as empty because of trimmed().
        dm = std::make_unique<TdmEmails>(f->sessao(), [this](const QString &caption, const QString &valor,
                                                             const std::function<void()> &) {
            if (valor.trimmed().isEmpty()) {
                camposVazios << caption;
                throw SilentAbort();
            }
        });
        // Opened after the inserts, so that both of the user's types are in the list.
        dm->AbreTipos();
    }

    // A name that merely begins like the music programme still gives 2, while the blank type and
    // the event's resources must match in full: "Em Branco" gives 0 but "Em Branco 2" gives 1, the
    // common type.
    void oTipoVemDoNome_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("tipo");
        QTest::newRow("programação") << "Programação Musical de Evento" << 2;
        QTest::newRow("cópia da programação") << "Programação Musical de Evento da Igreja XXX" << 2;
        QTest::newRow("recursos do evento") << "Recursos Materiais para o Evento" << 3;
        QTest::newRow("recursos da igreja") << "Recursos Materiais da Igreja" << 4;
        QTest::newRow("em branco") << "Em Branco" << 0;
        QTest::newRow("em branco com mais") << "Em Branco 2" << 1;
        QTest::newRow("recursos com mais") << "Recursos Materiais para o Evento de Natal" << 1;
        QTest::newRow("comum") << "Aniversariante" << 1;
    }

    void oTipoVemDoNome()
    {
        QFETCH(QString, nome);
        QFETCH(int, tipo);
        // The enum is compared as int because the column holds numbers. The function is called on
        // the class and works from the name alone.
        QCOMPARE(int(TdmEmails::RetornaTipoEmail(nome)), tipo);
    }

    void osTiposVemPorNome()
    {
        // Sorted by name with system and user types mixed, not in the order of insertion.
        QCOMPARE(dm->NomesDosTipos(),
                 QStringList({"Aniversariante", "Em Branco", "Programação Musical de Evento",
                              "Programação Musical de Evento da Igreja Central", "Recursos Materiais da Igreja",
                              "Recursos Materiais para o Evento"}));
    }

    // An empty `comeco` means that the edit is allowed and no message may appear.
    void osProtegidosRecusamAlteracao_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("altera");
        QTest::addColumn<QString>("comeco");
        QTest::newRow("programação") << "Programação Musical de Evento" << false
                                     << "Este tipo de mensagem é protegido e não pode ser alterado! Caso queira";
        QTest::newRow("recursos do evento") << "Recursos Materiais para o Evento" << false
                                            << "Este tipo de mensagem não pode ser alterado porque foi criado no "
                                               "processo de instalação do sistema! Ele monta a lista dos recursos "
                                               "materiais reservados para o evento escolhido";
        QTest::newRow("recursos da igreja") << "Recursos Materiais da Igreja" << false
                                            << "Este tipo de mensagem não pode ser alterado porque foi criado no "
                                               "processo de instalação do sistema! Ele monta a lista dos recursos "
                                               "materiais de palco e de som da igreja";
        // A type of the system that may be changed, although osDoSistemaNaoSaoExcluidos() shows
        // that it can't be deleted. The two protections are separate.
        QTest::newRow("em branco, do sistema") << "Em Branco" << true << "";
        // Gets the same type number as the protected programme, yet can be edited, since it is the
        // user's.
        QTest::newRow("cópia da programação") << "Programação Musical de Evento da Igreja Central" << true << "";
    }

    void osProtegidosRecusamAlteracao()
    {
        QFETCH(QString, nome);
        QFETCH(bool, altera);
        QFETCH(QString, comeco);
        // Makes the type current; AlteraTipo() takes no name and works on the current one.
        QVERIFY(dm->LocalizaTipo(nome));
        QCOMPARE(dm->AlteraTipo(), altera);
        // The state must agree with the answer: a refused change may not leave an edit open.
        QCOMPARE(dm->EditandoTipo(), altera);
        if (comeco.isEmpty())
            QCOMPARE(f->messages().texts(), QStringList());
        else
            QVERIFY2(f->messages().lastText().startsWith(comeco), qPrintable(f->messages().lastText()));
        // The message of the resource types says what they are, not how to copy the music programme.
        if (!altera && !nome.startsWith(QStringLiteral("Programação")))
            QVERIFY(!f->messages().lastText().contains(QStringLiteral("Programação Musical de Evento")));
    }

    void osDoSistemaNaoSaoExcluidos()
    {
        QVERIFY(dm->LocalizaTipo(QStringLiteral("Em Branco")));
        // Refused at once: the last message is the refusal and not the question that
        // aExclusaoPedeConfirmacao() expects.
        QVERIFY(!dm->ExcluiTipo());
        QCOMPARE(f->messages().lastText(), QStringLiteral("Este tipo de mensagem é protegido e não pode ser excluído!"));
        QCOMPARE(f->count("SELECT Count(*) FROM TipoEmail"), 6);
    }

    void aExclusaoPedeConfirmacao()
    {
        QVERIFY(dm->LocalizaTipo(QStringLiteral("Programação Musical de Evento da Igreja Central")));
        // The answer is set before the call, which shows its question while it runs.
        f->messages().answerDialog(MessageService::mrNo);
        QVERIFY(!dm->ExcluiTipo());
        QCOMPARE(f->messages().lastText(), QStringLiteral("Tem certeza que deseja excluir o tipo de mensagem "
                                                          "\"Programação Musical de Evento da Igreja Central\"?"));
        f->messages().answerDialog(MessageService::mrYes);
        // Works without a new LocalizaTipo(), so the type must still be current after the "no".
        QVERIFY(dm->ExcluiTipo());
        // Two names began with "Programação"; the system's own is the one that must remain.
        QCOMPARE(f->count("SELECT Count(*) FROM TipoEmail WHERE Nome LIKE 'Programação%'"), 1);
        // The open list has to follow the table, not just the table change.
        QVERIFY(!dm->NomesDosTipos().contains(QStringLiteral("Programação Musical de Evento da Igreja Central")));
    }

    // The rows fix the order name, body, subject. In "sem corpo" the subject is empty as well, yet
    // the body is the field reported, so it is checked first.
    void salvarConfereOsCamposEmOrdem_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("assunto");
        QTest::addColumn<QString>("corpo");
        QTest::addColumn<QString>("campo");
        QTest::newRow("tudo vazio") << "" << "" << "" << "Nome do Tipo de Mensagem";
        QTest::newRow("sem corpo") << "Novo" << "" << "  " << "Corpo da Mensagem";
        QTest::newRow("sem assunto") << "Novo" << " " << "Texto" << "Assunto";
    }

    void salvarConfereOsCamposEmOrdem()
    {
        QFETCH(QString, nome);
        QFETCH(QString, assunto);
        QFETCH(QString, corpo);
        QFETCH(QString, campo);
        QVERIFY(dm->NovoTipo());
        // The exception thrown by the callback has to reach the caller and not be swallowed by
        // SalvaTipo().
        QVERIFY_THROWS_EXCEPTION(SilentAbort, dm->SalvaTipo({0, nome, assunto, corpo, QString()}, {}));
        QCOMPARE(camposVazios, QStringList{campo});
        // The edit stays open after the failed save, so the user can fill in the field and try
        // again; nothing has been written yet.
        QVERIFY(dm->EditandoTipo());
        QCOMPARE(f->count("SELECT Count(*) FROM TipoEmail"), 6);
    }

    void umNomeRepetidoNaoESalvo()
    {
        QVERIFY(dm->NovoTipo());
        bool focou = false;
        // Differs from the existing "Aniversariante" just in its first letter, so capitals don't
        // make a name new. The first of the three functions is the one that must run, to bring the
        // user back to the name.
        QVERIFY(!dm->SalvaTipo(tipo("aniversariante", "Oi", "Olá"), {[&focou] { focou = true; }, {}, {}}));
        QVERIFY(focou);
        QVERIFY(f->messages().lastText().startsWith(QStringLiteral(
            "O campo \"Nome do tipo de mensagem\" já possui o valor \"aniversariante\" em outro registro e não pode se "
            "repetir!")));
        QCOMPARE(f->count("SELECT Count(*) FROM TipoEmail"), 6);
    }

    void umTipoNovoESalvoComoDoUsuario()
    {
        QVERIFY(dm->NovoTipo());
        QVERIFY(dm->SalvaTipo(tipo("Aniversário", "Feliz aniversário, <NomeEmailPes>!", "Hoje, <DataAnivPes>..."), {}));
        QVERIFY(!dm->EditandoTipo());
        // The saved type becomes the current one, which the AlteraTipo() further down relies on.
        QCOMPARE(dm->TipoAtual().nome, QStringLiteral("Aniversário"));
        // Joins the owner flag and the subject in one value: 'N' marks it as the user's. The
        // variable in the subject is stored by name and not resolved.
        QCOMPARE(f->db().Scalar("SELECT Sistema & '|' & Assunto FROM TipoEmail WHERE Nome = 'Aniversário'").toString(),
                 QStringLiteral("N|Feliz aniversário, <NomeEmailPes>!"));
        // Its own name is no repetition when it is changed.
        QVERIFY(dm->AlteraTipo());
        QVERIFY(dm->SalvaTipo(tipo("Aniversário", "Parabéns!", "Hoje"), {}));
        // The fixture's own type has the subject "Parabéns" without the exclamation mark, so the
        // one row counted is the one just changed.
        QCOMPARE(f->count("SELECT Count(*) FROM TipoEmail WHERE Assunto = 'Parabéns!'"), 1);
    }

    void umTipoMudadoPorOutroUsuarioEAvisado()
    {
        QVERIFY(dm->LocalizaTipo(QStringLiteral("Aniversariante")));
        QVERIFY(dm->AlteraTipo());
        // Changes the row directly in the database while the edit is open, as another user would.
        f->exec("UPDATE TipoEmail SET Assunto = 'Outro' WHERE Nome = 'Aniversariante'");
        QVERIFY(!dm->SalvaTipo(tipo("Aniversariante", "Meu", "Corpo"), {}));
        QCOMPARE(f->messages().lastText(), QStringLiteral("Tipo de mensagem alterado ou excluído por outro usuário!"));
        // The other user's subject must survive; the refused save may not overwrite it.
        QCOMPARE(f->db().Scalar("SELECT Assunto FROM TipoEmail WHERE Nome = 'Aniversariante'").toString(),
                 QStringLiteral("Outro"));
    }

    void semPermissaoNaoHaTipoNovo()
    {
        // Takes away all permissions before the call. The refusal has to name the missing one and
        // leave no edit open.
        f->principal->permissoes->SetTodas(false);
        QVERIFY(!dm->NovoTipo());
        QVERIFY(f->messages().lastText().contains(QStringLiteral("Comunicação - Criar novos tipos de mensagem")));
        QVERIFY(!dm->EditandoTipo());
    }

    // Each performer once, whichever way he takes part.
    void osParticipantesDoEventoVemDasTresOrigens()
    {
        // Adds one person through a function in the event and, below, another through a team; the
        // man comes from the fixture's own rows.
        f->exec("INSERT INTO ParticipantesXFuncoesNoEvento (CodEvento, CodParticipante, CodFuncao) VALUES (10, 2, 1)");
        f->exec("INSERT INTO EquipesXParticipantes (CodEquipe, CodParticipante) VALUES (1, 4)");
        // Street and number are stored apart and expected as one text, "Rua B 5". The woman has no
        // address and must give an empty text, without a stray blank.
        f->exec("UPDATE Participantes SET EnderecoCompleto = 'Rua B', Numero = '5' WHERE Codigo = 4");
        const JetRecordset rs = dm->ParticipantesLocaisDoEvento(10);
        QStringList nomes;
        for (int r = 0; r < rs.RecordCount(); ++r)
            nomes << rs.text(r, rs.columnIndex(QStringLiteral("NomeParticipante"))) + u'|'
                         + rs.text(r, rs.columnIndex(QStringLiteral("EnderecoCompleto")));
        QCOMPARE(nomes, QStringList({"João da Silva|Rua das Flores 10 ap. 3",
                                     "Maria Souza|", "Pedro Silva|Rua B 5"}));
    }

    void osArquivosDaPessoaEDaEquipe()
    {
        // Two files, tied below to one song each. File 1 goes to user 1 as 'P' and file 2 to user
        // 1 as 'E', so the same code means a person or a team depending on TipoUsuario.
        f->exec("INSERT INTO ArquivosMusicais (Codigo, CaminhoArquivo, TipoArquivo) VALUES (1, '/m/castelo.pdf', 'P')");
        f->exec("INSERT INTO ArquivosMusicais (Codigo, CaminhoArquivo, TipoArquivo) VALUES (2, '/m/grande.pdf', 'P')");
        f->exec("INSERT INTO MusicasXArquivos (CodMusica, CodArquivo) VALUES (1, 1)");
        f->exec("INSERT INTO MusicasXArquivos (CodMusica, CodArquivo) VALUES (2, 2)");
        f->exec("INSERT INTO ArquivosXUsuarios (CodArquivo, CodUsuario, TipoUsuario) VALUES (1, 1, 'P')");
        f->exec("INSERT INTO ArquivosXUsuarios (CodArquivo, CodUsuario, TipoUsuario) VALUES (2, 1, 'E')");
        const JetRecordset daPessoa = dm->ArquivosDaMusicaEDoParticipante(10, 1);
        // File 2 has no link of its own to the person, so the second row has to reach him through
        // the team.
        QCOMPARE(daPessoa.RecordCount(), 2);
        // The same person gets nothing for another event, so the event limits the files too.
        QCOMPARE(dm->ArquivosDaMusicaEDoParticipante(11, 1).RecordCount(), 0);
        const JetRecordset daEquipe = dm->ArquivosDaMusicaEDaEquipe(1);
        QCOMPARE(daEquipe.RecordCount(), 1);
        // Column 1 holds the path. The team gets just its own file, not the one given to the
        // person.
        QCOMPARE(daEquipe.text(0, 1), QStringLiteral("/m/grande.pdf"));
    }

    void oLocalDoEvento()
    {
        // Externo decides what CodLocal refers to: with 'N' code 1 is found among the resources,
        // with 'S' code 3 among the registered people and churches.
        f->exec("UPDATE Eventos SET Externo = 'N', CodLocal = 1 WHERE Codigo = 10");
        f->exec("UPDATE Eventos SET Externo = 'S', CodLocal = 3 WHERE Codigo = 11");
        QCOMPARE(dm->LocalDoEvento(10), QStringLiteral("Shure SM58"));
        QCOMPARE(dm->LocalDoEvento(11), QStringLiteral("Igreja Irmã do Centro"));
        // An event for which no place is found gives an empty text and no error.
        QCOMPARE(dm->LocalDoEvento(12), QString());
    }

    void osAnexosPorDestinatario()
    {
        // A reference to the module's own list, so what is added here is what the module holds.
        ArquivosDoParticipante &anexos = dm->cdsArquivosDoParticipante();
        anexos.Inclui({1, "/m/a.pdf", 1, "João", "joao@exemplo.org"});
        anexos.Inclui({-9999, "/tmp/o'brien.txt", 1, "João", "joao@exemplo.org"});
        anexos.Inclui({1, "/m/a.pdf", 2, "Maria", "maria@exemplo.org"});
        // Attachments belong to a recipient by name and e-mail together. The same path for the
        // second recipient is a separate entry and isn't counted here.
        QCOMPARE(anexos.DoDestinatario("João", "joao@exemplo.org").size(), 2);
        QVERIFY(anexos.JaTem("João", "joao@exemplo.org", "/tmp/o'brien.txt"));
        // A name with a quote in it is matched as it stands.
        QCOMPARE(anexos.Remove([](const ArquivosDoParticipante::Anexo &a) {
                     return a.caminhoArquivo == u"/tmp/o'brien.txt";
                 }),
                 1);
        QCOMPARE(anexos.Quantidade(), 2);
    }
};

// Runs the tests with a QCoreApplication and no window system.
QTEST_GUILESS_MAIN(tst_TiposDeMensagem)
#include "tst_TiposDeMensagem.moc"
