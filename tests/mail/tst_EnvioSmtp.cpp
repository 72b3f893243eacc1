/*
 * Each test builds a fresh message store, a composition with a chosen message type and a sending
 * series, then points the series at a local server started for that test. Recipients go into the
 * composition c. The series r takes them from there, drops the ones it delivered and keeps the
 * others. Sending reports back through signals, so a test starts it and then waits in the event
 * loop before comparing anything. The results are read in three places: the recipient list, the
 * failures of the series, and the messages the server recorded.
 */
#include "support/MensagensFixture.h"
#include "support/ServidorSmtp.h"

#include "mail/ComposicaoDeEmail.h"
#include "mail/RemessaDeEmails.h"
#include "mail/dtmEmails.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// Sending through a real SMTP server on this machine: what arrives is read
// back with Python's email package and checked.
class tst_EnvioSmtp : public QObject
{
    Q_OBJECT

private:
    // Members are destroyed from the bottom up. The series refers to the composition, and the
    // composition to the data module and the fixture's database, so keep this order when adding
    // one.
    std::unique_ptr<MensagensFixture> f;
    std::unique_ptr<TdmEmails> dm;
    std::unique_ptr<ComposicaoDeEmail> c;
    std::unique_ptr<RemessaDeEmails> r;
    // This folder belongs to the test object and not to one test, so files written by earlier
    // tests stay there until the whole run ends.
    QTemporaryDir pasta;

    // Account on the loopback address with short waits, so that a failing test ends in seconds.
    // The connection wait is in milliseconds and the reply wait in seconds. Tests that need a
    // login or certificates change the returned copy before SetConta.
    ConexaoSmtp::Conta conta(int porta)
    {
        ConexaoSmtp::Conta a;
        a.servidor = QStringLiteral("127.0.0.1");
        a.porta = porta;
        a.esperaConexaoMs = 3000;
        a.esperaRespostaS = 5;
        return a;
    }

    // Adds a recipient typed by hand. Only the name is filled in, and the address travels as a
    // separate argument. It relies on the composition made in init().
    void digita(const char *nome, const char *email)
    {
        ComposicaoDeEmail::Destinatario d;
        d.nome = QString::fromUtf8(nome);
        c->IncluiDestinatario(d, QString::fromUtf8(email));
    }

    // Adds a registered person through the data module's own recipient query, so name and address
    // come from the database and not from the test.
    void registrado(int codigo)
    {
        c->IncluiCadastrados(dm->DestinatariosEmail(TdmEmails::SQLDestinatariosEmail("Codigo = :c"), {{"c", codigo}}));
    }

    // The file is opened without the Text flag, so line ends such as \r\n reach the disk
    // unchanged. QFile closes as the function returns, which means the path handed back names a
    // fully written file. A second call with the same name overwrites the first.
    QString arquivo(const QString &nome, const QByteArray &dados)
    {
        const QString caminho = pasta.filePath(nome);
        QFile saida(caminho);
        saida.open(QIODevice::WriteOnly);
        saida.write(dados);
        return caminho;
    }

    // The spy is created here, after the series was started, so it sees SerieTerminou only if that
    // signal comes later from the event loop. Returns false when the time runs out. A test that
    // needs the signal's argument makes its own spy before starting.
    bool esperaSerie(int ms = 30000)
    {
        QSignalSpy fim(r.get(), &RemessaDeEmails::SerieTerminou);
        return fim.wait(ms);
    }

private slots:
    // Qt Test runs this before each test function and skips the function if a check in here fails.
    void init()
    {
        f = std::make_unique<MensagensFixture>();
        // The body is chosen to be hard to carry: accented letters need an encoding, and a line
        // holding just a dot would end an SMTP message early unless the sender escapes it.
        f->CriaTiposDeMensagem("Aniversário", "Feliz aniversário, <NomeEmailPes>! Ação e coração",
                               "Olá, <NomeDoDestinatario>!\nÉ dia de festa: ação, coração, pão.\n.\nAté.");
        dm = std::make_unique<TdmEmails>(f->sessao(), [](const QString &, const QString &, const std::function<void()> &) {});
        dm->AbreTipos();
        c = std::make_unique<ComposicaoDeEmail>(*dm, f->db(), f->settings, f->messages(), f->relogio);
        // The type is chosen after the new message is begun, and its code is looked up by name so
        // that the test does not depend on how the codes are numbered.
        c->NovoEmail();
        QVERIFY(c->EscolheTipo(f->db().Scalar("SELECT Codigo FROM TipoEmail WHERE Nome = 'Aniversário'").toInt()));
        r = std::make_unique<RemessaDeEmails>(*c, dm->cdsArquivosDoParticipante(), f->db(), f->relogio);
    }

