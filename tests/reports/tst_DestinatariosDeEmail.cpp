/*
 * Checks who receives an e-mail, a choice made in two stages: a query selects people by the
 * criteria, and a function over the birth date then drops rows outside the age band or the
 * birthday period. The first test assembles both stages by hand from fixed choices and a fixed
 * date. The second lets the subsystem open its parameter window and plays the user in it. Both end
 * in nomes, which applies the two stages to the same six people.
 */
#include "support/ParametrosFixture.h"

#include "core/db/JetRecordset.h"
#include "core/db/StoredDate.h"
#include "reports/CriteriosDePessoas.h"
#include "reports/PrologoDoDespacho.h"
#include "reports/RamoDestinatariosDeEmail.h"
#include "reports/RelatoriosSubsystem.h"
#include "reports/formRelatParamVertical.h"
#include "reports/framParametro.h"
#include "reports/framTipoParticipante.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

// "Destinatários de e-mail": the people the criteria choose, narrowed by the
// age band and the birthday period as the composer reads them, on a few
// people whose ages and birthdays sit on the edges of those choices.
class TstDestinatariosDeEmail : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pessoasEscolhidas_data();
    void pessoasEscolhidas();
    void pelaJanela_data();
    void pelaJanela();

private:
    // Adds an active person of type F and returns the new code.
    int pessoa(const QString &nome, const QDate &nascimento, const QString &vinculo = QStringLiteral("M"));
    // Runs a finished choice and returns the names that remain, in the order of the query.
    QStringList nomes(const EscolhaDeDestinatarios::Consulta &c);

    std::unique_ptr<ParametrosFixture> m_f;
    int m_coral = 0;
};

// Today, for every age: 1 January 2027.
static const QDate kHoje(2027, 1, 1);

int TstDestinatariosDeEmail::pessoa(const QString &nome, const QDate &nascimento, const QString &vinculo)
{
    // Max is NULL on an empty table; Nz turns it into 0, so the first person gets code 1.
    const int codigo = m_f->count(QStringLiteral("SELECT Nz(Max(Codigo), 0) + 1 FROM Participantes"));
    m_f->exec(QStringLiteral("INSERT INTO Participantes (Codigo, Nome, NomeEmail, EMail100, DataNasc, TipoPessoa, "
                             "CodVinculo, Ativo, Sexo) VALUES (:c, :n, :n, :e, :d, 'F', :v, 'S', 'M')"),
              {{QStringLiteral("c"), codigo},
               {QStringLiteral("n"), nome},
               {QStringLiteral("e"), nome.section(u' ', 0, 0).toLower() + QStringLiteral("@exemplo.org")},
               {QStringLiteral("d"), nascimento.isValid() ? QVariant(StoredDate::wallClock(nascimento)) : QVariant()},
               {QStringLiteral("v"), vinculo}});
    return codigo;
}

// The order of these calls matters, because it gives the codes: Ana 1, Bruno 2, Carla 3 and so on.
// A person inserted earlier in the list would change who belongs to the team.
void TstDestinatariosDeEmail::initTestCase()
{
    m_f = std::make_unique<ParametrosFixture>();
    pessoa(QStringLiteral("Ana"), QDate(2008, 12, 25));        // 18, Christmas
    pessoa(QStringLiteral("Bruno"), QDate(1996, 1, 5));        // 30
    pessoa(QStringLiteral("Carla"), QDate(1995, 1, 15));       // 31
    pessoa(QStringLiteral("Davi D'Ávila"), QDate(2009, 1, 2)); // 17, the day after today
    pessoa(QStringLiteral("Eva"), QDate());                    // no birth date
    // The only person whose bond is not M, so the rows restricted to "M" leave him out.
    pessoa(QStringLiteral("Fábio"), QDate(1990, 6, 1), QStringLiteral("V"));
    m_f->exec(QStringLiteral("INSERT INTO Equipes (Codigo, Nome, TipoEquipe) VALUES (7, 'Coral', 'M')"));
    m_coral = 7;
    // Codes of Bruno and Carla.
    for (int membro : {2, 3})
        m_f->exec(QStringLiteral("INSERT INTO EquipesXParticipantes (CodEquipe, CodParticipante) VALUES (7, :p)"),
                  {{QStringLiteral("p"), membro}});
}

