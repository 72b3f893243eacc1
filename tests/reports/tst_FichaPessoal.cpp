/*
 * Runs the personal data sheet against a small database built afresh for each test, and compares
 * what comes out at successive stages: the sections the dialog enables, the rows opened, the text
 * lines of one person, the record filter and the pages of an exported PDF. The last two tests go
 * through the parameter window instead, where a callback stands for the user: it notes each
 * dialog's name and answers the sections dialog with a preset result. The expected ages count from
 * a fixed date handed in as today, so those texts hold whatever day the tests run.
 */
#include "support/JanelaDeParametros.h"
#include "TextoDoPdf.h"
#include "support/FichaFixture.h"

#include "core/db/StoredDate.h"
#include "reports/engine/ImpressaoDeRelatorio.h"
#include "reports/engine/Relatorio.h"
#include "reports/pessoas/LinhasDaFicha.h"
#include "reports/pessoas/RamoDadosParticipante.h"
#include "reports/pessoas/TfrmParamDadosPartic.h"
#include "reports/pessoas/TrelDadosParticipante.h"

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

using S = SecaoDaFicha;

// Only the given sections ticked.
S::Marcadas so(std::initializer_list<S::Secao> secoes)
{
    // The empty braces set every section to false, so the loop only has to switch on the ones
    // named and an empty list means no section at all.
    S::Marcadas marcadas{};
    for (const S::Secao s : secoes)
        marcadas[s] = true;
    return marcadas;
}

// Every person and organisation, as the window starts but for both kinds.
ParametrosRelatPessoas todos(const QDate &hoje)
{
    ParametrosRelatPessoas p;
    p.Criterios.OpcoesFisJur = QStringLiteral("FJ");
    // With no bond listed, people are not narrowed by bond: the visitor Igor and the
    // organisations, whose bond codes differ from a member's, all turn up in ondeCongrega().
    p.Criterios.OpcoesVinculos.clear();
    p.Hoje = hoje;
    return p;
}

// Goes by the enabled flag alone and ignores the tick, so an item the user has unticked is still
// listed. The texts keep the order of the list widget.
QStringList enabledItems(const TfrmParamDadosPartic &d)
{
    QStringList itens;
    for (int i = 0; i < d.chklstbxVisualiza()->count(); ++i) {
        const QListWidgetItem *item = d.chklstbxVisualiza()->item(i);
        if (item->flags() & Qt::ItemIsEnabled)
            itens << item->text();
    }
    return itens;
}

// The lines of a PDF page that hold the text.
int vezes(const QStringList &paginas, const QString &texto)
{
    int n = 0;
    // Adds up occurrences over all the pages, not pages that match: a text found twice on one page
    // counts as two. That is what lets a result of 1 prove that nothing was printed again on a
    // continuation page.
    for (const QString &p : paginas)
        n += int(p.count(texto));
    return n;
}

} // namespace

// The personal data sheet on a small church: the sections dialog, the
// people by where they congregate, each section's lines, the record test,
// the sheets read back from their PDF, and the branch of the window.
class tst_FichaPessoal : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void dialogoDeSecoes_data();
    void dialogoDeSecoes();
    void ondeCongrega();
    void linhasDasSecoes();
    void secoesIndependentes();
    void pais_data();
    void pais();
    void memosELinhasLongas();
    void registro_data();
    void registro();
    void fichasEmPdf();
    void despacho();
    void despachoSemPermissaoEPessoaJuridica();

private:
    QStringList linhasDe(int pessoa, const S::Marcadas &secoes = S::Todas());

    // Owns the database, the settings and the session that the parameter window in m_j works with,
    // so it has to outlive m_j.
    std::unique_ptr<FichaFixture> m_f;
    std::unique_ptr<JanelaDeParametros> m_j;
    // One folder for the whole run: the photo is written again by each init(), and the exported
    // PDF lands beside it.
    QTemporaryDir m_pasta;
    QString m_foto;
    // Codes handed out by the fixture when the people are inserted; init() sets them again each
    // time, as the database is new.
    int m_ana = 0, m_carlos = 0, m_fabio = 0, m_julia = 0, m_helena = 0;
    // Object names of the dialogs in the order they were asked to open, which shows both whether a
    // window came up and after which other one.
    QStringList m_janelas;
    QStringList m_itensHabilitados;
    // What the sections dialog answers when the callback "shows" it. It stays in force until
    // changed, so a test that sets Rejected must set Accepted again before expecting a report.
    int m_respostaDasSecoes = QDialog::Accepted;
};

