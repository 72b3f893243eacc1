/*
 * Drives the qualification chooser over a small database with three qualifications, one of them
 * already held by the person, and compares its list, messages, OK button and stored rows with the
 * expected ones. init() builds the database and the data module anew, then janela() creates and
 * prepares the window on them. responde() comes after janela(), because it sets its callback on
 * the window that exists at that moment. The callback receives the dialogs the chooser opens,
 * fills them in and hands back their result, so no test waits for a user.
 */
#include "BancoDeTeste.h"

#include "ItensDaCaixa.h"
#include "mainwindow/qualifications/TiposDeQualificacao.h"
#include "people/dtmFuncoes.h"
#include "people/formEscolheQualificacao.h"
#include "people/formFiltraFuncoes.h"
#include "people/formIncluiFuncao.h"
#include "people/framTipoDeQualificacao.h"
#include "people/framTiposDeQualificacao.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

class Banco : public BancoDeTeste
{
public:
    Banco() { Cria({"Participantes", "Funcoes", "TiposFuncao", "ParticipanteXFuncoes"}); }
    int item(const QString &nome, int tipo)
    {
        exec("INSERT INTO Funcoes (Nome, TipoFuncao) VALUES (:n, :t)", {{"n", nome}, {"t", tipo}});
        // The new code is read back as the highest one, which holds as long as codes grow and
        // nothing else inserts between the two statements.
        return db().Scalar("SELECT Max(Codigo) FROM Funcoes").toInt();
    }
    void daItem(int p, int f)
    {
        exec("INSERT INTO ParticipanteXFuncoes (CodParticipante, CodFuncao) VALUES (:p, :f)", {{"p", p}, {"f", f}});
    }
    int itensDe(int p) { return count("SELECT Count(*) FROM ParticipanteXFuncoes WHERE CodParticipante = :p", {{"p", p}}); }
};

// Only a key: the rows in ParticipanteXFuncoes use it, and the person's name reaches the window
// through Prepara().
constexpr int kAna = 7;

} // namespace

// The qualification chooser of adding people to a team, with its kind
// filter and its new item, answered in place of their modal showings.
class tst_EscolhaDeQualificacao : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void opensWithTheCallersKinds_data();
    void opensWithTheCallersKinds();
    void filterReplacesTheList();
    void newItemIsListedAndChosen_data();
    void newItemIsListedAndChosen();
    void okGivesThePersonTheItemOnce();

private:
    TfrmEscolheQualificacao &janela(bool mostrarApenas, QList<int> tipos);
    // Answers every window the chooser shows with this.
    void responde(std::function<void(QDialog &)> resposta);

    // Members are destroyed from the last to the first, so the window goes before the data module
    // it refers to, and that one before the database.
    std::unique_ptr<Banco> b;
    std::unique_ptr<TdmFuncoes> dm;
    std::unique_ptr<TfrmEscolheQualificacao> escolha;
    int alto = 0, tenor = 0, ingles = 0;
};

void tst_EscolhaDeQualificacao::init()
{
    // The window left by the previous test was built on *dm, so it has to go before dm is
    // replaced.
    escolha.reset();
    b = std::make_unique<Banco>();
    dm = std::make_unique<TdmFuncoes>(b->sessao());
    // Inserted out of alphabetical order on purpose for the lists: Tenor, Alto, Inglês here must
    // come out as Alto, Inglês, Tenor.
    tenor = b->item("Tenor", 2);
    alto = b->item("Alto", 2);
    ingles = b->item("Inglês", 23);
    b->daItem(kAna, alto);
}

TfrmEscolheQualificacao &tst_EscolhaDeQualificacao::janela(bool mostrarApenas, QList<int> tipos)
{
    // Replaces any earlier window, so a reference from a previous call is no longer valid after
    // this one.
    escolha = std::make_unique<TfrmEscolheQualificacao>(*dm);
    escolha->Prepara({kAna, QStringLiteral("Ana"), mostrarApenas, std::move(tipos)});
    return *escolha;
}