    // Three recipients, the middle one refused: the series must go on past the refusal, deliver
    // the other two and keep the refused one.
    void umaSerieComUmEnderecoRecusado()
    {
        ServidorSmtp servidor({"--recusa", "bia@exemplo.org"});
        QVERIFY(servidor.Porta() > 0);
        r->SetConta(conta(servidor.Porta()), QStringLiteral("secretaria@igreja.org"), QStringLiteral("Secretaria Ágape"));
        // 400 ms between messages. The check on the arrival times below asks for 0.35 s, which
        // leaves 50 ms for imprecise timing.
        r->SetIntervalo(400);
        registrado(1);
        digita("Bia", "bia@exemplo.org");
        digita("Caio Ônix", "caio@exemplo.org");
        QSignalSpy progresso(r.get(), &RemessaDeEmails::Progresso);
        r->EnviaTodos(0);
        QVERIFY(esperaSerie());
        // Progress counts the messages tried, not the ones delivered: it reaches 3 although the
        // server took 2.
        QCOMPARE(progresso.last().at(0).toInt(), 3);
        // The refused one stays in the list, with its reason in the failures.
        QCOMPARE(c->Destinatarios().size(), 1);
        QCOMPARE(c->Destinatarios().at(0).email, QStringLiteral("bia@exemplo.org"));
        QCOMPARE(r->Falhas().size(), 1);
        QVERIFY2(r->Falhas().at(0).motivo.contains(QStringLiteral("550")), qPrintable(r->Falhas().at(0).motivo));
        // The reason carries the server's own reply code as well as the name of the recipient it
        // concerns.
        QVERIFY(r->Falhas().at(0).motivo.endsWith(QStringLiteral("(ao tentar enviar mensagem para Bia)")));

        const QJsonArray recebidas = servidor.Mensagens();
        QCOMPARE(recebidas.size(), 2);
        const QJsonObject joao = recebidas.at(0).toObject();
        QCOMPARE(joao["subject"].toString(), QStringLiteral("Feliz aniversário, João! Ação e coração"));
        // The lone dot line arrives as one dot, so escaping was done and undone. The text read
        // back ends in a line break that the template does not have.
        QCOMPARE(joao["corpo"].toString(), QStringLiteral("Olá, João!\nÉ dia de festa: ação, coração, pão.\n.\nAté.\n"));
        QCOMPARE(joao["from"].toString(), QStringLiteral("Secretaria Ágape <secretaria@igreja.org>"));
        QCOMPARE(joao["to"].toString(), QStringLiteral("joao@exemplo.org"));
        QCOMPARE(joao["mailer"].toString(), QStringLiteral("QUORVELLE"));
        QVERIFY(!joao["leitura"].toBool());
        // The greeting "Olá, Caio Ônix!" has 15 characters, and the line break makes 16.
        QCOMPARE(recebidas.at(1).toObject()["corpo"].toString().left(16), QStringLiteral("Olá, Caio Ônix!\n"));
        // The pace: the starts of two messages lie at least the interval apart.
        const double intervalo = recebidas.at(1).toObject()["hora"].toDouble() - joao["hora"].toDouble();
        QVERIFY2(intervalo >= 0.35, qPrintable(QString::number(intervalo)));
        // Fields 0 to 4 are the title, its underline, an empty line, the name and the address.
        // What follows them in the text is not compared here.
        QCOMPARE(RemessaDeEmails::CopiaItens(r->Falhas()).section(u'\n', 0, 4),
                 QStringLiteral("E-mails Não Enviados\n------- --- --------\n\n Nome:   Bia\n Email:  bia@exemplo.org"));
    }