// Qt Test calls this before each test function and before each row of a data-driven one, so
// changes made by one row never reach the next.
void tst_FichaPessoal::init()
{
    m_f = std::make_unique<FichaFixture>();
    FichaFixture &f = *m_f;
    // The code is kept because Carlos congregates here: his CodIgreja points to this record, and
    // his sheet shows its name instead of the church's.
    const int vilaNova = f.pessoa("Congregação Vila Nova", {{"TipoPessoa", "J"}, {"CodVinculo", "G"}, {"Congrega", "L"}});
    const int irma = f.pessoa("Igreja Irmã", {{"TipoPessoa", "J"}, {"CodVinculo", "I"}, {"Congrega", "L"}});
    f.pessoa("Papelaria Central", {{"TipoPessoa", "J"}, {"CodVinculo", "R"}, {"Congrega", "N"}, {"Obs", "Fornece o papel"}});
    // Ana's record refers to these three lookup rows by the number 1, and the expected lines show
    // them as "Casada", "Superior" and "Irmã". Another row inserted ahead of one of them would
    // change her sheet.
    f.exec("INSERT INTO EstadosCivis (Nome) VALUES ('Casada')");
    f.exec("INSERT INTO GrausDeInstrucao (Nome) VALUES ('Superior')");
    f.exec("INSERT INTO FormasTratamento (Abrev, Nome) VALUES ('Ir.', 'Irmã')");

    m_foto = m_pasta.filePath(QStringLiteral("ana.png"));
    // The photo must exist as a real file, since Ana's record holds only its path and the PDF test
    // counts the image that comes out of it.
    QImage foto(60, 80, QImage::Format_RGB32);
    foto.fill(Qt::darkCyan);
    QVERIFY(foto.save(m_foto));
    // Ana fills nearly every section. The gaps count too: no street number, no site, no date of
    // death, and a country written "brasil" in lower case, each with its own effect on the lines
    // expected in linhasDasSecoes().
    m_ana = f.pessoa("Ana Beatriz Souza",
                     {{"Sexo", "F"}, {"Congrega", "L"}, {"NumID", "0017"}, {"CaminhoFoto", m_foto},
                      {"CPF", "123.456.789-09"}, {"UltimaAtualizacao", StoredDate::wallClock(QDate(2026, 3, 1), QTime(14, 30))},
                      {"CodContribuinte", "C-17"}, {"Ident", "12.345.678"}, {"OrgaoEm", "SSP-SP"}, {"TipoSang", "O+"},
                      {"EstadoCivil", 1}, {"CodNivelInstrucao", 1},
                      {"EnderecoCompleto", "Rua das Flores"}, {"Complemento", "Apto 12"}, {"Bairro", "Centro"},
                      {"Cidade", "Campinas"}, {"UF", "SP"}, {"Pais", "brasil"}, {"CEP", "13000-000"},
                      {"FormaTratamento", 1}, {"NomeEmail", "Ana"}, {"Tel", "(19) 3333-4444"},
                      {"Email100", "ana@colina.org"}, {"TamCaixaPostal", 20}, {"FormaDeComunicacao", "EP"},
                      {"DataNasc", QDate(1980, 5, 10)}, {"DataCasam", QDate(2005, 6, 18)}, {"Naturalidade", "Campinas"},
                      {"Nacionalidade", "Brasileira"}, {"NomeDoPai", "José Souza"}, {"NomeDaMae", "Maria Souza"},
                      {"Obs", "Líder do grupo de oração\r\nVisita às quintas"}});
    // Born on 20 November 1978, so on 10 March 2026 he is 47 and not 48: the birthday of that year
    // is still to come.
    m_carlos = f.pessoa("Carlos Souza", {{"Congrega", "I"}, {"CodIgreja", vilaNova}, {"DataNasc", QDate(1978, 11, 20)}});
    const int davi = f.pessoa("Davi Souza", {{"Congrega", "L"}, {"DataNasc", QDate(2010, 8, 1)}});
    const int elisa = f.pessoa("Elisa Souza", {{"Sexo", "F"}, {"Congrega", "L"}});
    m_fabio = f.pessoa("Fábio Lima", {{"Congrega", "N"}, {"Pais", "Argentina"}});
    f.pessoa("Gabriela Rocha", {{"Sexo", "F"}});  // congregates nowhere said: no sheet
    m_helena = f.pessoa("Helena Prado", {{"Sexo", "F"}, {"Congrega", "L"}, {"DataNasc", QDate(1988, 2, 29)}});
    f.pessoa("Igor Nunes", {{"Congrega", "J"}, {"CodIgreja", irma}, {"CodVinculo", "V"}});
    // Sixty numbered lines are more than one page holds; the numbers let the PDF test find each of
    // them and tell on which page the last one fell.
    QStringList longas;
    for (int i = 0; i < 60; ++i)
        longas << QStringLiteral("linha %1 da observação").arg(i);
    m_julia = f.pessoa("Júlia Alves", {{"Sexo", "F"}, {"Congrega", "L"}, {"Obs", longas.join('\n')}});

    // Relation 8 is printed as "Esposo" on Ana's sheet and "Esposa" on Carlos's, and relation 1 as
    // "Filho(a)". Elisa is entered before Davi but printed after him, so the sheet does not follow
    // the order of insertion.
    f.relacao(m_ana, m_carlos, 8);
    f.relacao(m_ana, elisa, 1);
    f.relacao(m_ana, davi, 1);
    // The later movement goes in first; the sheet must still print 1999 before 2001.
    f.movimento(m_ana, QDate(2001, 4, 15), "A", "Batismo", "Igreja da Colina", "Pr. João");
    f.movimento(m_ana, QDate(1999, 2, 1), "D", "Transferência", "Igreja Antiga", "Pr. Paulo");
    f.historico(m_ana, QDate(2020, 1, 5), "Batismo nas águas", "Rio Atibaia");
    f.historico(m_fabio, QDate(2021, 7, 9), "Visita", "Casa do Fábio");
    f.membro(m_ana, "Coral", "Soprano");
    f.membro(m_ana, "Diaconia");
    f.qualificacao(m_ana, "Música", "Regente");
    // The sheets are always made for the user "admin", so of these two notes only this one may be
    // printed.
    f.anotacao(m_ana, "admin", "Pediu oração pela mãe");
    f.anotacao(m_ana, "outro", "Segredo de outro usuário");

    m_janelas.clear();
    m_itensHabilitados.clear();
    m_respostaDasSecoes = QDialog::Accepted;
    m_j = std::make_unique<JanelaDeParametros>();
    // The callback takes the place of showing the dialogs, so no test waits for a user. It
    // captures this, which is why the registered branch must not outlive the test object.
    RamoDadosParticipante::Registra(m_j->ramos, f.settings, [this](QDialog &d) {
        m_janelas << d.objectName();
        if (auto *secoes = qobject_cast<TfrmParamDadosPartic *>(&d)) {
            m_itensHabilitados = enabledItems(*secoes);
            return m_respostaDasSecoes;
        }
        // Any other dialog, such as the report window, is only noted by name and closed with 0,
        // the value of QDialog::Rejected.
        return 0;
    });
    m_j->Cria(f.sessao(), &f.settings);
}