QStringList TstDestinatariosDeEmail::nomes(const EscolhaDeDestinatarios::Consulta &c)
{
    const JetRecordset rs = m_f->db().Query(c.sql, c.valores);
    QStringList n;
    // Without an acceptance function every row counts. With one, the birth date decides, which is
    // why the query has to return DataNasc.
    for (int r = 0; r < rs.RecordCount(); ++r)
        if (!c.aceita || c.aceita(StoredDate::dateOf(rs.value(r, rs.columnIndex(QStringLiteral("DataNasc"))))))
            n << rs.text(r, rs.columnIndex(QStringLiteral("NomeEmail")));
    return n;
}

void TstDestinatariosDeEmail::pessoasEscolhidas_data()
{
    QTest::addColumn<QString>("vinculos");
    QTest::addColumn<QString>("nomeContem");
    QTest::addColumn<int>("equipe");
    // Only switches the band on; its limits, 18 and 30, are fixed in the test.
    QTest::addColumn<bool>("faixa");
    QTest::addColumn<QDate>("inicio"); // invalid: no birthday period
    QTest::addColumn<QDate>("fim");
    QTest::addColumn<QStringList>("esperados");
    // A null date is invalid, and the test turns the period off when the start is invalid.
    const QDate semPeriodo;
    const QStringList membros{"Ana", "Bruno", "Carla", "Davi D'Ávila", "Eva"};
    // The rows with -9999 as the team expect no narrowing by team.
    QTest::newRow("nada escolhido: os membros") << "MCFNDEVTLO1234" << "" << -9999 << false << semPeriodo << semPeriodo
                                                << (membros + QStringList{"Fábio"});
    QTest::newRow("só membros") << "M" << "" << -9999 << false << semPeriodo << semPeriodo << membros;
    QTest::newRow("nome com apóstrofo") << "M" << "D'Á" << -9999 << false << semPeriodo << semPeriodo
                                        << QStringList{"Davi D'Ávila"};
    QTest::newRow("equipe") << "M" << "" << 7 << false << semPeriodo << semPeriodo << QStringList{"Bruno", "Carla"};
    // On 1 January 2027 Ana has been 18 for a week and Bruno is 30 until the 5th. Carla is already
    // 31, Davi is 17 until tomorrow, and Eva has no date to judge.
    QTest::newRow("faixa de 18 a 30, ambos incluídos") << "M" << "" << -9999 << true << semPeriodo << semPeriodo
                                                       << QStringList{"Ana", "Bruno"};
    // Carla's birthday, 15 January, is after the end. Davi enters here although he is too young
    // for the band.
    QTest::newRow("aniversário na virada do ano") << "M" << "" << -9999 << false << QDate(2026, 12, 20)
                                                  << QDate(2027, 1, 10) << QStringList{"Ana", "Bruno", "Davi D'Ávila"};
    // Both conditions must hold: Davi has his birthday in the period but fails on age.
    QTest::newRow("faixa e aniversário juntos") << "M" << "" << -9999 << true << QDate(2026, 12, 20)
                                                << QDate(2027, 1, 10) << QStringList{"Ana", "Bruno"};
    QTest::newRow("período invertido não tem ninguém") << "M" << "" << -9999 << false << QDate(2027, 1, 10)
                                                       << QDate(2026, 12, 20) << QStringList();
}

