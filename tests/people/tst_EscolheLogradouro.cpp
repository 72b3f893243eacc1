/*
 * Checks which neighbours' addresses are offered for a postal code and which fields an import
 * copies into the person being edited. Vizinhos writes four people with home and work addresses,
 * and the tests ask EscolheLogradouro::Lista() for rows under different options. Importa() then
 * copies one row into an open TdmParticipantes record, which must be opened and put into editing
 * first. The last test takes the same path through the window.
 */
#include "support/PessoasFixture.h"

#include "people/EscolheLogradouro.h"
#include "people/dtmParticipantes.h"
#include "people/formEscolheLogradouro.h"

#include <QTableWidget>

#include <QTest>

// The address chooser's lists and what "Importa" copies.
class tst_EscolheLogradouro : public QObject
{
    Q_OBJECT

private slots:
    void variants_data();
    void variants();
    void importHomeLeavesWork();
    void importWorkLeavesHome_data();
    void importWorkLeavesHome();
    void chooserWindow();
};

namespace {

using Opcoes = EscolheLogradouro::Opcoes;

// Ana is edited; Bia and Caio live at one address with her postal code, Davi elsewhere; Bia is Ana's relative.
struct Vizinhos
{
    // Must stay the first member: the four codes below are initialised through it, in declaration
    // order.
    PessoasFixture f;
    int ana = f.addPessoa("Ana"), bia = f.addPessoa("Bia"), caio = f.addPessoa("Caio"), davi = f.addPessoa("Davi");

    Vizinhos()
    {
        // All four share the same work address and company, and the same home number; only home
        // postal code and street differ.
        const char *sql = "UPDATE Participantes SET CEP = :cep, EnderecoCompleto = :rua, Numero = '10', Bairro = 'Centro', "
                          "Cidade = 'Niterói', UF = 'RJ', Pais = 'Brasil', CEPTrab = :cepTrab, EnderecoTrab = 'Av. Rio', "
                          "NumeroTrab = '500', NomeEmpresa = 'Loja' WHERE Codigo = :c";
        for (const auto &[codigo, cep, rua] : {std::tuple{ana, "24020-000", "Rua A"}, std::tuple{bia, "24020-000", "Rua B"},
                                               std::tuple{caio, "24020-000", "Rua B"}, std::tuple{davi, "20000-000", "Rua D"}})
            f.exec(QString::fromLatin1(sql), {{"cep", cep}, {"rua", rua}, {"cepTrab", "24030-000"}, {"c", codigo}});
        // The relationship runs from Bia to Ana, so the relatives filter has to find it with the
        // edited person as destination.
        f.exec("INSERT INTO Relacionamentos (CodOrigem, CodDestino, CodTipoRelacionamento) VALUES (:b, :a, 1)",
               {{"a", ana}, {"b", bia}});
    }
};

} // namespace

void tst_EscolheLogradouro::variants_data()
{
    QTest::addColumn<bool>("empresa");
    QTest::addColumn<bool>("pessoas");
    QTest::addColumn<bool>("distintos");
    QTest::addColumn<bool>("familiares");
    QTest::addColumn<int>("linhas");
    QTest::newRow("home, people") << false << true << false << false << 2;   // never Ana herself
    // Bia and Caio share Rua B, so without names their rows fall into one. Ana's Rua A would make
    // it 2 if she were not left out.
    QTest::newRow("home, distinct, no people") << false << false << true << false << 1;
    // The name is part of the row here, so Bia and Caio remain distinct although their address is
    // the same.
    QTest::newRow("home, distinct, people") << false << true << true << false << 2;
    QTest::newRow("home, relatives only") << false << true << false << true << 1;
    // Bia, Caio and Davi all work under 24030-000; without Ana that gives 3, and the next case
    // folds them into 1 because their company data is equal.
    QTest::newRow("work, companies") << true << true << false << false << 3;
    QTest::newRow("work, distinct") << true << false << true << false << 1;
}

void tst_EscolheLogradouro::variants()
{
    QFETCH(bool, empresa);
    QFETCH(bool, pessoas);
    QFETCH(bool, distintos);
    QFETCH(bool, familiares);
    QFETCH(int, linhas);
    Vizinhos v;
    Opcoes o;
    o.empresa = empresa;
    o.visualizaPessoas = pessoas;
    o.distintos = distintos;
    o.somenteFamiliares = familiares;
    // The postal code is matched against the home or the work field according to the option, so
    // the code passed has to be of the same sort.
    const JetRecordset rs = EscolheLogradouro::Lista(v.f.db(), o, v.ana, empresa ? "24030-000" : "24020-000");
    QCOMPARE(rs.RecordCount(), linhas);
    // The name column exists only when people are asked for, in home and work lists alike.
    QCOMPARE(rs.columnIndex("Nome") >= 0, pessoas);
    for (int r = 0; pessoas && !empresa && r < rs.RecordCount(); ++r)
        QVERIFY(rs.value(r, "Nome").toString() != "Ana");
    // Unlike the list, this count includes Ana: with Bia and Caio it gives 3.
    QCOMPARE(EscolheLogradouro::ContaCEP(v.f.db(), "24020-000", false), 3);
}

