/*
 * Checks the composer against exact texts, lists and counts. Before each test init builds the
 * fixture, the data module on its session and the composer on both, in that order because each
 * needs the one before. Most tests then choose a message type by name, add recipients and compare
 * what the composer returns. Expected values come from the fixture's rows, so a change there can
 * break a test here.
 */
#include "support/MensagensFixture.h"

#include "core/db/JetDataset.h"
#include "mail/ComposicaoDeEmail.h"
#include "mail/dtmEmails.h"

#include <QTest>

// The composer's rules without its window: the type chosen, the recipients,
// the personalised texts and the check of missing values.
class tst_ComposicaoDeEmail : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MensagensFixture> f;
    std::unique_ptr<TdmEmails> dm;
    std::unique_ptr<ComposicaoDeEmail> c;

    // The fixture's own type is inserted without a code, so tests go by name and do not depend on
    // numbering.
    int codigoDe(const char *nome)
    {
        return f->db().Scalar("SELECT Codigo FROM TipoEmail WHERE Nome = :n", {{"n", QString::fromUtf8(nome)}}).toInt();
    }

    // João is expected at index 0 and Maria at index 1; the preview test relies on that order.
    void incluiJoaoEMaria()
    {
        c->IncluiCadastrados(dm->DestinatariosEmail(TdmEmails::SQLDestinatariosEmail("Codigo IN (1, 2)"), {}));
    }

