/*
 * Seeds one small family and its records, then launches each report through the parameter window's
 * "OK". The base class supplies Abre and m_janela; init creates the extra tables, inserts the
 * rows, registers the branches with a recording callback and only then creates the window. The
 * same few rows serve all the reports, so a run without filters finds something to print, and one
 * added filter or one deletion is enough to leave nothing.
 */
#include "support/ParametrosFixture.h"
#include "support/TesteDeRamo.h"

#include "ReferenceTables.h"
#include "core/db/StoredDate.h"
#include "reports/framParametro.h"
#include "reports/pessoas/RamosDeFamiliasEHistorico.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QTest>

namespace {

// Compared in full with the message list, so the wording must match that of the reports to the
// letter.
const QString kNadaEncontrado = QStringLiteral(
    "O relatório selecionado não encontrou nenhum registro com os parâmetros escolhidos! Altere os parâmetros ou "
    "retire algum filtro e tente novamente.");

} // namespace

// The family, history, contribution, qualification and statistics reports
// launched from the report-parameter window: each previews under its own
// window name, or tells the user why there is nothing to print.
class tst_RamosDeFamiliasEHistorico : public TesteDeRamo
{
    Q_OBJECT

private slots:
    void init();
    void despacho_data();
    void despacho();
    void familiasSemNenhumRelacionamento();
    void estatisticas();
    void historicoPeloComplemento();

private:
    void mostra(quint8 tipo) { m_janela->Mostra(tipo); }
    // Returns the new person's code, which the relationship and the other records refer to.
    int pessoa(const QString &nome, const QString &sexo);

    ParametrosFixture *m_f = nullptr;
    // Borrowed from m_janela, which owns the form. It is set at the end of init, after Cria.
    TfrmRelatParamVertical *m_form = nullptr;
    QStringList m_janelas;
};

// Adds a person and then fills the columns that the reports filter on. The sex also decides the
// family role: "M" gives LiderFamiliar 'S', anything else 'N', so Abel leads the family and Bela
// does not. Both are active and born on 1 April 1980.
int tst_RamosDeFamiliasEHistorico::pessoa(const QString &nome, const QString &sexo)
{
    const int codigo = m_f->addPessoa(nome);
    m_f->exec(QStringLiteral("UPDATE Participantes SET TipoPessoa = 'F', Sexo = :s, CodVinculo = 'M', Ativo = 'S', "
                             "EstadoCivil = 1, LiderFamiliar = :l, DataNasc = :d, Congrega = 'L' WHERE Codigo = :c"),
              {{"s", sexo}, {"l", sexo == QLatin1String("M") ? "S" : "N"},
               {"d", StoredDate::wallClock(QDate(1980, 4, 1))}, {"c", codigo}});
    return codigo;
}

