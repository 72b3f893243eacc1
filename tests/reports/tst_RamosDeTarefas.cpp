/*
 * Presses OK in an offscreen parameter window for the event task lists and checks the outcome.
 * init() fills a database, registers the task branches with an executor that takes the place of
 * showing a dialog, and creates the window; a test then picks a report kind and an event and
 * presses OK. The executor draws a preview to a PDF and appends its caption and text to m_previas,
 * which the tests read. That list is emptied before each case, so its size tells how many previews
 * the case produced.
 */
#include "support/JanelaDeParametros.h"
#include "support/ParametrosFixture.h"

#include "TextoDoPdf.h"

#include "reports/RamosDeTarefas.h"
#include "reports/framParametro.h"

#include <QComboBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

// The event task lists launched from the parameter window offscreen: the
// event is required, an event without tasks prints nothing, and the list
// previewed is the kind's, titled with the event, in the order chosen.
class TstRamosDeTarefas : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void semEventoOuSemTarefas();
    void listaDoTipoNaOrdemEscolhida_data();
    void listaDoTipoNaOrdemEscolhida();

private:

    // Declared before m_j so that, with members destroyed in reverse order, the window also goes
    // first; its branches were registered with this fixture's database and settings.
    std::unique_ptr<ParametrosFixture> m_f;
    std::unique_ptr<JanelaDeParametros> m_j;
    QStringList m_previas;  // each preview's caption, then its pages' text
    QTemporaryDir m_dir;
};

void TstRamosDeTarefas::init()
{
    // Qt Test runs init() before each test function and each data row, so no case sees choices or
    // previews of another.
    m_f = std::make_unique<ParametrosFixture>();
    ParametrosFixture &f = *m_f;
    const int ana = f.addPessoa(QStringLiteral("Ana"));
    const int bruno = f.addPessoa(QStringLiteral("Bruno"));
    const int culto = f.addTipoEvento(QStringLiteral("Culto"));
    // Natal gets no tasks on purpose: choosing it passes the required-event check and reaches the
    // "nothing found" message.
    f.addEvento(QStringLiteral("Natal"), culto, QDate(2026, 12, 24), QDate(2026, 12, 24));
    const int pascoa = f.addEvento(QStringLiteral("Páscoa"), culto, QDate(2027, 3, 28), QDate(2027, 3, 28));
    f.addGrupoTarefa(1, QStringLiteral("Louvor"));
    f.addTipoTarefa(10, QStringLiteral("Ensaio"), 1);
    // The tasks go in as Ensaiar, Afinar, Comprar, an order that none of the expected lists has,
    // so a list printed unsorted fails.
    f.addTarefa({QStringLiteral("Ensaiar coral"), QStringLiteral("C"), QStringLiteral("9"), QStringLiteral("N"), bruno, 10, pascoa});
    f.addTarefa({QStringLiteral("Afinar piano"), QStringLiteral("N"), QStringLiteral("1"), QStringLiteral("N"), ana, 10, pascoa});
    f.addTarefa({QStringLiteral("Comprar pão"), QStringLiteral("A"), QStringLiteral("5"), QStringLiteral("N"), ana, 10, pascoa});
    m_j = std::make_unique<JanelaDeParametros>();
    m_previas.clear();
    // The preview is drawn on a PDF printer instead of shown.
    RamosDeTarefas::Registra(m_j->ramos, f.db(), f.settings, [this](QDialog &dialogo) {
        auto *previa = qobject_cast<QPrintPreviewDialog *>(&dialogo);
        if (!previa)
            return 0;
        const QString arquivo = m_dir.filePath(QStringLiteral("previa.pdf"));
        QPrinter impressora;
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(arquivo);
        // Emitting the signal by hand runs the connected drawing code before the next line, which
        // reads the PDF back.
        emit previa->paintRequested(&impressora);
        m_previas << previa->windowTitle() << PaginasDoPdf(arquivo).join(QLatin1Char('\f'));
        return 0;
    });
    m_j->Cria(f.sessao());
}

void TstRamosDeTarefas::cleanup()
{
    // The window goes before the fixture whose database its branches use.
    m_j.reset();
    m_f.reset();
}