private slots:
    void init()
    {
        f = std::make_unique<MensagensFixture>();
        f->CriaTiposDeMensagem("Aniversário", "Feliz aniversário, <NomeEmailPes>!",
                               "Olá, <IrmaoMinPes> <NomePes>!\nSeu dia: <DataAnivPes>.");
        // The callback does nothing, not even call the function it is handed.
        dm = std::make_unique<TdmEmails>(f->sessao(), [](const QString &, const QString &, const std::function<void()> &) {});
        // Comes after the types are inserted, so that the user's type is among those opened.
        dm->AbreTipos();
        c = std::make_unique<ComposicaoDeEmail>(*dm, f->db(), f->settings, f->messages(), f->relogio);
        c->NovoEmail();
    }

    void oTipoEscolhidoDaOTextoEAsVariaveis()
    {
        QVERIFY(c->EscolheTipo(codigoDe("Aniversário")));
        QCOMPARE(c->Assunto(), QStringLiteral("Feliz aniversário, <NomeEmailPes>!"));
        QCOMPARE(c->TipoEmail(), quint8(TdmEmails::Comum));
        // The subject's variable is in use too, in the catalogue's order.
        QCOMPARE(c->VariaveisEmUso(), QStringList({"<DataAnivPes>", "<IrmaoMinPes>", "<NomeEmailPes>", "<NomePes>"}));
        // An unknown code does not keep the earlier choice: the call returns false, and variables
        // and body end up empty.
        QVERIFY(!c->EscolheTipo(9999));
        QVERIFY(c->VariaveisEmUso().isEmpty());
        QVERIFY(c->Corpo().isEmpty());
    }

    void aPreviaDeCadaDestinatario()
    {
        QVERIFY(c->EscolheTipo(codigoDe("Aniversário")));
        incluiJoaoEMaria();
        QCOMPARE(c->Destinatarios().size(), 2);
        const auto joao = c->SubstituiVariaveis(0);
        QCOMPARE(joao.assunto, QStringLiteral("Feliz aniversário, João!"));
        // The date is month first: 25 March 1980 gives 03/25. The subject uses the short name
        // 'João', the body the full one, and the sex in the row decides between irmão and irmã.
        QCOMPARE(joao.corpo, QStringLiteral("Olá, irmão João da Silva!\nSeu dia: 03/25."));
        const auto maria = c->SubstituiVariaveis(1);
        QCOMPARE(maria.corpo, QStringLiteral("Olá, irmã Maria Souza!\nSeu dia: 11/02."));
    }

    void emBrancoMantemOTextoDigitado()
    {
        QVERIFY(c->EscolheTipo(codigoDe("Em Branco")));
        QCOMPARE(c->TipoEmail(), quint8(TdmEmails::EmBranco));
        c->SetCorpoDigitado(QStringLiteral("Reunião amanhã <NomePes>"));
        incluiJoaoEMaria();
        // In this type the typed text is final: <NomePes> stays as written instead of becoming
        // João's name.
        QCOMPARE(c->SubstituiVariaveis(0).corpo, QStringLiteral("Reunião amanhã <NomePes>"));
    }

    void osRecursosSempreUsamOTextoDoSeuTipo()
    {
        QVERIFY(c->EscolheTipo(codigoDe("Recursos Materiais da Igreja")));
        incluiJoaoEMaria();
        // The type's text as it stands now is the one previewed.
        f->exec("UPDATE TipoEmail SET Corpo = 'Lista: <TodosOsRecursosTecnicos>' WHERE Nome = 'Recursos Materiais da Igreja'");
        // The row was changed after the type was chosen. Opening the types again is enough for the
        // preview to use the new text, with no second EscolheTipo.
        dm->AbreTipos();
        QVERIFY(c->SubstituiVariaveis(0).corpo.startsWith(QStringLiteral("Lista:    Recursos de Palco")));
    }

    void destinatariosDigitados_data()
    {
        QTest::addColumn<QString>("enderecos");
        QTest::addColumn<QStringList>("linhas");
        QTest::newRow("um") << "ana@exemplo.org" << QStringList{"ana@exemplo.org"};
        QTest::newRow("dois") << "ana@exemplo.org; ana@trabalho.org" << QStringList{"ana@exemplo.org", "ana@trabalho.org"};
        // A piece that is not an address is dropped without losing the address before it.
        QTest::newRow("nota no fim") << "ana@exemplo.org;ligar antes" << QStringList{"ana@exemplo.org"};
        QTest::newRow("repetido") << "ana@exemplo.org;ana@exemplo.org" << QStringList{"ana@exemplo.org"};
    }

    void destinatariosDigitados()
    {
        QFETCH(QString, enderecos);
        QFETCH(QStringList, linhas);
        ComposicaoDeEmail::Destinatario ana;
        ana.nome = QStringLiteral("Ana");
        // One recipient is made for each accepted address, all with the same name: the row "dois"
        // gives two entries called Ana, and the space after the semicolon is not kept.
        c->IncluiDestinatario(ana, enderecos);
        QStringList obtidas;
        for (const auto &d : c->Destinatarios()) {
            QCOMPARE(d.nome, QStringLiteral("Ana"));
            // Typed recipients have no row in Participantes and carry -9999 as their code.
            QCOMPARE(d.codigo, -9999);
            obtidas << d.email;
        }
        QCOMPARE(obtidas, linhas);
        QCOMPARE(c->LegendaDestinatarios(), QStringLiteral("Destinatários(%1)").arg(linhas.size()));
    }

    void cadastradosRepetidosEInvalidos()
    {
        f->exec("UPDATE Participantes SET Email100 = 'maria@exemplo.org;maria@casa.org' WHERE Codigo = 2");
        f->exec("UPDATE Participantes SET Email100 = 'sem-arroba', NomeEmail = 'Pedro' WHERE Codigo = 4");
        const QString todos = TdmEmails::SQLDestinatariosEmail("Codigo IN (1, 2, 4)");
        // Pedro's address has no @, so he is returned as a line with his Nome, not the NomeEmail
        // 'Pedro'. João's one address and Maria's two make the 3 recipients.
        QCOMPARE(c->IncluiCadastrados(dm->DestinatariosEmail(todos, {})), QStringList{"   - Pedro Silva"});
        QCOMPARE(c->Destinatarios().size(), 3);
        // Again: João (one address) is told; Maria (two) is skipped silently.
        QCOMPARE(c->IncluiCadastrados(dm->DestinatariosEmail(todos, {})),
                 QStringList({"O destinatário \"João\" já está na lista!", "   - Pedro Silva"}));
        QCOMPARE(c->Destinatarios().size(), 3);
        QVERIFY(c->JaExisteEmail(QStringLiteral("Maria"), QStringLiteral("maria@casa.org")));
    }

    void aVerificacaoListaAsFaltas()
    {
        QVERIFY(c->EscolheTipo(codigoDe("Aniversário")));
        ComposicaoDeEmail::Destinatario digitado;
        digitado.nome = QStringLiteral("Visitante");
        c->IncluiDestinatario(digitado, QStringLiteral("visitante@exemplo.org"));
        // Maria loses her birth date after the fixture was filled, so exactly that variable is
        // missing for her.
        f->exec("UPDATE Participantes SET DataNasc = NULL WHERE Codigo = 2");
        incluiJoaoEMaria();
        const QStringList faltantes = c->Verifica();
        QCOMPARE(faltantes.mid(0, 2), MotorDeVariaveis::CabecalhoDeFaltantes());
        QVERIFY(faltantes.contains(QStringLiteral("     - <DataAnivPes> não encontrada em \"Maria Souza\"")));
        // The visitor was only typed in, so <NomePes> finds nobody, and the line shows empty
        // quotes instead of 'Visitante'. João has every value in use and must not be named.
        QVERIFY(faltantes.contains(QStringLiteral("     - <NomePes> não encontrada em \"\"")));
        QVERIFY(!faltantes.join(u'\n').contains(QStringLiteral("João")));
        // The check is over: a preview adds nothing any more.
        QCOMPARE(c->Verifica(), faltantes);
    }

    void osDialogosQueOCorpoPede_data()
    {
        QTest::addColumn<QString>("corpo");
        QTest::addColumn<bool>("evento");
        QTest::addColumn<bool>("valor");
        QTest::addColumn<bool>("escala");
        QTest::newRow("nada") << "Olá <NomePes>" << false << false << false;
        QTest::newRow("evento") << "Em <DataDoEvento>" << true << false << false;
        // Two dialogs can be asked for at once, and the longer name <ValorMoedaExtMin> counts as a
        // value just as <ValorMoeda> does.
        QTest::newRow("valor e escala") << "<ValorMoedaExtMin> <EscalaDeEquipe>" << false << true << true;
        QTest::newRow("valor só") << "<ValorMoeda>" << false << true << false;
    }

    void osDialogosQueOCorpoPede()
    {
        QFETCH(QString, corpo);
        QFETCH(bool, evento);
        QFETCH(bool, valor);
        QFETCH(bool, escala);
        const ComposicaoDeEmail::Pedidos p = ComposicaoDeEmail::DialogosDoCorpo(corpo);
        QCOMPARE(p.evento, evento);
        QCOMPARE(p.valor, valor);
        QCOMPARE(p.escala, escala);
    }

    void semEventoNaoHaDestinatarioParaUmCorpoDeEvento()
    {
        // An event name of blanks counts as none. A body without event variables needs no event,
        // even with a null name.
        QVERIFY(c->FaltaEvento(QStringLiteral("<NomeDoEvento>"), QStringLiteral("  ")));
        QVERIFY(!c->FaltaEvento(QStringLiteral("<NomeDoEvento>"), QStringLiteral("Culto")));
        QVERIFY(!c->FaltaEvento(QStringLiteral("<NomePes>"), QString()));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_ComposicaoDeEmail)
#include "tst_ComposicaoDeEmail.moc"