void tst_FichaPessoal::cleanup()
{
    // The window goes first because it was created with the fixture's session and settings and
    // must not outlive them.
    m_j.reset();
    m_f.reset();
}

QStringList tst_FichaPessoal::linhasDe(int pessoa, const S::Marcadas &secoes)
{
    // A new object for each call, so a test may change the database and ask again without getting
    // lines loaded earlier. Descreve() follows Carrega() for the same person, and the fixed day
    // keeps the ages steady.
    LinhasDaFicha linhas(m_f->db(), m_f->settings, QStringLiteral("admin"), QDate(2026, 3, 10));
    linhas.Carrega({pessoa}, secoes);
    return linhas.Descreve(pessoa);
}

void tst_FichaPessoal::dialogoDeSecoes_data()
{
    QTest::addColumn<bool>("fisica");
    QTest::addColumn<bool>("anotacoes");
    QTest::addColumn<QStringList>("habilitados");
    // This is the order of the dialog's list, which is not the order on paper: the list ends with
    // "Família", while the sheet prints it before the history.
    const QStringList todos{"Identificação", "Endereço", "Contato", "Origem", "Observações", "Anotações",
                            "Movimentação", "Histórico", "Integração em Grupos Internos", "Qualificação", "Família"};
    QStringList semAnotacoes = todos;
    semAnotacoes.removeOne(QStringLiteral("Anotações"));
    const QStringList juridica{"Identificação", "Endereço", "Contato", "Observações", "Família"};
    QTest::newRow("physical, may read annotations") << true << true << todos;
    QTest::newRow("physical, may not") << true << false << semAnotacoes;
    // Annotations are permitted in this row and still absent from the expected list: being a legal
    // person is enough to disable them.
    QTest::newRow("legal persons") << false << true << juridica;
}

