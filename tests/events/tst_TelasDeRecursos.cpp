/*
 * Drives the resource dialogs and the reservation and rental pages through their widgets, then
 * checks the widgets, the data module and the stored rows. Tests that need a database fill a
 * RecursosFixture first, then build a TdmRecursosTecnicos on its session and settings, and last
 * the page or dialog that works on that module. Edits go both ways: a widget's change must reach
 * the module's field, and a change in the module must show in the widgets. Widgets are looked up
 * by object name, so renaming one in a form breaks a test at run time, not at compile time.
 */
#include "FilhoDaTela.h"
#include "support/RecursosFixture.h"

#include "core/services/MessageService.h"
#include "core/db/StoredDate.h"
#include "events/resources/PaginaRecurso.h"
#include "events/resources/PaginaReserva.h"
#include "events/resources/TdmRecursosTecnicos.h"
#include "events/resources/TfrmCadVariosRecursosMateriais.h"
#include "events/resources/TfrmEscolheTipoEvento.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

// The inventory's dialogs and the reservation page offscreen: what the
// user's typing and clicks lead to.
class tst_TelasDeRecursos : public QObject
{
    Q_OBJECT

private slots:
    void variosItensPeloDialogo();
    void escolhaDoTipoDeEvento();
    void paginaDaReservaFiltrada();
    void responsavelDaReservaLidoAoAbrir();
    void periodoDeAluguelNovo();
};

namespace {

using F = RecursosFixture;

} // namespace

void tst_TelasDeRecursos::variosItensPeloDialogo()
{
    F f;
    f.settings.SetJaGerouNumPat(true);
    const int tipo = f.addTipo(QStringLiteral("Cadeira"));
    // Being of the physical space group is what makes the item below a place that the dialog
    // offers in cbLocal.
    const int salao = f.addTipo(QStringLiteral("Salão"), TdmRecursosTecnicos::kGrupoEspacoFisico);
    // Must be stored before the dialog is built, because the places are counted right after
    // construction.
    f.exec(QStringLiteral("INSERT INTO RecursosTecnicos (Nome, CodTipo, FormaAquisicao, ForaDeUso, NecessitaManutencao) "
                          "VALUES ('Templo', :t, 'C', 'N', 'N')"),
           {{QStringLiteral("t"), salao}});
    TdmRecursosTecnicos dm(f.sessao(), f.settings);
    TfrmCadVariosRecursosMateriais dialogo(dm, tipo, QStringLiteral("Cadeira"));
    QCOMPARE(filho<QLineEdit>(dialogo, "edtNome")->text(), QStringLiteral("Cadeira"));
    QComboBox *local = filho<QComboBox>(dialogo, "cbLocal");
    QCOMPARE(local->count(), 2);  // none, and the temple

    // The field lets letters in, and the number is checked on OK. A refused quantity leaves the
    // dialog unaccepted, so it can be corrected and confirmed again.
    QTest::keyClicks(filho<QLineEdit>(dialogo, "edtQuantidade"), QStringLiteral("dez"));
    filho<QPushButton>(dialogo, "btnOK")->click();
    QCOMPARE(f.messages().lastText(), QStringLiteral("dez não é um número inteiro!"));
    QCOMPARE(dialogo.result(), int(QDialog::Rejected));

    // setText replaces the refused text; more key clicks would have added to it and given "dez2".
    filho<QLineEdit>(dialogo, "edtQuantidade")->setText(QStringLiteral("2"));
    // Row 0 is "none", so row 1 is the temple, and the new items get a CodLocal.
    local->setCurrentIndex(1);
    filho<QPushButton>(dialogo, "btnOK")->click();
    QCOMPARE(dialogo.result(), int(QDialog::Accepted));
    QCOMPARE(dialogo.Criados(), 2);
    // Filtering by tipo leaves the temple out, as its type is salao; the 2 rows are the new
    // chairs.
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM RecursosTecnicos WHERE CodTipo = :t AND CodLocal Is Not Null "
                                    "AND NumPat Is Not Null"),
                     {{QStringLiteral("t"), tipo}}),
             2);
}