void tst_RamosDeFamiliasEHistorico::init()
{
    m_f = Abre<ParametrosFixture>();
    // These tables must exist before the inserts below and before any report reads them.
    ReferenceTables::Create(m_f->db(), {"Relacionamentos", "TiposRelacionamento", "FaixasEtarias", "Historico",
                                        "TiposHistorico", "TiposMovimento", "Movimento", "PlanoDeContas",
                                        "ParticipanteXFuncoes", "Funcoes", "TiposFuncao"});
    // Code 8 is repeated as a literal in the relationship below; the two must stay equal for Abel
    // and Bela to be joined as husband and wife.
    m_f->exec(QStringLiteral("INSERT INTO TiposRelacionamento (Codigo, OrigemM, OrigemF, DestinoM, DestinoF, NumSeq) "
                             "VALUES (8, 'Esposo', 'Esposa', 'Esposo', 'Esposa', 1)"));
    const int abel = pessoa(QStringLiteral("Abel"), QStringLiteral("M"));
    m_f->exec(QStringLiteral("INSERT INTO Relacionamentos (CodOrigem, CodDestino, CodTipoRelacionamento) VALUES (:o, :d, 8)"),
              {{"o", abel}, {"d", pessoa(QStringLiteral("Bela"), QStringLiteral("F"))}});
    // A baptism of 2001, in the history and as an admission.
    m_f->exec(QStringLiteral("INSERT INTO TiposHistorico (Codigo, Nome) VALUES (1, 'Batismo')"));
    m_f->exec(QStringLiteral("INSERT INTO TiposMovimento (Codigo, Nome, Sentido) VALUES (1, 'Batismo', 'A')"));
    // One set of values for the four records of Abel that follow, so his history item, admission
    // and tithe all carry 10 June 2001. The qualification uses only the person's code.
    const QVariantMap item{{"p", abel}, {"d", StoredDate::wallClock(QDate(2001, 6, 10))}};
    m_f->exec(QStringLiteral("INSERT INTO Historico (CodParticipante, CodTipoHistorico, Data) VALUES (:p, 1, :d)"), item);
    m_f->exec(QStringLiteral("INSERT INTO Movimentacoes (CodParticipante, CodTipoMov, Sentido, Data, Externo) "
                             "VALUES (:p, 1, 'A', :d, 'N')"), item);
    // His tithe of that day, and his qualification.
    m_f->exec(QStringLiteral("INSERT INTO PlanoDeContas (Codigo, Nome, MostrarEmPlanContrib) VALUES (1, 'Dízimo', 'S')"));
    // The same day is bound to both the entry date and the movement date, so a period filter gives
    // one result whichever of the two it looks at.
    m_f->exec(QStringLiteral("INSERT INTO Movimento (Codigo, CodOrigem, TipoOrigem, CodPlanoDeConta, TipoMovimento, Valor, "
                             "DataEntrada, DataMovimento) VALUES (1, :p, 'P', 1, 'E', 50, :d, :d)"), item);
    m_f->exec(QStringLiteral("INSERT INTO TiposFuncao (Codigo, Nome) VALUES (1, 'Ministérios')"));
    m_f->exec(QStringLiteral("INSERT INTO Funcoes (Codigo, Nome, TipoFuncao) VALUES (1, 'Louvor', 1)"));
    m_f->exec(QStringLiteral("INSERT INTO ParticipanteXFuncoes (CodParticipante, CodFuncao) VALUES (:p, 1)"), item);
    m_janelas.clear();
    // Notes the name of the dialog and closes it with 0. A run stopped by a message never gets
    // here, which leaves m_janelas empty.
    RamosDeFamiliasEHistorico::Registra(m_janela->ramos, m_f->settings, [this](QDialog &d) {
        m_janelas << d.objectName();
        return 0;
    });
    m_janela->Cria(m_f->sessao());
    m_form = m_janela->form.get();
}

void tst_RamosDeFamiliasEHistorico::despacho_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("janela");
    // The name may belong to a filter frame or to a plain check box; despacho works out which.
    QTest::addColumn<QString>("filtro"); // a box that, ticked, leaves nothing to print
    QTest::newRow("qualificações") << 8 << "relFuncoesXParticipantes" << "fraParamFuncao"; // ticked, none chosen
    QTest::newRow("contribuições") << 51 << "relContrib" << "chkFiltraPeriodo";
    QTest::newRow("contribuições por tipo") << 52 << "relContribPorTipo" << "chkFiltraPeriodo";
    QTest::newRow("contribuições familiares") << 53 << "relContribuicoesFamiliares" << "chkFiltraPeriodo";
    QTest::newRow("histórico") << 43 << "relHistorico" << "chkFiltraPeriodo"; // this month
    QTest::newRow("movimentação") << 47 << "relMovimentos" << "chkFiltraPeriodo";
    // Needs the upper age of 10 that despacho sets: Abel, born in 1980, is far above it.
    QTest::newRow("famílias") << 57 << "relFamiliares" << "chkFiltraIdadePai";
    QTest::newRow("casais") << 58 << "relCasais" << "chkFiltraAnosDeCasados"; // no wedding date
}

// Two "OK"s per row. The first, with the window as shown, must preview without a word; the second,
// with the row's filter ticked, must give the message and no preview. Together they show that the
// filter, and not missing data, emptied the report.
void tst_RamosDeFamiliasEHistorico::despacho()
{
    QFETCH(int, tipo);
    QFETCH(QString, janela);
    QFETCH(QString, filtro);
    mostra(quint8(tipo));
    m_f->messages().clear();
    m_form->btnOKClick();
    QCOMPARE(m_f->messages().texts(), QStringList());
    QCOMPARE(m_janelas, QStringList{janela});

    // The band of 0 to 10 years holds nobody here: the common message, no preview.
    m_janelas.clear();
    // Frame gives null for a name that is no frame, and the name is then looked up as a check box.
    if (TfraParametro *frame = m_form->Frame(filtro))
        frame->SetFiltra(true);
    else
        m_form->findChild<QCheckBox *>(filtro)->setChecked(true);
    // Set in each row without distinction, though it is there for the row "famílias", whose filter
    // is the father's age.
    m_form->findChild<QSpinBox *>(QStringLiteral("JvSpinEditIdadePaiFinal"))->setValue(10);
    m_form->btnOKClick();
    QVERIFY(m_janelas.isEmpty());
    // The messages were not cleared after the first run, so a single text here also confirms that
    // the first run gave none.
    QCOMPARE(m_f->messages().texts(), QStringList{kNadaEncontrado});
}