// What is enabled is ticked; a disabled item counts as unticked even when
// the dialog was shown before for other people.
void tst_FichaPessoal::dialogoDeSecoes()
{
    QFETCH(bool, fisica);
    QFETCH(bool, anotacoes);
    QFETCH(QStringList, habilitados);
    TfrmParamDadosPartic d(QStringLiteral("QUORVELLE"));
    // A first call with everything restricted leaves items disabled and unticked; the second call
    // must bring back those that now apply, and not inherit the earlier state.
    d.Prepara(false, false);
    d.Prepara(fisica, anotacoes);
    QCOMPARE(enabledItems(d), habilitados);
    const S::Marcadas marcadas = d.Marcadas();
    // The same index serves the array of ticks and the section names, so it also proves that
    // disabled sections report false.
    for (int i = 0; i < S::Quantas; ++i)
        QCOMPARE(marcadas[i], habilitados.contains(S::Nome(S::Secao(i))));
    QVERIFY(d.QuebraPagina());
    // The dialog is never shown, so isVisible() would be false for every child. isVisibleTo() asks
    // whether the box would show along with the dialog.
    QVERIFY(!d.findChild<QCheckBox *>(QStringLiteral("CheckBox1"))->isVisibleTo(&d));
    // The row number is the section's own value, so the list must keep its items in the order of
    // the enumeration.
    d.chklstbxVisualiza()->item(S::Endereco)->setCheckState(Qt::Unchecked);
    QVERIFY(!d.Marcadas()[S::Endereco]);
}

// Each person by where he congregates, in name order; the church's name
// goes to the database as a value, so a quote in it is only a letter.
void tst_FichaPessoal::ondeCongrega()
{
    // Set before the report object is made and opened. The quote would break a statement that
    // pasted the name into its text; the check on the SQL shows that the name is not there at all.
    m_f->settings.SetNomeIgreja(QStringLiteral("Igreja d'Oeste"));
    TrelDadosParticipante ficha(m_f->db(), m_f->settings, QStringLiteral("admin"));
    const ParametrosRelatPessoas p = todos(QDate(2026, 3, 10));
    QVERIFY(!ficha.SQLDosParticipantes(p.Criterios).texto.contains(QStringLiteral("Oeste")));
    // No sections are needed, as only the rows of the main query are compared here.
    ficha.Abre(p, so({}));
    QStringList lidas;
    for (const QVariantMap &l : ficha.Linhas())
        lidas << l.value("Nome").toString() + QStringLiteral(" | ") + l.value("Cong").toString() + QStringLiteral(" | ")
                     + l.value("Vinculo").toString();
    // Where "Congrega" is "L" the church's own name appears, where it is "I" or "J" the name of
    // the record in CodIgreja, and where it is "N" the fixed words "Externamente na". Gabriela has
    // no such value and is missing. Organisations have an empty bond, and accents do not push
    // "Fábio" or "Júlia" out of place.
    const QStringList esperadas{"Ana Beatriz Souza | Igreja d'Oeste | Membro",
                                "Carlos Souza | Congregação Vila Nova | Membro",
                                "Congregação Vila Nova | Igreja d'Oeste | ",
                                "Davi Souza | Igreja d'Oeste | Membro",
                                "Elisa Souza | Igreja d'Oeste | Membro",
                                "Fábio Lima | Externamente na | Membro",
                                "Helena Prado | Igreja d'Oeste | Membro",
                                "Igor Nunes | Igreja Irmã | Visitante",
                                "Igreja Irmã | Igreja d'Oeste | ",
                                "Júlia Alves | Igreja d'Oeste | Membro",
                                "Papelaria Central | Externamente na | "};
    QCOMPARE(lidas, esperadas);
}

