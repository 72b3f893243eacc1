/*
 * Drives the composer window through its public commands and compares its fields, its recipient
 * list and the database afterwards. No dialog runs its own loop: the window passes each one to an
 * executor set by the test, which takes the next function from a queue, lets it fill the dialog in
 * and returns its result. Message boxes are answered the same way through the fixture's message
 * service. Answers of both kinds must therefore be queued before the command that asks for them.
 * Sending is the exception to this direct style, as its outcome arrives later through the event
 * loop and is polled for.
 */
#include "support/MensagensFixture.h"
#include "support/ServidorSmtp.h"

#include "core/frames/formIncluiFilho.h"
#include "core/db/JetRecordset.h"
#include "mail/VariaveisDoGerenciador.h"
#include "mail/dtmEmails.h"
#include "mail/formAutenticaEmail.h"
#include "mail/formConfigEmailProgramacaoMusical.h"
#include "mail/formDestinatario.h"
#include "mail/formEscolheEquipeEMail.h"
#include "mail/formEscolhePeriodoEMail.h"
#include "mail/formEscolheTipoMensagem.h"
#include "mail/formValor.h"
#include "mainwindow/recordstate/SilentAbort.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

// The composer window offscreen: its dialogs are answered in place, in the
// order they open, and each answer says which dialog it expected.
class tst_GerenciadorDeEmails : public QObject
{
    Q_OBJECT

private:
    // Destruction runs from the bottom up, so the window goes before the data module and the
    // fixture it refers to.
    std::unique_ptr<MensagensFixture> f;
    std::unique_ptr<TdmEmails> dm;
    std::unique_ptr<TfrmConfigEmailProgramacaoMusical> janela;
    // Answers waiting for dialogs, used from the front. Each returns a dialog result, or -1 when
    // it was handed a dialog of another class or could not complete it.
    QList<std::function<int(QDialog &)>> respostas;
    // Class names of the dialogs in the order they were opened, including those that were
    // rejected. Tests compare it to prove what was asked and what was not.
    QStringList abertos;

    // Answers the message type dialog. The state of its OK button decides the result, so a choice
    // the dialog does not accept yields -1 and not a false success.
    static std::function<int(QDialog &)> tipo(const QString &nome)
    {
        return [nome](QDialog &d) {
            auto *dialogo = qobject_cast<TfrmEscolheTipoMensagem *>(&d);
            if (!dialogo)
                return -1;
            dialogo->dblcTipoMsg()->setCurrentText(nome);
            return dialogo->btnOK()->isEnabled() ? int(QDialog::Accepted) : -1;
        };
    }
    // Answers the selection dialog, used for people and for events alike. Confirma() is called by
    // hand because nobody presses the button, and the returned code takes the place of the one
    // exec() would give. A name that is not listed gives index -1, which clears the selection.
    static std::function<int(QDialog &)> escolhe(const QString &nome)
    {
        return [nome](QDialog &d) {
            auto *dialogo = qobject_cast<TfrmIncluiFilho *>(&d);
            if (!dialogo)
                return -1;
            dialogo->dblcEntidadeFilha()->setCurrentIndex(dialogo->dblcEntidadeFilha()->findText(nome));
            dialogo->Confirma();
            return int(QDialog::Accepted);
        };
    }
    // Answers the dialog for a recipient typed by hand, and like tipo() it accepts only if the
    // dialog has enabled its OK button. Several addresses may be given at once, separated by
    // semicolons.
    static std::function<int(QDialog &)> digitado(const QString &nome, const QString &email)
    {
        return [nome, email](QDialog &d) {
            auto *dialogo = qobject_cast<TfrmDestinatario *>(&d);
            if (!dialogo)
                return -1;
            dialogo->edtNome()->setText(nome);
            dialogo->edtEmail()->setText(email);
            return dialogo->btnOK()->isEnabled() ? int(QDialog::Accepted) : -1;
        };
    }

    // Queues the answer and opens the dialog in one go. Answers leave the queue from the front, so
    // this works only while no earlier answer is still waiting.
    void digita(const QString &nome, const QString &email)
    {
        respostas << digitado(nome, email);
        janela->AdicionaOutros();
    }