    void osAnexosChegamByteAByte()
    {
        ServidorSmtp servidor;
        r->SetConta(conta(servidor.Porta()), QStringLiteral("secretaria@igreja.org"), QString());
        r->SetConfirmacaoDeLeitura(true);
        QByteArray binario;
        // 7919 is odd, so each run of 256 bytes holds every byte value once, starting 0, 239, 222.
        // Zero bytes and bare line-end bytes are therefore among them. The product stays below 555
        // million and fits an int.
        for (int i = 0; i < 70000; ++i)
            binario.append(char((i * 7919) % 256));
        // Accents and a long dash in the file name must survive the header encoding, and the name
        // is compared whole further down.
        const QString partitura = arquivo(QStringLiteral("Programação – coração.pdf"), binario);
        // The text attachment has the same lone dot line, now between \r\n pairs. Its hash would
        // change if a line end were converted.
        const QString texto = arquivo(QStringLiteral("leia.txt"), QByteArray("linha\r\n.\r\nfim"));
        digita("Ana", "ana@exemplo.org");
        // Attachments are tied to a recipient by the last three values. Ana was typed by hand and
        // has no registered code, so -9999 stands there and her name and address identify her.
        for (const QString &caminho : {partitura, texto})
            dm->cdsArquivosDoParticipante().Inclui({-9999, caminho, -9999, "Ana", "ana@exemplo.org"});
        QSignalSpy enviado(r.get(), &RemessaDeEmails::Enviado);
        r->EnviaSelecionado(0);
        QVERIFY(enviado.wait(20000));
        // Argument 1 of Enviado tells whether the message went and argument 2 holds the reason,
        // which is printed if the check fails.
        QVERIFY2(enviado.at(0).at(1).toBool(), qPrintable(enviado.at(0).at(2).toString()));
        QVERIFY(c->Destinatarios().isEmpty());
        const QJsonObject m = servidor.Mensagens().at(0).toObject();
        QVERIFY(m["leitura"].toBool());
        const QJsonArray anexos = m["anexos"].toArray();
        QCOMPARE(anexos.size(), 2);
        QCOMPARE(anexos.at(0).toObject()["nome"].toString(), QStringLiteral("Programação – coração.pdf"));
        QCOMPARE(anexos.at(0).toObject()["sha256"].toString(),
                 QString::fromLatin1(QCryptographicHash::hash(binario, QCryptographicHash::Sha256).toHex()));
        QCOMPARE(anexos.at(1).toObject()["sha256"].toString(),
                 QString::fromLatin1(QCryptographicHash::hash("linha\r\n.\r\nfim", QCryptographicHash::Sha256).toHex()));
    }

    void aSenhaSoVaiSobTls()
    {
        const QStringList certificado = ServidorSmtp::Certificado(pasta.path());
        // The password has a space and accented letters, so the login succeeds only if both sides
        // encode it alike.
        ServidorSmtp servidor({"--tls", certificado.at(0), certificado.at(1), "--auth", "joao", "senha çã"});
        ConexaoSmtp::Conta a = conta(servidor.Porta());
        a.autentica = true;
        a.usuario = QStringLiteral("joao");
        a.senha = QStringLiteral("senha çã");
        // The certificate is generated for the test, so the client is given the same file the
        // server uses in order to accept the connection.
        a.certificados = certificado.at(0);
        r->SetConta(a, QStringLiteral("joao@igreja.org"), QStringLiteral("João"));
        digita("Ana", "ana@exemplo.org");
        QSignalSpy enviado(r.get(), &RemessaDeEmails::Enviado);
        r->EnviaSelecionado(0);
        QVERIFY(enviado.wait(20000));
        QVERIFY2(enviado.at(0).at(1).toBool(), qPrintable(enviado.at(0).at(2).toString()));
        const QJsonObject m = servidor.Mensagens().at(0).toObject();
        QVERIFY(m["tls"].toBool());
        QCOMPARE(m["login"].toString(), QStringLiteral("joao"));
    }