void tst_EscolhaDeQualificacao::responde(std::function<void(QDialog &)> resposta)
{
    // The callback stands where the modal loop would run, so the answer itself must accept or
    // reject the dialog; otherwise the result stays 0. It is captured by value because the window
    // keeps it after this function returns.
    escolha->SetExecuta([resposta](QDialog &d) {
        resposta(d);
        return d.result();
    });
}

void tst_EscolhaDeQualificacao::opensWithTheCallersKinds_data()
{
    // Qt Test runs a _data function before the test of the same name, and QFETCH finds the columns
    // by name and type, so both sides must change together.
    QTest::addColumn<bool>("mostrarApenas");
    QTest::addColumn<QList<int>>("tipos");
    QTest::addColumn<QStringList>("lista");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("every item, held ones too") << false << QList<int>{} << QStringList{"Alto", "Inglês", "Tenor"} << "";
    // Kinds 2 and 23 match all three items; Alto drops out because Ana holds it, leaving Inglês
    // and Tenor.
    QTest::newRow("the kinds ticked, held ones left out") << true << QList<int>{2, 23} << QStringList{"Inglês", "Tenor"} << "";
    QTest::newRow("one kind") << true << QList<int>{23} << QStringList{"Inglês"} << "";
    // An empty set of kinds means everything when mostrarApenas is false, but with true it gives
    // an empty list and the warning.
    QTest::newRow("no kind ticked") << true << QList<int>{} << QStringList{} << "Pelo menos 1 item deverá estar marcado!";
}

void tst_EscolhaDeQualificacao::opensWithTheCallersKinds()
{
    QFETCH(bool, mostrarApenas);
    QFETCH(QList<int>, tipos);
    QFETCH(QStringList, lista);
    QFETCH(QString, mensagem);
    TfrmEscolheQualificacao &j = janela(mostrarApenas, tipos);
    QCOMPARE(itensDaCaixa(j.dblcFuncoes()), lista);
    QCOMPARE(b->messages().lastText(), mensagem);
    // Nothing is chosen on opening, even when the list holds a single item.
    QVERIFY(!j.btnOK()->isEnabled());
    QCOMPARE(j.windowTitle(), QStringLiteral("Escolha de Qualificação"));
}

void tst_EscolhaDeQualificacao::filterReplacesTheList()
{
    TfrmEscolheQualificacao &j = janela(true, {23});
    // The filter opens with the caller's kinds; OK needs one at least.
    QSet<int> vistos;
    responde([&vistos](QDialog &d) {
        auto &filtro = dynamic_cast<TfrmFiltraFuncoes &>(d);
        vistos = filtro.Tipos();
        filtro.Lista()->MarcaTodas(false);
        // With no kind ticked the filter refuses and its result stays 0, so the same dialog can be
        // corrected and confirmed again below.
        filtro.Ok();
        QVERIFY(!filtro.result());
        // A kind's code is not its row in the check list; PosicaoDoTipo() turns kind 2 into the
        // row for the filter's own list.
        filtro.Lista()->chklstTipos()->item(TiposDeQualificacao::PosicaoDoTipo(TiposDeQualificacao::Lista::Filtro, 2))
            ->setCheckState(Qt::Checked);
        filtro.Ok();
    });
    j.Filtra();
    QCOMPARE(vistos, QSet<int>{23});
    QCOMPARE(b->messages().texts(), QStringList{"Pelo menos 1 item deverá estar marcado!"});
    // Kind 2 covers Alto and Tenor, Alto is already held, and Inglês of kind 23 has left the list.
    QCOMPARE(itensDaCaixa(j.dblcFuncoes()), QStringList{"Tenor"});
    // Cancelling warns and keeps the list.
    responde([](QDialog &d) {
        d.findChild<QListWidget *>()->item(0)->setCheckState(Qt::Checked);
        d.findChild<QPushButton *>(QStringLiteral("btnCancela"))->click();
    });
    j.Filtra();
    QCOMPARE(b->messages().lastText(), QStringLiteral("Ao cancelar, nenhuma função será selecionada! "));
    QCOMPARE(itensDaCaixa(j.dblcFuncoes()), QStringList{"Tenor"});
}