void tst_TelasDeRecursos::escolhaDoTipoDeEvento()
{
    // This dialog gets its choices as a list, so no fixture is needed. Row 0 of the box is the
    // empty choice: row 2 is the second item, "Ensaio", with code 2.
    const QVector<TdmRecursosTecnicos::Item> tipos{{4, QStringLiteral("Culto")}, {2, QStringLiteral("Ensaio")}};
    TfrmEscolheTipoEvento escolha(tipos);
    QPushButton *ok = filho<QPushButton>(escolha, "btnOK");
    QVERIFY(!ok->isEnabled());
    filho<QComboBox>(escolha, "dblcTipoEvento")->setCurrentIndex(2);
    QVERIFY(ok->isEnabled());
    ok->click();
    QCOMPARE(escolha.Escolhido()->codigo, 2);

    // A type is picked before cancelling, so the empty result comes from the cancel and not from a
    // missing choice.
    TfrmEscolheTipoEvento cancelada(tipos);
    filho<QComboBox>(cancelada, "dblcTipoEvento")->setCurrentIndex(1);
    filho<QPushButton>(cancelada, "btnCancela")->click();
    QVERIFY(!cancelada.Escolhido());
}

void tst_TelasDeRecursos::paginaDaReservaFiltrada()
{
    F f;
    const int ensaio = f.addTipoEvento(QStringLiteral("Ensaio"));
    const int culto = f.addTipoEvento(QStringLiteral("Culto"));
    // One event of each type, so that filtering by one type must leave exactly one of them.
    f.addEvento(QStringLiteral("Culto de Natal"), F::em(24, 19), F::em(24, 21), false, culto);
    f.addEvento(QStringLiteral("Ensaio do coral"), F::em(22, 19), F::em(22, 21), false, ensaio);
    TdmRecursosTecnicos dm(f.sessao(), f.settings);
    // Stays 0 if no reason has this name.
    int interno = 0;
    for (const TdmRecursosTecnicos::Item &m : dm.Motivos())
        if (m.nome == QLatin1String("Evento Interno"))
            interno = m.codigo;
    PaginaReserva pagina(dm);
    QToolButton *filtro = filho<QToolButton>(pagina, "spdbtnFiltraTipoEvento");
    QComboBox *eventos = filho<QComboBox>(pagina, "dblcEventoReserva");
    QLabel *rotulo = filho<QLabel>(pagina, "lblEventoReserva");
    dm.NovaReserva(f.addRecurso(QStringLiteral("Projetor")));
    dm.SetCampoReserva(QStringLiteral("CodMotivo"), interno);
    pagina.Mostra();
    QVERIFY(filtro->isEnabled());
    QCOMPARE(eventos->count(), 3);  // none and the two internal events

    // The filter is set on the module and Mostra is not called again: button, label and list must
    // follow the module by themselves.
    dm.FiltraEventos(TdmRecursosTecnicos::Item{culto, QStringLiteral("Culto")});
    QVERIFY(filtro->isChecked());
    QCOMPARE(rotulo->text(), QStringLiteral("Evento (mostrando apenas \"Culto\")"));
    QCOMPARE(eventos->count(), 2);
    // The text starts with the event type's name, not with "Culto de Natal", followed by the start
    // time.
    QCOMPARE(eventos->itemText(1), QStringLiteral("Culto - 24/03/2026 19:00"));

    // Delete empties the reason, and with it the event.
    QComboBox *motivo = filho<QComboBox>(pagina, "dblcMotivoReserva");
    QTest::keyClick(motivo, Qt::Key_Delete);
    QVERIFY(dm.CampoReserva(QStringLiteral("CodMotivo")).isNull());
    QCOMPARE(motivo->currentIndex(), 0);
    QCOMPARE(eventos->count(), 1);

    // Cancelling drops the filter along with the reservation: the button is released and disabled,
    // and the label loses its suffix.
    dm.CancelaReserva();
    QVERIFY(!filtro->isChecked());
    QVERIFY(!filtro->isEnabled());
    QCOMPARE(rotulo->text(), QStringLiteral("Evento"));
}