void TstDestinatariosDeEmail::pessoasEscolhidas()
{
    QFETCH(QString, vinculos);
    QFETCH(QString, nomeContem);
    QFETCH(int, equipe);
    QFETCH(bool, faixa);
    QFETCH(QDate, inicio);
    QFETCH(QDate, fim);
    QFETCH(QStringList, esperados);
    CriteriosDePessoas c;
    c.OpcoesVinculos = vinculos;
    // An empty text leaves the name filter off.
    c.NomeContem = !nomeContem.isEmpty();
    c.Nome = nomeContem;
    // "D'Á" is in the middle of the name, so a search at the start would not find it.
    c.NomeNoInicio = false;
    c.Equipe = equipe;
    PrologoDoDespacho::Escolhas e{faixa, 18, 30, inicio.isValid(), true, inicio, fim};
    ParametrosDosRelatorios p;
    // Writes the choices into the parameters, using the given day as today. It has to come before
    // Aceita, which reads them from there.
    PrologoDoDespacho::Executa(p, e, StoredDate::wallClock(kHoje));
    EscolhaDeDestinatarios::Consulta consulta = RamoDestinatariosDeEmail::Sql(c);
    // The apostrophe must reach the database as a bound value and not in the text.
    QVERIFY(!consulta.sql.contains(QStringLiteral("D'")));
    // The query built from the criteria knows nothing of age or birthday; without this function
    // those rows would list too many people.
    consulta.aceita = RamoDestinatariosDeEmail::Aceita(p);
    QCOMPARE(nomes(consulta), esperados);
}

// Through the window, as the composer asks: "OK" closes it with the
// people, its age band included; "Cancela" gives nothing.
void TstDestinatariosDeEmail::pelaJanela_data()
{
    QTest::addColumn<bool>("confirma");
    QTest::addColumn<bool>("permitido");
    QTest::addColumn<QStringList>("esperados");
    // The window chooses the team of Bruno and Carla and ages 25 to 30, which leaves Bruno.
    QTest::newRow("OK") << true << true << QStringList{"Bruno"};
    QTest::newRow("Cancela") << false << true << QStringList();
    QTest::newRow("sem permissão de consultar pessoas") << true << false << QStringList();
}

void TstDestinatariosDeEmail::pelaJanela()
{
    QFETCH(bool, confirma);
    QFETCH(bool, permitido);
    QFETCH(QStringList, esperados);
    // The fixture is shared by the rows, so each one sets the permission again and clears the
    // messages of the one before.
    m_f->principal->permissoes->SetTodas(permitido);
    m_f->messages().clear();
    RelatoriosSubsystem subsistema([](const QString &) {});
    subsistema.Prepara(m_f->sessao());
    QString titulo;
    // Replaces the modal loop: it receives the window, fills it as a user would and returns the
    // dialog code. It runs inside EscolheDestinatarios, so the captured locals are still alive.
    subsistema.SetExecutor([&](QDialog &d) {
        auto &form = static_cast<TfrmRelatParamVertical &>(d);
        titulo = form.windowTitle();
        TfraParametro *equipe = form.fraParamEquipe();
        equipe->SetFiltra(true);
        equipe->dblcParametro()->setCurrentIndex(equipe->dblcParametro()->findText(QStringLiteral("Coral")));
        // Children are found by object name. Renaming one makes findChild return null and breaks
        // the test here.
        form.grpbxTipoParticipante()->findChild<QCheckBox *>(QStringLiteral("chkFiltraFaixa"))->setChecked(true);
        form.grpbxTipoParticipante()->findChild<QSpinBox *>(QStringLiteral("JvSpinEditIdadeInicial"))->setValue(25);
        form.grpbxTipoParticipante()->findChild<QSpinBox *>(QStringLiteral("JvSpinEditIdadeFinal"))->setValue(30);
        // Cancels after the fields are filled, so the choices made must be discarded.
        if (!confirma)
            return int(QDialog::Rejected);
        // The result is read from the form and not assumed, so an OK that did not accept would
        // show up in the test.
        form.btnOKClick();
        return form.result();
    });
    const std::optional<EscolhaDeDestinatarios::Consulta> consulta = subsistema.EscolheDestinatarios(nullptr);
    QCOMPARE(consulta.has_value(), confirma && permitido);
    // Refused, the window never opens and the user reads the permission check's message.
    QCOMPARE(titulo.isEmpty(), !permitido);
    // Cancelling is not an error either: with permission, neither way out leaves a message.
    QCOMPARE(m_f->messages().texts().isEmpty(), permitido);
    if (consulta)
        QCOMPARE(nomes(*consulta), esperados);
}

// The test opens a real dialog with widgets, which needs a GUI application.
QTEST_MAIN(TstDestinatariosDeEmail)
#include "tst_DestinatariosDeEmail.moc"