void tst_FichaPessoal::linhasDasSecoes()
{
    // Each section is a title, its lines and an empty line that closes it. Empty fields are not
    // all treated alike: "Site: " and "Data Falec.: " keep their label, while the country is left
    // out because it is Brazil. Ana, born on 10 May 1980, is still 45 on 10 March 2026.
    const QStringList esperadas{
        S::Titulo(S::Identificacao),
        "Última Atualização: 01/03/2026 14:30:00", "Identidade: 12.345.678", "Órgao Emissor: SSP-SP",
        "Código de Contribuinte: C-17", "CPF: 123.456.789-09", "Grau de Instrução: Superior", "Tipo Sanguíneo: O+",
        "Estado Civil: Casada", "",
        S::Titulo(S::Endereco),
        // No number: the street and the complement stay.
        "Endereço: Rua das Flores/Apto 12", "Bairro: Centro", "Cidade: Campinas", "UF: SP", "CEP: 13000-000", "",
        S::Titulo(S::Contato),
        "Forma de Tratamento: Irmã", "Nome para E-mail/Correspondência: Ana", "Telefone(s): (19) 3333-4444",
        "E-mail(s): ana@colina.org", "Tamanho da CaixaPostal: 20", "Site: ", "Forma  de Comunicaçao: E-mail pessoal", "",
        S::Titulo(S::Origem),
        "Data Nasc.: 10/05/1980 (45)", "Data Casam.: 18/06/2005", "Data Falec.: ", "Naturalidade: Campinas",
        "Nacionalidade: Brasileira", "Nome do Pai: José Souza", "Nome da Mãe: Maria Souza", "",
        S::Titulo(S::Observacoes), "Líder do grupo de oração", "Visita às quintas", "",
        // Only the logged user's own note.
        S::Titulo(S::Anotacoes), "Pediu oração pela mãe", "",
        S::Titulo(S::Movimentacao),
        "01/02/1999 (Demissão por Transferência) Igreja: Igreja Antiga  Pastor: Pr. Paulo",
        "15/04/2001 (Admissão por Batismo) Igreja: Igreja da Colina  Pastor: Pr. João", "",
        // The spouse first; a child without a birth date has no age.
        S::Titulo(S::Familia), "Esposo: Carlos Souza (47)", "Filho(a): Davi Souza (15)", "Filho(a): Elisa Souza", "",
        S::Titulo(S::Historico), "Data: 05/01/2020 Evento: Batismo nas águas Rio Atibaia", "",
        S::Titulo(S::Integracao), "Equipe/Função: Coral ( Soprano)", "Equipe/Função: Diaconia", "",
        S::Titulo(S::Qualificacao), "Música: Regente", ""};
    QCOMPARE(linhasDe(m_ana), esperadas);

    // The other side of the marriage names the relation by its own column.
    QCOMPARE(linhasDe(m_carlos, so({S::Familia})),
             (QStringList{S::Titulo(S::Familia), "Esposa: Ana Beatriz Souza (45)", ""}));
}