    // The server takes a login without TLS, but the series must hold the password back until the
    // user allows it. Both recipients stay in the list, which lets the second run send them
    // without adding them again.
    void semTlsASenhaEsperaOUsuario()
    {
        ServidorSmtp servidor({"--auth", "joao", "segredo", "--auth-sem-tls"});
        ConexaoSmtp::Conta a = conta(servidor.Porta());
        a.autentica = true;
        a.usuario = QStringLiteral("joao");
        a.senha = QStringLiteral("segredo");
        r->SetConta(a, QStringLiteral("joao@igreja.org"), QString());
        digita("Ana", "ana@exemplo.org");
        digita("Bia", "bia@exemplo.org");
        QSignalSpy semTls(r.get(), &RemessaDeEmails::SemTls);
        r->EnviaTodos(0);
        QVERIFY(esperaSerie());
        // One signal for two recipients: the series stops to ask about the server once, not once
        // per message.
        QCOMPARE(semTls.size(), 1);
        QCOMPARE(semTls.at(0).at(0).toString(), QStringLiteral("127.0.0.1"));
        QCOMPARE(servidor.Mensagens().size(), 0);
        QCOMPARE(c->Destinatarios().size(), 2);
        // Once the user allowed this server, the series goes.
        r->Conta().semTlsPermitido = true;
        r->EnviaTodos(0);
        QVERIFY(esperaSerie());
        QCOMPARE(servidor.Mensagens().size(), 2);
        QVERIFY(!servidor.Mensagens().at(0).toObject()["tls"].toBool());
    }

    void umServidorMudoTerminaEmMensagem()
    {
        ServidorSmtp servidor({"--mudo"});
        ConexaoSmtp::Conta a = conta(servidor.Porta());
        // One second replaces the five from conta(), so the silence is noticed quickly.
        a.esperaRespostaS = 1;
        r->SetConta(a, QStringLiteral("joao@igreja.org"), QString());
        digita("Ana", "ana@exemplo.org");
        int ticks = 0;
        QTimer relogio;
        connect(&relogio, &QTimer::timeout, [&ticks] { ++ticks; });
        // This timer runs on the test's own thread. A tick every 50 ms gives about 20 during the
        // one second wait, and a send that blocked the thread would keep them from coming. The
        // check asks for 5, which allows for a slow machine.
        relogio.start(50);
        QElapsedTimer tempo;
        tempo.start();
        QSignalSpy enviado(r.get(), &RemessaDeEmails::Enviado);
        r->EnviaSelecionado(0);
        QVERIFY(enviado.wait(15000));
        QVERIFY(!enviado.at(0).at(1).toBool());
        QVERIFY2(enviado.at(0).at(2).toString().contains(QStringLiteral("não respondeu a tempo")),
                 qPrintable(enviado.at(0).at(2).toString()));
        QVERIFY(tempo.elapsed() < 10000);
        // The window's thread went on meanwhile.
        QVERIFY(ticks >= 5);
        QCOMPARE(c->Destinatarios().size(), 1);
    }