    // Column 0 of the list holds the name and column 1 the address. A person with two addresses
    // appears twice.
    QStringList nomesNaLista() const
    {
        QStringList nomes;
        for (int i = 0; i < janela->lstvwParticipantes()->topLevelItemCount(); ++i)
            nomes << janela->lstvwParticipantes()->topLevelItem(i)->text(0);
        return nomes;
    }

private slots:
    void init()
    {
        f = std::make_unique<MensagensFixture>();
        f->CriaTiposDeMensagem("Aniversário", "Parabéns, <NomeEmailPes>!", "Olá, <NomePes>! <DataAnivPes>");
        // The second type uses variables that need an amount, a team, a period and an event, so
        // choosing it makes the window ask for them.
        f->exec("INSERT INTO TipoEmail (Nome, Assunto, Corpo, Sistema) VALUES ('Escala', 'Escala de <NomeDaEquipe>', "
                "'<ValorMoedaExtMin>\n<EscalaDeEquipe>\n<NomeDoEvento>', 'N')");
        // Check for a required field. A value that is blank after trimming calls mostra() and then
        // throws, which leaves the save before anything is stored. SilentAbort does not reach the
        // test: the window's save command simply returns.
        dm = std::make_unique<TdmEmails>(f->sessao(), [](const QString &, const QString &valor,
                                                         const std::function<void()> &mostra) {
            if (!valor.trimmed().isEmpty())
                return;
            mostra();
            throw SilentAbort();
        });
        respostas.clear();
        abertos.clear();
        janela = std::make_unique<TfrmConfigEmailProgramacaoMusical>(TfrmConfigEmailProgramacaoMusical::Contexto{
            f->sessao(), *dm, f->settings, f->relogio, QStringLiteral("QUORVELLE 3.13.02"), {}, nullptr});
        // Stands in for exec(). With no answer queued the dialog counts as cancelled, which some
        // tests use on purpose. An answer of -1 is logged and turned into a rejection, so a wrong
        // order of dialogs shows up in the log as well as in the checks that follow.
        janela->SetExecutor([this](QDialog &d) {
            abertos << QString::fromLatin1(d.metaObject()->className());
            if (respostas.isEmpty())
                return int(QDialog::Rejected);
            const int resposta = respostas.takeFirst()(d);
            if (resposta < 0)
                qWarning("resposta para outro diálogo: %s", d.metaObject()->className());
            return resposta < 0 ? int(QDialog::Rejected) : resposta;
        });
    }