void TstRamosDeTarefas::semEventoOuSemTarefas()
{
    ScriptedMessageService &msgs = m_f->messages();
    for (quint8 tipo : {RamosDeTarefas::kPorGrupo, RamosDeTarefas::kPorResponsavelComDetalhamento,
                        RamosDeTarefas::kPorResponsavelComAndamento}) {
        // The next round expects the event message again, so Mostra() must also bring the window
        // back without the event chosen in the round before.
        m_j->Mostra(tipo);
        msgs.clear();
        m_j->form->btnOKClick();
        QCOMPARE(msgs.texts(), QStringList{"Você precisa escolher um evento!"});
        QVERIFY(m_j->form->fraParamEvento()->Filtra());
        JanelaDeParametros::Escolhe(m_j->form->fraParamEvento(), QStringLiteral("Natal"));
        msgs.clear();
        m_j->form->btnOKClick();
        QCOMPARE(msgs.texts(), QStringList{QStringLiteral(
                                   "O relatório selecionado não encontrou nenhum registro com os parâmetros escolhidos! "
                                   "Altere os parâmetros ou retire algum filtro e tente novamente.")});
        QVERIFY(m_previas.isEmpty());
        QVERIFY(m_j->form->isVisible());
    }
}

void TstRamosDeTarefas::listaDoTipoNaOrdemEscolhida_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("ordem");
    QTest::addColumn<QString>("lista");
    QTest::addColumn<QStringList>("tarefas");
    // The status codes C, A and N sort here as Concluída, Em andamento, Não Iniciada; sorting the
    // codes themselves would put A before C.
    QTest::newRow("by group, status word") << 24 << "Status" << "Lista de Tarefas por Grupo"
                                           << QStringList{"Ensaiar coral", "Comprar pão", "Afinar piano"};
    QTest::newRow("by group, priority code") << 24 << "Prioridade" << "Lista de Tarefas por Grupo"
                                             << QStringList{"Afinar piano", "Comprar pão", "Ensaiar coral"};
    // The executor comes before the chosen order: Ana's two tasks, then Bruno's, although his
    // status word sorts first.
    QTest::newRow("by executor, status word") << 25 << "Status" << QStringLiteral("Lista de Tarefas por Responsável")
                                              << QStringList{"Comprar pão", "Afinar piano", "Ensaiar coral"};
    QTest::newRow("by executor, priority code") << 26 << "Prioridade" << QStringLiteral("Lista de Tarefas por Responsável")
                                                << QStringList{"Afinar piano", "Comprar pão", "Ensaiar coral"};
}

void TstRamosDeTarefas::listaDoTipoNaOrdemEscolhida()
{
    QFETCH(int, tipo);
    QFETCH(QString, ordem);
    QFETCH(QString, lista);
    QFETCH(QStringList, tarefas);
    m_j->Mostra(quint8(tipo));
    JanelaDeParametros::Escolhe(m_j->form->fraParamEvento(), QStringLiteral("Páscoa"));
    for (QRadioButton *r : m_j->form->findChildren<QRadioButton *>()) {
        if (r->text() == ordem)
            r->setChecked(true);
    }
    m_j->form->btnOKClick();
    QVERIFY(m_f->messages().texts().isEmpty());
    QCOMPARE(m_previas.size(), 2);
    QVERIFY2(m_previas.at(0).endsWith(QStringLiteral(" - ") + lista), qPrintable(m_previas.at(0)));
    const QString &texto = m_previas.at(1);
    QVERIFY(texto.contains(QStringLiteral("Páscoa")));
    QVERIFY(texto.contains(lista));
    // Starting at -1 makes one comparison check both presence and order: a missing task gives -1,
    // which is not greater than -1 or any later position.
    int antes = -1;
    for (const QString &t : tarefas) {
        const int aqui = texto.indexOf(t);
        QVERIFY2(aqui > antes, qPrintable(t));
        antes = aqui;
    }
    QVERIFY(m_j->form->isVisible());
}

QTEST_MAIN(TstRamosDeTarefas)
#include "tst_RamosDeTarefas.moc"