    void semServidorAMensagemDeConexao()
    {
        int porta = 0;
        {
            // The server is started just to learn a port number and ends with this block, so the
            // connection below finds nobody listening.
            ServidorSmtp fechado;
            porta = fechado.Porta();
        }
        r->SetConta(conta(porta), QStringLiteral("joao@igreja.org"), QString());
        digita("Ana", "ana@exemplo.org");
        r->EnviaTodos(0);
        QVERIFY(esperaSerie());
        QCOMPARE(r->Falhas().size(), 1);
        // The whole text is compared: this reason names the server and, unlike a refusal, has no
        // recipient added at the end.
        QCOMPARE(r->Falhas().at(0).motivo,
                 QStringLiteral("Não foi possível conectar ao servidor smtp do seu provedor (127.0.0.1). Verifique se a "
                                "conexão está ativa. Caso contrário reconecte-se ao seu provedor e tente novamente."));
    }

    void aSeriePodeSerParadaEntreMensagens()
    {
        ServidorSmtp servidor;
        r->SetConta(conta(servidor.Porta()), QStringLiteral("joao@igreja.org"), QString());
        // The long pause leaves plenty of time for the stop to arrive before the second message is
        // due.
        r->SetIntervalo(1500);
        digita("Ana", "ana@exemplo.org");
        digita("Bia", "bia@exemplo.org");
        digita("Caio", "caio@exemplo.org");
        // The stop is asked for from inside the progress signal, right after the first message.
        // Using r as the context ends the connection together with the series.
        connect(r.get(), &RemessaDeEmails::Progresso, r.get(), [this](int feitos) {
            if (feitos == 1)
                r->Para();
        });
        QSignalSpy fim(r.get(), &RemessaDeEmails::SerieTerminou);
        r->EnviaTodos(0);
        QVERIFY(fim.wait(20000));
        // The argument of SerieTerminou is true when the series was stopped. One message went and
        // the other two recipients remain, ready for a later run.
        QVERIFY(fim.at(0).at(0).toBool());
        QCOMPARE(servidor.Mensagens().size(), 1);
        QCOMPARE(c->Destinatarios().size(), 2);
    }

    void aCaixaPostalCadastradaLimitaOsAnexos()
    {
        ServidorSmtp servidor;
        r->SetConta(conta(servidor.Porta()), QStringLiteral("joao@igreja.org"), QString());
        r->SetIntervalo(0);
        // João's mailbox is set to 10, which the 100-byte file exceeds, while Maria's NULL means
        // no limit. Both are set before the two are added, so the recipients are read with these
        // values.
        f->exec("UPDATE Participantes SET TamCaixaPostal = 10 WHERE Codigo = 1");
        f->exec("UPDATE Participantes SET TamCaixaPostal = NULL WHERE Codigo = 2");
        registrado(1);
        registrado(2);
        const QString anexo = arquivo(QStringLiteral("cem.bin"), QByteArray(100, 'x'));
        // For registered people the third value is their code, 1 or 2, in place of the -9999 used
        // for a typed recipient.
        dm->cdsArquivosDoParticipante().Inclui({-9999, anexo, 1, "João", "joao@exemplo.org"});
        dm->cdsArquivosDoParticipante().Inclui({-9999, anexo, 2, "Maria", "maria@exemplo.org"});
        r->EnviaTodos(0);
        QVERIFY(esperaSerie());
        QCOMPARE(r->Falhas().size(), 1);
        QCOMPARE(r->Falhas().at(0).motivo, QStringLiteral("Excedeu o tamanho cadastrado da sua caixa postal."));
        // Without a mailbox size the attachment goes.
        QCOMPARE(servidor.Mensagens().size(), 1);
        QCOMPARE(servidor.Mensagens().at(0).toObject()["anexos"].toArray().size(), 1);
    }

    void copiaItensSemFalhas()
    {
        // With no failures the text is still the title, its underline and an empty line, not an
        // empty string.
        QCOMPARE(RemessaDeEmails::CopiaItens({}), QStringLiteral("E-mails Não Enviados\n------- --- --------\n\n"));
    }
};

// No widgets are used, so a core application is enough for the event loop that the signals and
// timers need. The moc file is included below because the Q_OBJECT class is declared in this
// source file.
QTEST_GUILESS_MAIN(tst_EnvioSmtp)
#include "tst_EnvioSmtp.moc"