    void aVariavelEntraNoCursorSemTocarAAreaDeTransferencia()
    {
        // The text is put on the clipboard first so that the end of the test can tell whether
        // inserting a variable went through it.
        QApplication::clipboard()->setText(QStringLiteral("o que o usuário copiou"));
        janela->NovoTipoDeMensagem();
        QCOMPARE(janela->pcEmails()->currentIndex(), 1);
        // While a type is being edited the message tab is locked. Saving or cancelling unlocks it.
        QVERIFY(!janela->pcEmails()->isTabEnabled(0));
        janela->dbmmCorpoMensagem()->setPlainText(QStringLiteral("Olá, !"));
        QTextCursor cursor = janela->dbmmCorpoMensagem()->textCursor();
        // Position 5 in "Olá, !" lies between the space and the exclamation mark, so the variable
        // must land there and not at the end. textCursor() returns a copy, which is why it has to
        // be set back.
        cursor.setPosition(5);
        janela->dbmmCorpoMensagem()->setTextCursor(cursor);
        janela->cbVariaveis()->setCurrentText(QStringLiteral("<NomePes>"));
        janela->IncluiVariavelNoCorpo();
        janela->dbedtAssuntoTipoMsg()->setText(QStringLiteral("Para "));
        janela->IncluiVariavelNoAssunto();
        QCOMPARE(janela->dbmmCorpoMensagem()->toPlainText(), QStringLiteral("Olá, <NomePes>!"));
        QCOMPARE(janela->dbedtAssuntoTipoMsg()->text(), QStringLiteral("Para <NomePes>"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("o que o usuário copiou"));
        janela->dbedtNomeTipoMsg()->setText(QStringLiteral("Convite"));
        janela->SalvaTipoDeMensagem();
        QVERIFY(janela->pcEmails()->isTabEnabled(0));
        // The saved type is also the one selected on the message tab.
        QCOMPARE(janela->dbcbNomeTipoMsg()->currentText(), QStringLiteral("Convite"));
        QCOMPARE(f->count("SELECT Count(*) FROM TipoEmail WHERE Nome = 'Convite' AND Corpo = 'Olá, <NomePes>!'"), 1);
    }

    void umCampoVazioVoltaAoCampoENaoSalva()
    {
        janela->NovoTipoDeMensagem();
        // The name is filled in and the body left empty, so the required field check from init()
        // interrupts the save. Editing must go on with the tab still locked, and cancelling must
        // leave no row behind.
        janela->dbedtNomeTipoMsg()->setText(QStringLiteral("Sem corpo"));
        janela->SalvaTipoDeMensagem();
        QVERIFY(dm->EditandoTipo());
        QVERIFY(!janela->pcEmails()->isTabEnabled(0));
        janela->CancelaTipoDeMensagem();
        QVERIFY(janela->pcEmails()->isTabEnabled(0));
        QCOMPARE(f->count("SELECT Count(*) FROM TipoEmail WHERE Nome = 'Sem corpo'"), 0);
    }

    void umNovoEmailMostraAPreviaDoDestinatario()
    {
        respostas << tipo(QStringLiteral("Aniversário"));
        janela->NovoEmail();
        // With no recipient there is nobody to take values from, so the body shows the variables
        // as written. They are replaced once the list has a current recipient.
        QCOMPARE(janela->mmEmail()->toPlainText(), QStringLiteral("Olá, <NomePes>! <DataAnivPes>"));
        respostas << escolhe(QStringLiteral("João da Silva"));
        // The message box opens inside AdicionaCadastrados(), so its answer has to be waiting
        // beforehand.
        f->messages().answerDialog(MessageService::mrNo);  // no check now
        janela->AdicionaCadastrados();
        QCOMPARE(nomesNaLista(), QStringList{"João"});
        QCOMPARE(janela->lblDestinatarios()->text(), QStringLiteral("Destinatários(1)"));
        QCOMPARE(janela->lbledtAssuntoMsg()->text(), QStringLiteral("Parabéns, João!"));
        // The two name variables differ: <NomeEmailPes> in the subject gives the short name João,
        // as in the list, and <NomePes> in the body gives the full name.
        QCOMPARE(janela->mmEmail()->toPlainText(), QStringLiteral("Olá, João da Silva! 03/25"));
        QCOMPARE(abertos, QStringList({"TfrmEscolheTipoMensagem", "TfrmIncluiFilho"}));
    }

    // The amount 10,50, the choir, and the period proposed (today is 10
    // March: it ends 30 days later).
    static int valor(QDialog &d)
    {
        // This function and the next two stand among the slots, but Qt Test runs only those
        // without parameters, so they serve purely as dialog answers.
        auto *dialogo = qobject_cast<TfrmValor *>(&d);
        if (!dialogo)
            return -1;
        dialogo->edtValor()->setValue(10.5);
        return int(QDialog::Accepted);
    }
    static int equipe(QDialog &d)
    {
        auto *dialogo = qobject_cast<TfrmEscolheEquipeEMail *>(&d);
        if (!dialogo)
            return -1;
        dialogo->dblcEquipe()->setCurrentText(QStringLiteral("Coral"));
        return int(QDialog::Accepted);
    }
    static int periodo(QDialog &d)
    {
        auto *dialogo = qobject_cast<TfrmEscolhePeriodoEMail *>(&d);
        // Nothing is changed in the dialog, since the test is about the period it proposes. From
        // 10 March, 21 days lead to the 31st and 9 more to 9 April. Any other end date gives -1,
        // and the dialog is rejected.
        return dialogo && dialogo->dtFim()->date() == QDate(2026, 4, 9) ? int(QDialog::Accepted) : -1;
    }

    void oCorpoPedeValorEquipeEPeriodoEEvento()
    {
        // The order is part of what is tested: first the type, then the event, the amount, the
        // team and the period. An answer out of place would meet a dialog of another class and
        // return -1.
        respostas << tipo(QStringLiteral("Escala")) << escolhe(QStringLiteral("Culto de Domingo")) << valor << equipe
                  << periodo;
        janela->NovoEmail();
        QCOMPARE(abertos, QStringList({"TfrmEscolheTipoMensagem", "TfrmIncluiFilho", "TfrmValor",
                                       "TfrmEscolheEquipeEMail", "TfrmEscolhePeriodoEMail"}));
        QCOMPARE(janela->lbledtNomeEvento()->text(), QStringLiteral("Culto de Domingo"));
        digita(QStringLiteral("Ana"), QStringLiteral("ana@exemplo.org"));
        QCOMPARE(janela->lbledtAssuntoMsg()->text(), QStringLiteral("Escala de Coral"));
        // The three lines of the template become four: the amount in words, the two entries of the
        // schedule, indented and in date order, and the name of the event.
        QCOMPARE(janela->mmEmail()->toPlainText(),
                 QStringLiteral("dez reais e cinquenta centavos\n  Ensaio do coral - 12/03/2026 20:00:00\n"
                                "  Culto de Domingo - 15/03/2026 19:00:00\nCulto de Domingo"));
    }

    // A letter template asks the composer's questions, and the letters'
    // variables read what they chose.
    void oModeloDeCartaPedeOsMesmosValores()
    {
        // No answer for a type is queued, because the letter's text is passed in directly.
        respostas << escolhe(QStringLiteral("Culto de Domingo")) << valor << equipe << periodo;
        janela->PedeValoresDaCarta(QStringLiteral("Culto de <DataExtDoEvento>: <ValorMoeda> para <NomeDaEquipe>, "
                                                  "<EscalaDeEquipe>"));
        QCOMPARE(abertos, QStringList({"TfrmIncluiFilho", "TfrmValor", "TfrmEscolheEquipeEMail", "TfrmEscolhePeriodoEMail"}));
        // The letters get a function and not a copy of the values, so each reading goes to the
        // window's current composition. This is how the answers given above reach them.
        VariaveisDoGerenciador cartas({f->db(), f->settings, f->messages(), f->relogio,
                                       [this]() -> const ValoresDaMensagem & { return janela->Composicao().Valores(); },
                                       {}});
        // A person has to be set before values are read. The condition is appended to the query as
        // it stands, so ConsultaDePessoas() must end in a space and have no WHERE of its own.
        cartas.SetPessoa(f->db().Query(cartas.ConsultaDePessoas() + QStringLiteral("WHERE P.Codigo = 1")), 0);
        // The letter named <DataExtDoEvento>, yet <NomeDoEvento> can be read too: the question
        // chooses the event, and its other variables follow from that.
        QCOMPARE(cartas.Valor(QStringLiteral("<NomeDoEvento>")), QStringLiteral("Culto de Domingo"));
        QCOMPARE(cartas.Valor(QStringLiteral("<NomeDaEquipe>")), QStringLiteral("Coral"));
        // The same 10.5 that appears in words in the message is given here in figures.
        QCOMPARE(cartas.Valor(QStringLiteral("<ValorMoeda>")), QStringLiteral("R$ 10,50"));
        // Only what the text names is asked.
        abertos.clear();
        janela->PedeValoresDaCarta(QStringLiteral("Querido <NomePes>"));
        QVERIFY(abertos.isEmpty());
    }

    void semEventoOUsuarioPodeEscolherDepois()
    {
        // Only the type has an answer. The event dialog finds the queue empty and is rejected,
        // which leads to the question whether to choose it later.
        respostas << tipo(QStringLiteral("Escala"));
        f->messages().answerDialog(MessageService::mrYes);  // later
        janela->NovoEmail();
        QVERIFY(janela->lbledtNomeEvento()->text().isEmpty());
        QVERIFY(f->messages().texts().join(u' ').contains(QStringLiteral("Deseja fazê-lo posteriormente?")));
        // Postponing the event lets the message be started but not addressed. The command stops at
        // the warning and the list stays empty.
        janela->AdicionaOutros();
        QCOMPARE(f->messages().lastText(),
                 QStringLiteral("Antes de adicionar qualquer participante você precisa escolher o evento!"));
        QVERIFY(nomesNaLista().isEmpty());
    }

    void removerSelecionaOAnterior()
    {
        respostas << tipo(QStringLiteral("Aniversário"));
        janela->NovoEmail();
        digita(QStringLiteral("Ana"), QStringLiteral("ana@exemplo.org"));
        digita(QStringLiteral("Bia"), QStringLiteral("bia@exemplo.org;bia@casa.org"));
        // Two addresses make two rows for Bia, and each can be removed on its own.
        QCOMPARE(nomesNaLista(), QStringList({"Ana", "Bia", "Bia"}));
        janela->lstvwParticipantes()->setCurrentItem(janela->lstvwParticipantes()->topLevelItem(1));
        janela->RemoveSelecionado();
        // Removing row 1 moves the selection up to row 0. The second Bia row has meanwhile become
        // row 1, which is why the same index is used again below.
        QCOMPARE(janela->lstvwParticipantes()->currentItem()->text(1), QStringLiteral("ana@exemplo.org"));
        janela->lstvwParticipantes()->setCurrentItem(janela->lstvwParticipantes()->topLevelItem(1));
        janela->RemoveSelecionado();
        QCOMPARE(nomesNaLista(), QStringList{"Ana"});
        QCOMPARE(janela->lstvwParticipantes()->currentItem()->text(0), QStringLiteral("Ana"));
    }

    // The password is asked once per run and goes over a plain connection
    // only to a server the user allowed; a composer opened later asks nothing.
    void aSenhaEPedidaUmaVezESoVaiSemTlsComPermissao()
    {
        // The server accepts a login without TLS, so nothing on its side would stop the password.
        // The user's answer in the window is what decides.
        ServidorSmtp servidor({"--auth", "joao", "segredo", "--auth-sem-tls"});
        f->exec("INSERT INTO Usuarios (CodParticipante, UserName, SMTP, EMail, NomeOrigem, Login, Autentica) VALUES "
                "(1, 'admin', :smtp, 'joao@igreja.org', 'João', 'joao', 'S')",
                {{"smtp", QStringLiteral("127.0.0.1:%1").arg(servidor.Porta())}});
        // Declared outside novaJanela so that both composers point to the same object. That shared
        // state is what lets the second one send without asking again.
        CredenciaisDoEmail credenciais;
        // Replaces the window by one with shared credentials and no pause between messages, then
        // prepares a message to Ana. Its executor passes an answer's result on as it is. Opening
        // the window uses dialogs of its own, so tests clear abertos after calling it.
        const auto novaJanela = [&] {
            TfrmConfigEmailProgramacaoMusical::Contexto contexto{
                f->sessao(), *dm, f->settings, f->relogio, QStringLiteral("QUORVELLE 3.13.02"), {}, nullptr};
            contexto.credenciais = &credenciais;
            contexto.intervaloEnvioMs = 0;
            janela = std::make_unique<TfrmConfigEmailProgramacaoMusical>(contexto);
            janela->SetExecutor([this](QDialog &d) {
                abertos << QString::fromLatin1(d.metaObject()->className());
                return respostas.isEmpty() ? int(QDialog::Rejected) : respostas.takeFirst()(d);
            });
            respostas << tipo(QStringLiteral("Aniversário"));
            janela->NovoEmail();
            digita(QStringLiteral("Ana"), QStringLiteral("ana@exemplo.org"));
        };
        const std::function<int(QDialog &)> senha = [](QDialog &d) {
            auto *dialogo = qobject_cast<TfrmAutenticaEmail *>(&d);
            if (!dialogo)
                return -1;
            dialogo->edtSenha()->setText(QStringLiteral("segredo"));
            return int(QDialog::Accepted);
        };
        novaJanela();
        // The password dialog cancelled: nothing goes, nothing is said.
        abertos.clear();
        f->messages().clear();
        // No answer is queued, so the password dialog counts as cancelled and the send is given up
        // without a message box.
        janela->EnviaTodos();
        QCOMPARE(abertos, QStringList{"TfrmAutenticaEmail"});
        QCOMPARE(f->messages().texts(), QStringList());
        // The password given; the server offers no TLS and the user says no.
        respostas << senha;
        f->messages().answerDialog(MessageService::mrNo);
        janela->EnviaTodos();
        // Sending goes on in the background, so the check is repeated while events are processed,
        // for up to 15 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(f->messages().lastText().contains(QStringLiteral("não oferece conexão segura")), 15000);
        // A message sent in spite of the refusal could still be on its way, so the count is taken
        // only after a short wait.
        QTest::qWait(300);
        QCOMPARE(servidor.Mensagens().size(), 0);
        QCOMPARE(nomesNaLista(), QStringList{"Ana"});
        // Again, now allowing this server: no second password dialog.
        abertos.clear();
        f->messages().answerDialog(MessageService::mrYes);
        janela->EnviaTodos();
        QTRY_VERIFY_WITH_TIMEOUT(f->messages().lastText() == QStringLiteral("E-mails enviados com sucesso!"), 15000);
        // The password typed before the refusal was kept, so this attempt opens no dialog at all.
        QCOMPARE(abertos, QStringList());
        QCOMPARE(servidor.Mensagens().size(), 1);
        // A composer opened later in the run sends at once.
        novaJanela();
        // Cleared here and not earlier, because novaJanela() has just opened the type and
        // recipient dialogs.
        abertos.clear();
        f->messages().clear();
        janela->EnviaSelecionado();
        QTRY_VERIFY_WITH_TIMEOUT(f->messages().lastText() == QStringLiteral("Email para \"Ana\" enviado com sucesso."),
                                 15000);
        QCOMPARE(abertos, QStringList());
        // The server keeps what it received from both windows: one message from the first and one
        // from the second.
        QCOMPARE(servidor.Mensagens().size(), 2);
    }

    void fecharComDestinatariosPergunta()
    {
        respostas << tipo(QStringLiteral("Aniversário"));
        janela->NovoEmail();
        digita(QStringLiteral("Ana"), QStringLiteral("ana@exemplo.org"));
        janela->show();
        // Answering no must both keep the window open and leave the recipients untouched. The
        // answer is queued first because close() asks before it returns.
        f->messages().answerDialog(MessageService::mrNo);
        QVERIFY(!janela->close());
        QCOMPARE(nomesNaLista(), QStringList{"Ana"});
        f->messages().answerDialog(MessageService::mrYes);
        QVERIFY(janela->close());
    }

    void umAssuntoDeSuporteVaiAoSuporte()
    {
        // The address and the type must be in place before NovoEmail(), which reads both to add
        // the recipient. The types are reopened because the row was written directly to the table.
        f->settings.SetEmailOrvix(QStringLiteral("ajuda@orvix.com.br"));
        f->exec("INSERT INTO TipoEmail (Nome, Assunto, Corpo, Sistema) VALUES ('Dúvida', 'Suporte ao Quorvelle: "
                "etiquetas', 'Como imprimo etiquetas?', 'N')");
        dm->AbreTipos();
        respostas << tipo(QStringLiteral("Dúvida"));
        janela->NovoEmail();
        QTreeWidgetItem *suporte = janela->lstvwParticipantes()->currentItem();
        QVERIFY(suporte);
        QCOMPARE(nomesNaLista(), QStringList{"Suporte Orvix"});
        QCOMPARE(suporte->text(1), QStringLiteral("ajuda@orvix.com.br"));
        // The support address belongs to no registered person, so it carries -9999, the code that
        // marks recipients without one.
        QCOMPARE(janela->Composicao().Destinatarios().first().codigo, -9999);
        QCOMPARE(janela->lblDestinatarios()->text(), QStringLiteral("Destinatários(1)"));
        QCOMPARE(janela->lbledtAssuntoMsg()->text(), QStringLiteral("Suporte ao Quorvelle: etiquetas"));
        // Any other subject gets no recipient by itself.
        f->messages().answerDialog(MessageService::mrYes);
        respostas << tipo(QStringLiteral("Aniversário"));
        janela->NovoEmail();
        // The support recipient of the previous message is gone as well: a new message starts with
        // an empty list.
        QCOMPARE(nomesNaLista(), QStringList());
    }

    void osComandosDeEdicaoAgemNoCampoComFoco()
    {
        respostas << tipo(QStringLiteral("Aniversário"));
        janela->NovoEmail();
        janela->show();
        // A widget receives focus only in an active window, and the edit commands act on the
        // focused field, so the window is activated by hand.
        QApplication::setActiveWindow(janela.get());
        QMenu *edicao = nullptr;
        // The menu is found by its title, including the ampersand that marks the access key. The
        // command texts below need theirs in the right place too.
        for (QMenu *m : janela->findChildren<QMenu *>())
            if (m->title() == QStringLiteral("Edi&ção"))
                edicao = m;
        QVERIFY(edicao);
        // The menu refreshes its commands when it is about to show, so that signal is sent before
        // each lookup. Without it, isEnabled() would tell the state of an earlier focus or
        // selection.
        const auto comando = [edicao](const QString &texto) {
            emit edicao->aboutToShow();
            for (QAction *a : edicao->actions())
                if (a->text() == texto)
                    return a;
            return static_cast<QAction *>(nullptr);
        };
        const QString corpo = janela->mmEmail()->toPlainText();
        janela->mmEmail()->setFocus();
        QCOMPARE(QApplication::focusWidget(), janela->mmEmail());
        QVERIFY(!comando(QStringLiteral("&Copiar"))->isEnabled()); // nothing selected
        QCOMPARE(comando(QStringLiteral("&Seleciona Tudo"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+A")));
        comando(QStringLiteral("&Seleciona Tudo"))->trigger();
        QVERIFY(comando(QStringLiteral("&Copiar"))->isEnabled());
        comando(QStringLiteral("&Copiar"))->trigger();
        QCOMPARE(QApplication::clipboard()->text(), corpo);
        // Copy, cut, undo and paste build on each other: cutting empties the field and leaves its
        // text on the clipboard, undo brings it back, and pasting at the end doubles it.
        comando(QStringLiteral("Recor&tar"))->trigger();
        QCOMPARE(janela->mmEmail()->toPlainText(), QString());
        comando(QStringLiteral("&Desfazer"))->trigger();
        QCOMPARE(janela->mmEmail()->toPlainText(), corpo);
        // Moving to the end also drops any selection, which the paste would otherwise replace.
        janela->mmEmail()->moveCursor(QTextCursor::End);
        comando(QStringLiteral("C&olar"))->trigger();
        QCOMPARE(janela->mmEmail()->toPlainText(), corpo + corpo);
        // A read-only field is copied from, never cut.
        janela->lbledtNomeEvento()->setText(QStringLiteral("Culto de Natal"));
        janela->lbledtNomeEvento()->setFocus();
        comando(QStringLiteral("&Seleciona Tudo"))->trigger();
        QVERIFY(!comando(QStringLiteral("Recor&tar"))->isEnabled());
        // Triggering a disabled action does nothing, so the text must be the same afterwards.
        comando(QStringLiteral("Recor&tar"))->trigger();
        QCOMPARE(janela->lbledtNomeEvento()->text(), QStringLiteral("Culto de Natal"));
        comando(QStringLiteral("&Copiar"))->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Culto de Natal"));
        f->messages().answerDialog(MessageService::mrYes);
    }
};

// Widgets, focus and the clipboard need a full QApplication, which this macro creates, unlike the
// guiless one.
QTEST_MAIN(tst_GerenciadorDeEmails)
#include "tst_GerenciadorDeEmails.moc"
