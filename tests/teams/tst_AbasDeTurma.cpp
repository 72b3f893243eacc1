#include "support/EquipesFixture.h"

#include "core/db/JetConnection.h"
#include "teams/AbasDeTurma.h"
#include "teams/PaginaEquipe.h"
#include "teams/TfraAulasTurma.h"
#include "teams/dtmEquipes.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QPlainTextEdit>
#include <QDateEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

using MS = MessageService;

// A class page opened offscreen with its class tabs: the attendance grid of
// one date, clicked as the user clicks it, and the lists of the other tabs.
class tst_AbasDeTurma : public QObject
{
    Q_OBJECT

private slots:
    void attendanceGridForOneDate();
    void readOnlyGridWritesNothing();
    void leaderButtonOpensTheMembershipDialog();
    void registersOpenedBesideTheLists_data();
    void registersOpenedBesideTheLists();
    void observarEditsTheTeamsNotes();
    void externalClassTakesItsPlace();
};

namespace {

const QDate kDomingo(2026, 3, 8);

struct PaginaDeTurma
{
    explicit PaginaDeTurma(EquipesFixture &f) : f(f), dm(f.sessao(), f.settings)
    {
        f.exec(QStringLiteral("INSERT INTO TiposEquipe (Codigo, Nome) VALUES ('U', 'Turma'), ('C', 'Célula')"));
        turma = f.addEquipe(QStringLiteral("Turma de Jovens"), f.igreja, QStringLiteral("U"));
        f.exec(QStringLiteral("UPDATE Equipes SET DataInic = :i WHERE Codigo = :c"),
               {{QStringLiteral("i"), QDate(2026, 2, 1)}, {QStringLiteral("c"), turma}});
        f.exec(QStringLiteral("INSERT INTO DiasTurma (CodEquipe, DiaDaSemana, Horario) VALUES (:c, '1', '09:00')"),
               {{QStringLiteral("c"), turma}});
        f.exec(QStringLiteral("INSERT INTO ValoresChave (Tabela, UltimoCodigo) VALUES ('AulasEReunioes', 0)"));
        funcao = f.addFuncao(QStringLiteral("Professor"));
        for (const char *nome : {"Carla", "Ana", "Bruno"}) {
            const int p = f.addPessoa(QString::fromUtf8(nome));
            f.addMembro(turma, p);
            pessoas.append(p);
        }
        pagina = std::make_unique<PaginaEquipe>(dm, f.settings, f.sessao());
        // Stands for the membership dialog: adds Carla as the lesson's leader.
        // The registers stand-in adds a material or a theme, as a user would.
        abas = new AbasDeTurma(
            *pagina, dm, f.sessao(), f.settings,
            [this](int aula) {
                aulasPedidas.append(aula);
                this->f.exec(QStringLiteral("INSERT INTO LiderancaAulasEReunioes (CodAulaReuniao, CodParticipante, CodFuncao) "
                                            "VALUES (:a, :p, :f)"),
                             {{QStringLiteral("a"), aula}, {QStringLiteral("p"), pessoas.at(0)}, {QStringLiteral("f"), funcao}});
                return true;
            },
            [this](CadastrosDaTurma::Cadastro cadastro) {
                cadastros.append(cadastro);
                this->f.exec(cadastro == CadastrosDaTurma::Cadastro::Temas
                                 ? QStringLiteral("INSERT INTO Temas (Tema) VALUES ('Fé')")
                                 : QStringLiteral("INSERT INTO Bibliografias (Codigo, Nome) VALUES (7, 'Revista Jovem')"));
            });
        pagina->resize(1000, 700);
        pagina->show();
        dm.AbreEquipe(turma);
        pagina->Mostra();
        auto *tabs = pagina->findChild<QTabWidget *>(QStringLiteral("pcEquipes"));
        tabs->setCurrentWidget(pagina->Aba(QStringLiteral("tsPresencaClasse")));
        grade = pagina->findChild<QTableView *>(QStringLiteral("dbgrdPresencaTurma"));
    }
    QString presente(int pessoa)
    {
        return f.db()
            .Scalar(QStringLiteral("SELECT Presente FROM PresencaClasse WHERE CodParticipante = :p"), {{QStringLiteral("p"), pessoa}})
            .toString();
    }
    // The list of the Sunday, made through "Presenças" (its question answered).
    void criaLista()
    {
        pagina->findChild<QDateEdit *>(QStringLiteral("jvdtpckDataClasse"))->setDate(kDomingo);
        f.messages().answerDialog(MessageService::mrYes);
        abas->Aulas()->Presencas();
    }
    // The same list reloaded by a user without the right to record attendance.
    void recarregaSemDireito()
    {
        f.principal->permissoes->SetTodas(false);
        abas->Aulas()->Mostra({turma, false, QDate(2026, 2, 1), QDate()});
        abas->Aulas()->Presencas();
    }
    void clica(int linha, int coluna)
    {
        const QRect r = grade->visualRect(grade->model()->index(linha, coluna));
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, r.center());
    }
    EquipesFixture &f;
    TdmEquipes dm;
    std::unique_ptr<PaginaEquipe> pagina;
    AbasDeTurma *abas = nullptr;
    QTableView *grade = nullptr;
    int turma = 0;
    int funcao = 0;
    QVector<int> pessoas;
    QVector<int> aulasPedidas;
    QVector<CadastrosDaTurma::Cadastro> cadastros;
};

} // namespace