void tst_EscolheLogradouro::importHomeLeavesWork()
{
    Vizinhos v;
    TdmParticipantes dm(v.f.sessao(), v.f.settings);
    dm.AbreParticipante(v.ana);
    dm.Altera();
    Opcoes o;
    o.importaNumero = false;
    const JetRecordset rs = EscolheLogradouro::Lista(v.f.db(), o, v.ana, "24020-000");
    // Differs from the neighbours' number 10, so a copied number would show.
    dm.SetCampo("Numero", "99");
    // Row 0 may be Bia or Caio; both live in Rua B, so the order of the list does not matter.
    EscolheLogradouro::Importa(dm, rs, 0, o);
    QCOMPARE(dm.Texto("EnderecoCompleto"), QString("Rua B"));
    QCOMPARE(dm.Texto("Numero"), QString("99"));  // not imported
    QCOMPARE(dm.Texto("EnderecoTrab"), QString("Av. Rio"));
    // The import changed only the record in memory; Ana's stored row still has her old street.
    QCOMPARE(v.f.count("SELECT Count(*) FROM Participantes WHERE EnderecoCompleto = 'Rua A'"), 1);  // nothing saved
}

void tst_EscolheLogradouro::importWorkLeavesHome_data()
{
    QTest::addColumn<bool>("nomeEmpresa");
    QTest::newRow("with company name") << true;
    QTest::newRow("without") << false;
}

void tst_EscolheLogradouro::importWorkLeavesHome()
{
    QFETCH(bool, nomeEmpresa);
    Vizinhos v;
    // Gives Davi work data unlike Ana's, so that what was copied can be told from what was kept.
    v.f.exec("UPDATE Participantes SET NomeEmpresa = 'Padaria', EnderecoTrab = 'Rua P', NumeroTrab = '1' WHERE Codigo = :d",
             {{"d", v.davi}});
    v.f.exec("UPDATE Participantes SET CEPTrab = '24099-000' WHERE Codigo = :d", {{"d", v.davi}});
    TdmParticipantes dm(v.f.sessao(), v.f.settings);
    dm.AbreParticipante(v.ana);
    dm.Altera();
    Opcoes o;
    o.empresa = true;
    o.importaNomeEmpresa = nomeEmpresa;
    const JetRecordset rs = EscolheLogradouro::Lista(v.f.db(), o, v.ana, "24099-000");
    // Only Davi has this work postal code, which makes row 0 below certain to be his.
    QCOMPARE(rs.RecordCount(), 1);
    EscolheLogradouro::Importa(dm, rs, 0, o);
    QCOMPARE(dm.Texto("EnderecoTrab"), QString("Rua P"));
    QCOMPARE(dm.Texto("NumeroTrab"), QString("1"));
    // Without the option Ana keeps her own "Loja", while street and number are still taken from
    // Davi.
    QCOMPARE(dm.Texto("NomeEmpresa"), QString(nomeEmpresa ? "Padaria" : "Loja"));
    QCOMPARE(dm.Texto("EnderecoCompleto"), QString("Rua A"));
}

void tst_EscolheLogradouro::chooserWindow()
{
    Vizinhos v;
    TdmParticipantes dm(v.f.sessao(), v.f.settings);
    dm.AbreParticipante(v.ana);
    dm.Altera();
    TfrmEscolheLogradouro escolha(v.f.db(), dm);
    escolha.SetTituloAplicacao("QUORVELLE 3.0");
    escolha.SetCodPartic(v.ana);
    escolha.SetCEPEscolhido("24020-000");
    // The list depends on the person and the postal code, so both are set before this call fills
    // the grid.
    escolha.Atualiza();
    QCOMPARE(escolha.windowTitle(), QString("QUORVELLE 3.0 - Escolha de Logradouro"));
    QCOMPARE(escolha.Linhas(), 2);
    QCOMPARE(escolha.Grade()->horizontalHeaderItem(0)->text(), QString("Nome"));
    // Either row would give Rua B; selecting the second one shows that a row other than the first
    // can be imported.
    escolha.Grade()->selectRow(1);
    escolha.Importa();
    QCOMPARE(escolha.result(), int(QDialog::Accepted));
    QCOMPARE(dm.Texto("EnderecoCompleto"), QString("Rua B"));
}

QTEST_MAIN(tst_EscolheLogradouro)
#include "tst_EscolheLogradouro.moc"