// Each section prints by its own tick; a section with nothing prints no title.
void tst_FichaPessoal::secoesIndependentes()
{
    // Four sections are ticked but Fábio has data only for the history, so the other three leave
    // neither a title nor an empty line.
    QCOMPARE(linhasDe(m_fabio, so({S::Historico, S::Familia, S::Anotacoes, S::Qualificacao})),
             (QStringList{S::Titulo(S::Historico), "Data: 09/07/2021 Evento: Visita Casa do Fábio", ""}));
    QCOMPARE(linhasDe(m_fabio, so({})), QStringList());
}

void tst_FichaPessoal::pais_data()
{
    QTest::addColumn<QString>("pais");
    QTest::addColumn<bool>("impresso");
    QTest::newRow("Brasil") << "Brasil" << false;
    QTest::newRow("BRASIL") << "BRASIL" << false;
    // The country is compared without regard to case or to the blank at the end; a plain
    // comparison would print this one.
    QTest::newRow("bRaSiL with a blank") << "bRaSiL " << false;
    QTest::newRow("Argentina") << "Argentina" << true;
    // An empty country is not taken for Brazil: the line is printed with the label alone.
    QTest::newRow("none") << "" << true;
}

void tst_FichaPessoal::pais()
{
    QFETCH(QString, pais);
    QFETCH(bool, impresso);
    m_f->exec("UPDATE Participantes SET Pais = :p WHERE Codigo = :c", {{"p", pais}, {"c", m_fabio}});
    QCOMPARE(linhasDe(m_fabio, so({S::Endereco})).contains(QStringLiteral("País: ") + pais), impresso);
}

void tst_FichaPessoal::memosELinhasLongas()
{
    // A memo of blanks and line breaks counts as empty, so even the title of the section
    // disappears.
    m_f->exec("UPDATE Participantes SET Obs = :o WHERE Codigo = :c", {{"o", "   \n  "}, {"c", m_fabio}});
    QCOMPARE(linhasDe(m_fabio, so({S::Observacoes})), QStringList());
    const QString longa = QString(250, QLatin1Char('x'));
    // A single line of 250 characters comes out cut to its first 200; the rest is not carried over
    // to a second line.
    m_f->exec("UPDATE Participantes SET Obs = :o WHERE Codigo = :c", {{"o", longa}, {"c", m_fabio}});
    QCOMPARE(linhasDe(m_fabio, so({S::Observacoes})), (QStringList{S::Titulo(S::Observacoes), longa.left(200), ""}));
}

void tst_FichaPessoal::registro_data()
{
    QTest::addColumn<QDate>("hoje");
    QTest::addColumn<bool>("faixa");
    QTest::addColumn<bool>("periodo");
    QTest::addColumn<QDate>("dia");
    QTest::addColumn<bool>("escolhida");
    QTest::addColumn<bool>("aceita");
    // Born on 29 February 1988: taken as the 28th, 38 on 28 February 2026.
    QTest::newRow("age band on the 28th") << QDate(2026, 2, 28) << true << false << QDate() << false << true;
    // One day earlier she is still 37, outside a band that both starts and ends at 38.
    QTest::newRow("age band the day before") << QDate(2026, 2, 27) << true << false << QDate() << false << false;
    QTest::newRow("period of a common year's 28th") << QDate(2026, 3, 1) << false << true << QDate(2027, 2, 28) << false << true;
    // The period is that one day, 29 February 2028. Her birthday is held on the 28th even in a
    // leap year, so it falls outside.
    QTest::newRow("period of a leap year's 29th") << QDate(2026, 3, 1) << false << true << QDate(2028, 2, 29) << false << false;
    // Both tests are active and both would refuse her, at 37 and with a period in May; the choice
    // of the person overrides them.
    QTest::newRow("the person chosen, whatever the band") << QDate(2026, 2, 27) << true << true << QDate(2027, 5, 5) << true << true;
}