void tst_AbasDeTurma::attendanceGridForOneDate()
{
    EquipesFixture f;
    PaginaDeTurma p(f);
    QVERIFY(p.grade);
    QVERIFY(p.grade->isVisible());
    QCOMPARE(p.grade->model()->rowCount(), 0);
    p.pagina->findChild<QDateEdit *>(QStringLiteral("jvdtpckDataClasse"))->setDate(kDomingo);
    f.messages().answerDialog(MS::mrYes);
    QTest::mouseClick(p.pagina->findChild<QPushButton *>(QStringLiteral("btnListaPresenca")), Qt::LeftButton);
    QCOMPARE(p.grade->model()->rowCount(), 3);
    QCOMPARE(p.grade->model()->index(0, 0).data().toString(), QStringLiteral("Ana"));
    QCOMPARE(p.grade->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Aluno"));
    QCOMPARE(p.grade->model()->index(0, 2).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    auto *aulas = p.pagina->findChild<QTabWidget *>(QStringLiteral("pcAulas"));
    QCOMPARE(aulas->tabText(0), QStringLiteral("Lista de presença de 08/03/2026"));
    QVERIFY(aulas->isTabVisible(1));  // "Estudos" once the list exists
    // Unticking "Presente" of Ana writes at once and unticks her Bible.
    p.clica(0, 2);
    QCOMPARE(p.presente(p.pessoas.at(1)), QStringLiteral("N"));
    QCOMPARE(p.grade->model()->index(0, 2).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QCOMPARE(p.grade->model()->index(0, 5).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    // Her punctuality cannot change while she is absent.
    p.clica(0, 4);
    QCOMPARE(f.messages().lastText(),
             QStringLiteral("Você não pode alterar o valor da pontualidade porque o aluno não esteve presente nesta data!"));
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM AulasEReunioes WHERE CodEquipe = :c"), {{QStringLiteral("c"), p.turma}}), 1);
    // The timetable tab lists the class's day.
    auto *dias = p.pagina->findChild<QTableWidget *>(QStringLiteral("actDataTurmaGrade"));
    QCOMPARE(dias->rowCount(), 1);
    QCOMPARE(dias->item(0, 0)->text(), QStringLiteral("Domingo"));
    QVERIFY(!f.messages().pendingAnswers());
}

void tst_AbasDeTurma::readOnlyGridWritesNothing()
{
    EquipesFixture f;
    PaginaDeTurma p(f);
    p.criaLista();
    QCOMPARE(p.grade->model()->rowCount(), 3);
    // Without the right the same clicks write nothing.
    p.recarregaSemDireito();
    QVERIFY(!p.pagina->findChild<QPushButton *>(QStringLiteral("btnListaPresenca"))->isEnabled());
    QCOMPARE(p.grade->model()->rowCount(), 3);
    p.clica(0, 2);
    QCOMPARE(p.presente(p.pessoas.at(1)), QStringLiteral("S"));
}

// "Inclui líder/função" opens the membership dialog for the lesson of the
// date and shows the leaders it added; without the right nothing is opened.
void tst_AbasDeTurma::leaderButtonOpensTheMembershipDialog()
{
    EquipesFixture f;
    PaginaDeTurma p(f);
    p.criaLista();
    const int aula = p.abas->Aulas()->Presenca().Aula();
    QVERIFY(aula > 0);
    auto *botao = p.pagina->findChild<QPushButton *>(QStringLiteral("btnIncluiLiderAula"));
    auto *lideres = p.pagina->findChild<QTableWidget *>(QStringLiteral("dbgrdLiderancaAula"));
    QCOMPARE(lideres->rowCount(), 0);
    QTest::mouseClick(botao, Qt::LeftButton);
    QCOMPARE(p.aulasPedidas, QVector<int>{aula});
    QCOMPARE(lideres->rowCount(), 1);
    QCOMPARE(lideres->item(0, 0)->text(), QStringLiteral("Professor"));
    QCOMPARE(lideres->item(0, 1)->text(), QStringLiteral("Carla"));
    p.recarregaSemDireito();
    botao->setEnabled(true);  // even a button left enabled opens nothing
    QTest::mouseClick(botao, Qt::LeftButton);
    QCOMPARE(p.aulasPedidas.size(), 1);
}

// "Inserir" of the materials tab and the "..." buttons beside a topic's
// theme and material open their register; the box beside offers what was
// registered (a new material is the class's only once it is added to it,
// which the user is told first).
void tst_AbasDeTurma::registersOpenedBesideTheLists_data()
{
    QTest::addColumn<QString>("botao");
    QTest::addColumn<int>("cadastro");
    QTest::addColumn<QString>("aviso");
    QTest::addColumn<QString>("caixa");
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("oferecido");
    const int bib = int(CadastrosDaTurma::Cadastro::Bibliografias), temas = int(CadastrosDaTurma::Cadastro::Temas);
    QTest::newRow("Inserir of the materials") << "btnInserirBibliografia" << bib << "" << "dblcBibliografia"
                                              << "Revista Jovem" << true;
    QTest::newRow("themes beside a topic") << "btnCadastroTemas" << temas << "" << "dblcTema" << "Fé" << true;
    QTest::newRow("materials beside a topic")
        << "btnCadastroBibliografias" << bib
        << "A tela a seguir permite o cadastramento de novas bibliografias. Porém, para habilitar a utilização de uma "
           "nova bibliografia nesta turma, você deverá incluí-la utilizando a guia \"Bibliografia\" e os botões "
           "\"Novo\"/\"Salva\" para associá-la a esta turma."
        << "dblcBibliografiaTema" << "Revista Jovem" << false;
}

void tst_AbasDeTurma::registersOpenedBesideTheLists()
{
    QFETCH(QString, botao);
    QFETCH(int, cadastro);
    QFETCH(QString, aviso);
    QFETCH(QString, caixa);
    QFETCH(QString, item);
    QFETCH(bool, oferecido);
    EquipesFixture f;
    PaginaDeTurma p(f);
    p.criaLista();
    const int mensagens = int(f.messages().texts().size());
    auto *b = p.pagina->findChild<QPushButton *>(botao);
    QVERIFY(b && b->isEnabled());
    b->click();
    QCOMPARE(p.cadastros, QVector<CadastrosDaTurma::Cadastro>{CadastrosDaTurma::Cadastro(cadastro)});
    QCOMPARE(int(f.messages().texts().size()), mensagens + (aviso.isEmpty() ? 0 : 1));
    if (!aviso.isEmpty())
        QCOMPARE(f.messages().lastText(), aviso);
    QCOMPARE(p.pagina->findChild<QComboBox *>(caixa)->findText(item) >= 0, oferecido);
}

// The "Observar" box of the prerequisites edits the team's notes, the same
// field as the "Observações" tab: what is typed in one shows in the other
// and is saved with the team.
void tst_AbasDeTurma::observarEditsTheTeamsNotes()
{
    EquipesFixture f;
    PaginaDeTurma p(f);
    auto *observar = p.pagina->findChild<QPlainTextEdit *>(QStringLiteral("txtObservar"));
    auto *obs = p.pagina->findChild<QPlainTextEdit *>(QStringLiteral("txtObs"));
    QVERIFY(observar && obs);
    QVERIFY(p.pagina->Aba(QStringLiteral("tsPreRequisitos"))->isAncestorOf(observar));
    QVERIFY(observar->isReadOnly());
    p.dm.Altera();
    QVERIFY(!observar->isReadOnly());
    observar->setPlainText(QStringLiteral("Trazer a Bíblia"));
    QCOMPARE(obs->toPlainText(), QStringLiteral("Trazer a Bíblia"));
    obs->appendPlainText(QStringLiteral("e a revista"));
    QCOMPARE(observar->toPlainText(), QStringLiteral("Trazer a Bíblia\ne a revista"));
    QVERIFY(p.dm.Grava());
    QCOMPARE(f.db().Scalar(QStringLiteral("SELECT Obs FROM Equipes WHERE Codigo = :c"), {{QStringLiteral("c"), p.turma}}).toString(),
             QStringLiteral("Trazer a Bíblia\ne a revista"));
}

// Ticked "Externa", the class meets elsewhere: its "Local (externo)" tab
// shows where the lessons take place and the address, without the cell's
// own boxes, and what is typed there is saved with the class.
void tst_AbasDeTurma::externalClassTakesItsPlace()
{
    EquipesFixture f;
    PaginaDeTurma p(f);
    p.dm.Altera();
    p.pagina->findChild<QCheckBox *>(QStringLiteral("chkExterna"))->click();
    QWidget *aba = p.pagina->Aba(QStringLiteral("tsCelula"));
    auto *abas = p.pagina->findChild<QTabWidget *>(QStringLiteral("pcEquipes"));
    QCOMPARE(abas->tabText(abas->indexOf(aba)), QStringLiteral("Local (externo)"));
    abas->setCurrentWidget(aba);
    QCOMPARE(aba->findChild<QGroupBox *>(QStringLiteral("dbrdgrpLocalCelula"))->title(), QStringLiteral(" Local das aulas "));
    for (const char *daCelula : {"edNomeCelula", "cbLiderCelula", "chkCelulaAtiva", "dblcCelulaPai", "dtCriacaoCelula"})
        QVERIFY2(!aba->findChild<QWidget *>(QLatin1String(daCelula))->isVisible(), daCelula);
    auto *endereco = aba->findChild<QRadioButton *>(QStringLiteral("rbLocalE"));
    QVERIFY(endereco->isEnabled());
    endereco->click();
    auto *rua = aba->findChild<QLineEdit *>(QStringLiteral("dbedtEnderecoCelula"));
    QVERIFY(!rua->isReadOnly());
    QTest::keyClicks(rua, QStringLiteral("Rua das Flores"));
    QVERIFY(p.dm.Grava());
    const JetRecordset r = f.db().Query(
        QStringLiteral("SELECT Externa, TipoLocal, EnderecoCelula FROM Equipes WHERE Codigo = :c"), {{QStringLiteral("c"), p.turma}});
    QCOMPARE(r.value(0, 0).toString() + r.value(0, 1).toString() + QLatin1Char('|') + r.value(0, 2).toString(),
             QStringLiteral("SE|Rua das Flores"));
    QCOMPARE(rua->text(), QStringLiteral("Rua das Flores"));
    QVERIFY(rua->isReadOnly());
}

QTEST_MAIN(tst_AbasDeTurma)
#include "tst_AbasDeTurma.moc"