// Anybody may answer for a reservation: the box shows the one who does
// alone, and reads the church's people when the user opens it.
void tst_TelasDeRecursos::responsavelDaReservaLidoAoAbrir()
{
    F f;
    const int maria = f.addPessoa(QStringLiteral("Maria"));
    // Added after Maria but listed before her, which shows that the box is not in order of
    // insertion.
    f.addPessoa(QStringLiteral("Ana"));
    TdmRecursosTecnicos dm(f.sessao(), f.settings);
    PaginaReserva pagina(dm);
    QComboBox *responsavel = filho<QComboBox>(pagina, "dblcResponsavelReserva");
    dm.NovaReserva(f.addRecurso(QStringLiteral("Projetor")));
    dm.SetCampoReserva(QStringLiteral("CodParticipante"), maria);
    pagina.Mostra();
    // The empty row and Maria.
    QCOMPARE(responsavel->count(), 2);
    QCOMPARE(responsavel->currentText(), QStringLiteral("Maria"));
    // Opening the box reads the people. Maria moves from row 1 to row 2, and must still be the one
    // selected.
    responsavel->showPopup();
    QCOMPARE(responsavel->count(), 3);
    QCOMPARE(responsavel->itemText(1), QStringLiteral("Ana"));
    QCOMPARE(responsavel->currentText(), QStringLiteral("Maria"));
    responsavel->hidePopup();
    // Stands for the user's pick. The current row is still Maria's, so the page has to use the row
    // that the signal carries.
    emit responsavel->activated(1);
    QCOMPARE(dm.CampoReserva(QStringLiteral("CodParticipante")).toInt(), f.sessao().Conexao()
                 .Scalar(QStringLiteral("SELECT Codigo FROM Participantes WHERE Nome = 'Ana'")).toInt());
    dm.CancelaReserva();
}

// A new rental period starts at the file server's time (to the minute the
// boxes show); a period cost that is not an amount is refused, not dropped.
void tst_TelasDeRecursos::periodoDeAluguelNovo()
{
    F f;
    // The 45 seconds must be dropped for the comparison with 9:30 to hold.
    f.agora = QDateTime(QDate(2026, 3, 10), QTime(9, 30, 45), Qt::UTC);
    const int mesa = f.addRecurso(QStringLiteral("Mesa de som"), QStringLiteral("A"));
    TdmRecursosTecnicos dm(f.sessao(), f.settings);
    RecordStateProtocol estado(f.messages());
    PaginaRecurso pagina(dm, f.db(), f.messages(), estado);
    QVERIFY(dm.AbreRecurso(mesa));
    pagina.actIncluiEmpAluguel();
    QDateTimeEdit *inicio = filho<QDateTimeEdit>(pagina, "fraDataHoraInicEmpAluguel");
    QCOMPARE(StoredDate::wallClock(inicio->dateTime()), F::em(10, 9, 30));
    QCOMPARE(StoredDate::wallClock(filho<QDateTimeEdit>(pagina, "fraDataHoraFimEmpAluguel")->dateTime()),
             F::em(10, 9, 30));

    // With the end after the start, the cost is the one entry left that stops the save.
    filho<QDateTimeEdit>(pagina, "fraDataHoraFimEmpAluguel")->setDateTime(F::em(12, 18));
    QLineEdit *custo = filho<QLineEdit>(pagina, "edtCustoEmpAluguel");
    QVERIFY(custo->isEnabled());
    custo->setText(QStringLiteral("cem"));
    pagina.actSalvaEmpAluguel();
    QCOMPARE(f.messages().lastText(), QStringLiteral("cem não é um valor em reais!"));
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM AluguelEmprestimo")), 0);
    // The refused save left the period in edition, so correcting the cost and saving again is
    // enough. The decimal comma is understood: "150,00" is stored as 150.
    custo->setText(QStringLiteral("150,00"));
    pagina.actSalvaEmpAluguel();
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM AluguelEmprestimo WHERE Custo = 150")), 1);
}

// The class is declared in a .cpp file, so its moc output has to be included here, after the
// class.
QTEST_MAIN(tst_TelasDeRecursos)
#include "tst_TelasDeRecursos.moc"