void tst_EscolhaDeQualificacao::newItemIsListedAndChosen_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QStringList>("lista");
    QTest::newRow("a kind of the filter") << "Baixo d'água" << 2 << "" << QStringList{"Baixo d'água", "Tenor"};
    // Listed all the same, or it could not be chosen.
    QTest::newRow("a kind outside the filter") << "Violão" << 1 << "" << QStringList{"Tenor", "Violão"};
    QTest::newRow("empty name") << "  " << 2 << "O nome da qualificação não pode estar vazio!" << QStringList{"Tenor"};
    QTest::newRow("no kind") << "Flauta" << 0 << "O tipo da qualificação não pode estar vazio!" << QStringList{"Tenor"};
    // Differs from the stored "Tenor" only in case, so the check for an existing name has to
    // ignore case.
    QTest::newRow("a name that exists") << "tenor" << 2 << "Este nome de qualificação já existe!" << QStringList{"Tenor"};
}

void tst_EscolhaDeQualificacao::newItemIsListedAndChosen()
{
    QFETCH(QString, nome);
    QFETCH(int, tipo);
    QFETCH(QString, mensagem);
    QFETCH(QStringList, lista);
    TfrmEscolheQualificacao &j = janela(true, {2});
    responde([&](QDialog &d) {
        auto &inclusao = dynamic_cast<TfrmIncluiFuncao &>(d);
        QCOMPARE(inclusao.windowTitle(), QStringLiteral("Inclusão de Qualificação"));
        inclusao.edtNome()->setText(nome);
        // Kind 0 stands for no choice: no button is clicked and the dialog has to refuse.
        if (tipo)
            inclusao.rdgrpTipo()->Botoes()->button(tipo)->click();
        inclusao.findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
    });
    // Counted before the dialog opens, so a refused name can be shown to have added no row.
    const int antes = b->count("SELECT Count(*) FROM Funcoes");
    j.IncluiFuncao();
    QCOMPARE(b->messages().lastText(), mensagem);
    QCOMPARE(itensDaCaixa(j.dblcFuncoes()), lista);
    if (!mensagem.isEmpty()) {
        QCOMPARE(b->count("SELECT Count(*) FROM Funcoes"), antes);
        QVERIFY(!j.btnOK()->isEnabled());
        return;
    }
    QCOMPARE(j.dblcFuncoes()->currentText(), nome);
    QVERIFY(j.btnOK()->isEnabled());
    // The combo box keeps the item's code as the data of its entry, which leads back to the stored
    // row.
    const int codigo = j.dblcFuncoes()->currentData().toInt();
    QCOMPARE(dm->RetornaTipoFuncao(codigo), tipo);
    // The name is compared as stored, which also covers the apostrophe in "Baixo d'água".
    QCOMPARE(b->db().Scalar("SELECT Nome FROM Funcoes WHERE Codigo = :c", {{"c", codigo}}).toString(), nome);
}

void tst_EscolhaDeQualificacao::okGivesThePersonTheItemOnce()
{
    TfrmEscolheQualificacao &j = janela(false, {});
    // Alto can be chosen here because a list with mostrarApenas false includes the items already
    // held.
    j.SetCodFuncao(alto);
    QVERIFY(j.btnOK()->isEnabled());
    j.btnOK()->click();
    QCOMPARE(b->messages().lastText(), QStringLiteral("Qualificação já associada para esta pessoa!"));
    // After the refusal the window stays open with no choice recorded, and Ana still has her one
    // row from init().
    QVERIFY(!j.Escolhida());
    QVERIFY(!j.result());
    QCOMPARE(b->itensDe(kAna), 1);
    j.SetCodFuncao(tenor);
    j.btnOK()->click();
    QCOMPARE(j.result(), int(QDialog::Accepted));
    QVERIFY(j.Escolhida());
    QCOMPARE(j.Escolhida()->codFuncao, tenor);
    QCOMPARE(j.Escolhida()->nomeFuncao, QStringLiteral("Tenor"));
    // One row from init() plus Tenor makes 2; the refused click on Alto added none.
    QCOMPARE(b->itensDe(kAna), 2);
    QVERIFY(!b->db().InTransaction());
}

// The Q_OBJECT class is declared in this .cpp, so its moc output has to be included after it.
QTEST_MAIN(tst_EscolhaDeQualificacao)
#include "tst_EscolhaDeQualificacao.moc"