void tst_FichaPessoal::registro()
{
    QFETCH(QDate, hoje);
    QFETCH(bool, faixa);
    QFETCH(bool, periodo);
    QFETCH(QDate, dia);
    QFETCH(bool, escolhida);
    QFETCH(bool, aceita);
    ParametrosRelatPessoas p = todos(hoje);
    p.Criterios.FiltraFaixa = faixa;
    p.Criterios.IdadeInicial = p.Criterios.IdadeFinal = 38;
    p.FiltraPeriodo = periodo;
    p.DataInicial = StoredDate::wallClock(dia, QTime(0, 0));
    // The period ends late on the same day it starts, so a birthday on that day is inside. In rows
    // without a period the day is null and FiltraPeriodo is off.
    p.DataFinal = StoredDate::wallClock(dia, QTime(23, 59, 59, 99));
    p.Criterios.PessoaMarcada = escolhida;
    p.Criterios.Pessoa = escolhida ? m_helena : CriteriosDePessoas::kNenhum;
    // The record is built by hand with only the two fields used here; Aceita() is static and needs
    // no opened report.
    const QVariantMap helena{{"Codigo", m_helena}, {"DataNasc", StoredDate::wallClock(QDate(1988, 2, 29))}};
    QCOMPARE(TrelDadosParticipante::Aceita(helena, p), aceita);
    // Without a birth date, an active test refuses.
    QCOMPARE(TrelDadosParticipante::Aceita({{"Codigo", m_fabio}}, p), escolhida || (!faixa && !periodo));
}

// The sheets as printed: a page a person under the common header, the
// heading block with the photo, and a memo longer than a page continued
// on the next page without the heading.
void tst_FichaPessoal::fichasEmPdf()
{
    TrelDadosParticipante ficha(m_f->db(), m_f->settings, QStringLiteral("admin"));
    ParametrosRelatPessoas p = todos(QDate(2026, 3, 10));
    // Of the eleven rows seen in ondeCongrega() the three organisations drop out, which leaves
    // eight sheets.
    p.Criterios.OpcoesFisJur = QStringLiteral("F");
    ficha.Abre(p, S::Todas());
    QCOMPARE(ficha.NumRegistros(), 8);
    const QString arquivo = m_pasta.filePath(QStringLiteral("ficha.pdf"));
    QVERIFY(ImpressaoDeRelatorio::ExportaPdf(ficha.Layout(m_f->settings), arquivo));
    const QStringList paginas = PaginasDoPdf(arquivo);
    // Ana's sections and Júlia's notes take two pages each.
    QCOMPARE(paginas.size(), 10);
    // The page number runs through the whole file and does not start again with each person.
    for (int i = 0; i < paginas.size(); ++i) {
        for (const QString &t : {QStringLiteral("Ficha Pessoal"), QStringLiteral("Igreja da Colina"),
                                 QStringLiteral("Página %1").arg(i + 1)})
            QVERIFY2(paginas.at(i).contains(t), qPrintable(t + QStringLiteral(" / ") + paginas.at(i)));
    }
    const QString &ana = paginas.at(0);
    for (const char *t : {"Nome completo: Ana Beatriz Souza", "Vínculo Congregacional: Membro", "Sexo: F",
                             "Nº Identificador: 0017", "Congrega: Igreja da Colina", "Endereço: Rua das Flores/Apto 12",
                             "Esposo: Carlos Souza (47)", "Filho(a): Elisa Souza", "Pediu oração pela mãe"})
        QVERIFY2(ana.contains(t), qPrintable(t + QStringLiteral(" / ") + ana));
    QVERIFY(!ana.contains(QStringLiteral("Segredo")));
    QVERIFY(paginas.at(1).contains(QStringLiteral("Equipe/Função: Coral ( Soprano)")));
    QVERIFY(paginas.at(1).contains(QStringLiteral("Música: Regente")));
    // Ana takes the first two pages, so Carlos must start on the third: nobody's sheet begins on a
    // page still in use by another.
    QVERIFY(paginas.at(2).contains(QStringLiteral("Nome completo: Carlos Souza")));
    QCOMPARE(ImagensDoPdf(arquivo), 1);  // Ana's photo

    // Júlia's 60 lines of notes: each once, the last ones on her second page.
    const int julia = int(std::find_if(paginas.cbegin(), paginas.cend(), [](const QString &pg) {
                              // Júlia is last by name, so this gives index 8 and her notes end on
                              // index 9. If she were not found the result would be the number of
                              // pages, and the bounds check that follows would fail before any
                              // page is read.
                              return pg.contains(QStringLiteral("Nome completo: Júlia Alves"));
                          }) - paginas.cbegin());
    QVERIFY(julia + 1 < paginas.size());
    // The line break after the text requires the printed line to end there, so a note run together
    // with the next one would not be counted.
    for (int i = 0; i < 60; ++i)
        QCOMPARE(vezes(paginas, QStringLiteral("linha %1 da observação\n").arg(i)), 1);
    QVERIFY(paginas.at(julia + 1).contains(QStringLiteral("linha 59 da observação")));
    QVERIFY(!paginas.at(julia + 1).contains(QStringLiteral("Nome completo:")));
    QVERIFY(!paginas.at(julia).contains(QStringLiteral("linha 59 da observação")));
}