// With no relationship at all, the families report gives a message of its own instead of the
// common one, so the user is not told to loosen filters that are not the cause.
void tst_RamosDeFamiliasEHistorico::familiasSemNenhumRelacionamento()
{
    m_f->exec(QStringLiteral("DELETE FROM Relacionamentos"));
    mostra(57);
    m_f->messages().clear();
    m_form->btnOKClick();
    QVERIFY(m_janelas.isEmpty());
    QCOMPARE(m_f->messages().texts(),
             QStringList{"Não há nenhuma família a partir de nenhum líder familiar cadastrado no sistema!"});
}

void tst_RamosDeFamiliasEHistorico::estatisticas()
{
    mostra(60);
    m_f->messages().clear();
    m_form->btnOKClick();
    QCOMPARE(m_janelas, QStringList{"relEstatisticas"});
    // Every box unticked: no line, the common message.
    m_janelas.clear();
    // These three boxes choose the blocks of lines; with all of them off the report has no line
    // left and is treated as empty.
    for (const char *caixa : {"chkEstatTotGerais", "chkEstatIgreja", "chkEstatCong"})
        m_form->findChild<QCheckBox *>(QString::fromLatin1(caixa))->setChecked(false);
    m_form->btnOKClick();
    QVERIFY(m_janelas.isEmpty());
    QCOMPARE(m_f->messages().texts(), QStringList{kNadaEncontrado});
}

// A history type with a complement: its group stands below the type's frame
// and, ticked, keeps the items of the text typed.
void tst_RamosDeFamiliasEHistorico::historicoPeloComplemento()
{
    // Only the first complement is named, so the window should offer one complement group and not
    // the second.
    m_f->exec(QStringLiteral("INSERT INTO TiposHistorico (Codigo, Nome, NomeComp1, TipoComp1) VALUES (2, 'Profissão de Fé', 'Igreja', 'TL')"));
    // The item takes Abel's birth date as its date. Only the type and the text "Igreja Central"
    // matter to this test.
    m_f->exec(QStringLiteral("INSERT INTO Historico (CodParticipante, CodTipoHistorico, Data, Complemento) "
                             "SELECT Codigo, 2, DataNasc, 'Igreja Central' FROM Participantes WHERE Nome = 'Abel'"));
    mostra(43);
    TfraParametro *tipo = m_form->fraParamTipoHistorico();
    tipo->SetFiltra(true);
    tipo->SetChave(2);
    // No list is opened in this test, so the signal of its closing is sent by hand after the key
    // is set. The complement groups are checked only after it.
    emit tipo->fechouLista();
    QVERIFY(m_form->NaFolha(QStringLiteral("grpbxFiltraComplemento1")));
    QVERIFY(!m_form->NaFolha(QStringLiteral("grpbxFiltraComplemento2")));
    m_form->findChild<QCheckBox *>(QStringLiteral("chkFiltraComplemento1"))->setChecked(true);
    auto *texto = m_form->findChild<QComboBox *>(QStringLiteral("cbComplemento1"));
    // The type alone would still find Abel's item. Getting nothing with "Igreja Nova" proves that
    // the typed text takes part in the filter.
    texto->setEditText(QStringLiteral("Igreja Nova"));
    m_f->messages().clear();
    m_form->btnOKClick();
    QVERIFY(m_janelas.isEmpty());
    QCOMPARE(m_f->messages().texts(), QStringList{kNadaEncontrado});
    // Same window, same ticks, only the text changes, and the item comes back. The old message is
    // still in the list, so only the preview is checked.
    texto->setEditText(QStringLiteral("Igreja Central"));
    m_form->btnOKClick();
    QCOMPARE(m_janelas, QStringList{"relHistorico"});
}

QTEST_MAIN(tst_RamosDeFamiliasEHistorico)
#include "tst_RamosDeFamiliasEHistorico.moc"