void tst_FichaPessoal::despacho()
{
    m_j->Mostra(0);
    QVERIFY(m_j->form->NaFolha(QStringLiteral("fraParamParticipante")));
    // Messages left from building the window are dropped, so what is checked later comes from the
    // OK button alone.
    m_f->messages().clear();
    m_j->form->btnOKClick();
    QCOMPARE(m_janelas, (QStringList{"frmParamDadosPartic", "relDadosParticipante"}));
    QCOMPARE(m_itensHabilitados.size(), int(S::Quantas));
    QVERIFY(m_f->messages().texts().isEmpty());

    // "Cancela" in the sections dialog: nothing more, not a word.
    m_janelas.clear();
    // The report window must not follow, so only the sections dialog may appear in the list of
    // names.
    m_respostaDasSecoes = QDialog::Rejected;
    m_j->form->btnOKClick();
    QCOMPARE(m_janelas, QStringList{"frmParamDadosPartic"});
    QVERIFY(m_f->messages().texts().isEmpty());

    // Nobody by that name: the common message after the dialog.
    m_janelas.clear();
    m_respostaDasSecoes = QDialog::Accepted;
    m_j->form->findChild<QCheckBox *>(QStringLiteral("chkNomeContem"))->setChecked(true);
    // No name in the fixture contains this text, so the query comes back empty after the sections
    // were accepted.
    m_j->form->findChild<QLineEdit *>(QStringLiteral("edtNomeContem"))->setText(QStringLiteral("Zuleica"));
    m_j->form->btnOKClick();
    QCOMPARE(m_janelas, QStringList{"frmParamDadosPartic"});
    QCOMPARE(m_f->messages().texts(), QStringList{JanelaDeParametros::kNadaEncontrado});
}

void tst_FichaPessoal::despachoSemPermissaoEPessoaJuridica()
{
    // Taken away before the window is shown and OK pressed, so the dialog is prepared without the
    // right to read annotations and offers ten sections instead of eleven.
    m_f->principal->permissoes->SetTodas(false);
    m_j->Mostra(0);
    m_j->form->btnOKClick();
    QVERIFY(!m_itensHabilitados.contains(QStringLiteral("Anotações")));
    QCOMPARE(m_itensHabilitados.size(), int(S::Quantas) - 1);

    m_j->form->findChild<QRadioButton *>(QStringLiteral("rdbtnPessoaJuridica"))->setChecked(true);
    // The first OK has already noted its windows; without clearing them the comparison below would
    // see those names as well.
    m_janelas.clear();
    m_j->form->btnOKClick();
    QCOMPARE(m_itensHabilitados, (QStringList{"Identificação", "Endereço", "Contato", "Observações", "Família"}));
    QCOMPARE(m_janelas, (QStringList{"frmParamDadosPartic", "relDadosParticipante"}));
}

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included after it.
QTEST_MAIN(tst_FichaPessoal)
#include "tst_FichaPessoal.moc"
