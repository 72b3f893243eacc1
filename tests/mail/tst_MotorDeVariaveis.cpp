/*
 * Resolves the message variables for fixed people in a fixture database and compares the text that
 * comes back with the expected one. init() renews the fixture and the chosen event, team, period
 * and amount before each run, so a test may change them freely. A test reads a PessoaDaConsulta,
 * builds an engine with motor(), hands it pointers to the person and to `valores`, and then asks
 * for variables by name. The table in casos() feeds the row-by-row test and also the check that
 * the catalogue is fully covered. The last tests put the resolved values into a subject and a
 * body.
 */
#include "support/MensagensFixture.h"

#include "mail/CatalogoDeVariaveis.h"
#include "mail/MotorDeVariaveis.h"
#include "mail/PessoaDaConsulta.h"
#include "mail/SubstituicaoDeVariaveis.h"
#include "mail/ValoresDaMensagem.h"

#include <QSet>
#include <QTest>

namespace {

// Who a case is resolved for.
enum Quem { Homem = 1, Mulher = 2, Organizacao = 3, Digitado = -9999 };

// One row of the table. The pointers refer to string literals, so rows can be copied and kept
// without owning anything.
struct Caso
{
    // The name with its angle brackets, spelled as the catalogue spells it;
    // aTabelaPercorreOCatalogoInteiro() compares the two exactly.
    const char *variavel;
    // Its number is also the person's code in the database, so it goes straight into
    // PessoaDaConsulta::Le().
    Quem quem;
    // UTF-8 text that passes through esperadoDe(). A leading "@" is taken as the repeat shorthand,
    // so an expected value that really begins with "@" can't be written here. An empty string
    // means that the variable must resolve to nothing.
    const char *esperado;
};

// Every variable of the catalogue for the man (and the gendered ones for the
// woman and the organisation), with the event, schedule and amount chosen.
const QList<Caso> &casos()
{
    // Built on the first call and shared afterwards. The values depend on the fixture's rows and
    // clock and on what init() sets. The clock stands at 10/03/2026, which is what <DataAtual>
    // shows, so in <FilhosPes> a child born on 20/05/2008 is 17, the eighteenth birthday being
    // still two months away. The other child has no birth date and gets "(?)" for the age.
    // Trailing blanks and line breaks in the values are part of what is compared, as in "Ensino\n"
    // or "Igreja Batista ".
    static const QList<Caso> lista = {
        {"<1ªDataBatPes>", Homem, "01/04/2000"},
        {"<1ªDataEntPes>", Homem, "01/04/2000"},
        {"<1ªDataSaidaPes>", Homem, "01/02/2015"},
        {"<1ºMotivoEntPes>", Homem, "Batismo"},
        {"<1ºMotivoSaidaPes>", Homem, "Mudança"},
        {"<AceitaVisitaPes>", Homem, "Sim"},
        {"<AlturaPes>", Homem, "1,75"},
        {"<AnoBatismoNoESPes>", Homem, "1999"},
        {"<AreasAtuPes>", Homem, ""},
        {"<ArtDefMaiPes>", Homem, "O"},
        {"<ArtDefMaiPes>", Mulher, "A"},
        {"<ArtDefMaiPes>", Organizacao, ""},
        {"<ArtDefMinPes>", Homem, "o"},
        {"<ArtDefMinPes>", Mulher, "a"},
        {"<ArtIndMaiPes>", Homem, "UM"},
        {"<ArtIndMaiPes>", Mulher, "UMA"},
        {"<ArtIndMinPes>", Homem, "um"},
        {"<ArtIndMinPes>", Mulher, "uma"},
        {"<ArtIndMmPes>", Homem, "Um"},
        {"<ArtIndMmPes>", Mulher, "Uma"},
        {"<AssuntosPes>", Homem, "Missões"},
        {"<AtivoPes>", Homem, "Sim"},
        {"<AusentePorDoencaPes>", Homem, "Não"},
        {"<BairroPes>", Homem, "Sé"},
        {"<BairroTrabPes>", Homem, "Bela Vista"},
        {"<BatismoNoESPes>", Homem, "Sim"},
        {"<CaracFisicasPes>", Homem, "@250x"},
        {"<CarroPes>", Homem, "Fusca"},
        {"<CartProfPes>", Homem, "CP-9"},
        {"<CEPPes>", Homem, "01001-000"},
        {"<CEPTrabPes>", Homem, "01310-100"},
        {"<CidadePes>", Homem, "São Paulo"},
        {"<CidadeTrabPes>", Homem, "Santos"},
        {"<CodContPes>", Homem, "C-7"},
        {"<CompetPes>", Homem, ""},
        {"<CongregaPes>", Homem, "Igreja Irmã do Centro"},
        {"<CongregaPes>", Mulher, "Nenhum Local"},
        {"<ContDeComPes>", Homem, "Maria Souza"},
        {"<CorPes>", Homem, "Parda"},
        {"<CPFPes>", Homem, "123.456.789-09"},
        {"<CultoFamiliarPes>", Homem, "Não"},
        {"<DataAnivPes>", Homem, "03/25"},
        {"<DataAtual>", Homem, "10/03/2026"},
        {"<DataCasPes>", Homem, "10/06/2005"},
        {"<DataDoEvento>", Homem, "15/03/2026"},
        {"<DataExtAtual>", Homem, "10 de Março de 2026"},
        {"<DataExtCasPes>", Homem, "10 de Junho de 2005"},
        {"<DataExtDoEvento>", Homem, "15 de Março de 2026"},
        {"<DataExtFalPes>", Homem, ""},
        {"<DataExtFinalDaEscala>", Homem, "9 de Abril de 2026"},
        {"<DataExtInicialDaEscala>", Homem, "10 de Março de 2026"},
        {"<DataExtNascPes>", Homem, "25 de Março de 1980"},
        {"<DataFalPes>", Homem, ""},
        {"<DataFinalDaEscala>", Homem, "09/04/2026"},
        {"<DataIncCadPes>", Homem, "15/01/2020"},
        {"<DataInicialDaEscala>", Homem, "10/03/2026"},
        {"<DataNascConjPes>", Homem, "02/11/1982"},
        {"<DataNascPes>", Homem, "25/03/1980"},
        {"<DiaMesExtNascPes>", Homem, "25 de Março"},
        {"<DiaMesNascPes>", Homem, "25/03"},
        {"<DiaSemanaEvento>", Homem, "domingo"},
        {"<DoaOrgPes>", Homem, "Não"},
        {"<DoaSangPes>", Homem, "Sim"},
        {"<DonsPes>", Homem, "Ensino\n"},
        {"<EconAtivoPes>", Homem, "Sim"},
        {"<EleElaMaiPes>", Homem, "ELE"},
        {"<EleElaMaiPes>", Mulher, "ELA"},
        {"<EleElaMinPes>", Homem, "ele"},
        {"<EleElaMinPes>", Mulher, "ela"},
        {"<EleElaMmPes>", Homem, "Ele"},
        {"<EleElaMmPes>", Mulher, "Ela"},
        {"<EleElaMmPes>", Organizacao, ""},
        {"<EmailDaIgreja>", Homem, "contato@ibc.org"},
        {"<EmailDoCoordenadorDoLouvor>", Homem, "davi@ibc.org"},
        {"<EmailDoMinistroDeMusica>", Homem, "carla@ibc.org"},
        {"<EmailDoPastorAuxOuLicenciado>", Homem, "lucas@ibc.org"},
        {"<EmailDoPastorEfetivo>", Homem, "marcos@ibc.org"},
        {"<EmailPes>", Homem, "joao@exemplo.org"},
        {"<EnderecoDaIgreja>", Homem, "Rua A, 1\nCentro\nSão Paulo - SP"},
        {"<EnderecoPes>", Homem, "Rua das Flores 10 ap. 3"},
        {"<EnderecoTrabPes>", Homem, "Av. Paulista 1000"},
        {"<EquipesPes>", Homem, "Banda, \nCoral\n"},
        {"<EraMembroUltIgrejaPes>", Homem, "Não"},
        {"<EscalaDeEquipe>", Homem, "  Ensaio do coral - 12/03/2026 20:00:00\n  Culto de Domingo - 15/03/2026 19:00:00"},
        {"<EstCivilPes>", Homem, "Casado"},
        {"<EstudaABibliaPes>", Homem, "Sim"},
        {"<FaxDaIgreja>", Homem, "(11) 3333-0001"},
        {"<FaxDoCoordenadorDoLouvor>", Homem, "(11) 3333-0005"},
        {"<FaxDoMinistroDeMusica>", Homem, "(11) 3333-0003"},
        {"<FilhosPes>", Homem, " - Pedro Silva Nasc.: 20/05/2008 (17 anos)\n - Ana Júlia Silva Nasc.:  (?)"},
        {"<FormacaoPes>", Homem, ""},
        {"<FotoPes>", Homem, "/fotos/joao.jpg"},
        {"<FuncoesDosParticipantesNasMusicasDoEvento>", Homem, "  Castelo Forte : Violão\n  Grande é o Senhor : Ensino"},
        {"<FuncoesPes>", Homem, ""},
        {"<GrauInstPes>", Homem, "Superior"},
        {"<HabilitacaoPes>", Homem, "B-77"},
        {"<HinoPes>", Homem, "Castelo Forte"},
        {"<HistMedicoPes>", Homem, "Alergia a penicilina"},
        {"<HistoricoPes>", Homem, "01/05/2021: Visita (hospital), \n10/01/2019: Curso\n"},
        {"<HobbiesPes>", Homem, ""},
        {"<HoraDoEvento>", Homem, "19:00"},
        {"<IdentEmissaoPes>", Homem, "01/07/1998"},
        {"<IdentPes>", Homem, "12.345.678-9"},
        {"<IgrejaDestino>", Homem, "Igreja Batista "},
        {"<IgrejaOrigem>", Homem, "Igreja Batista "},
        {"<IgrejasFrequentadasPes>", Homem, "@100y"},
        {"<ImovelProprioPes>", Homem, "Sim"},
        {"<Info1Pes>", Homem, "Não"},
        {"<Info2Pes>", Homem, "?"},
        {"<IrmaoMaiPes>", Homem, "IRMÃO"},
        {"<IrmaoMaiPes>", Mulher, "IRMÃ"},
        {"<IrmaoMinPes>", Homem, "irmão"},
        {"<IrmaoMinPes>", Mulher, "irmã"},
        {"<IrmaoMmPes>", Homem, "Irmão"},
        {"<IrmaoMmPes>", Mulher, "Irmã"},
        {"<LiderFamiliarPes>", Homem, "Sim"},
        {"<LinguasPes>", Homem, "Espanhol, \nInglês\n"},
        {"<ListaDeMusicasDoEvento>", Homem, "  1 - Grande é o Senhor\n  2 - Castelo Forte"},
        {"<LiturgiaDoEvento>", Homem, "Prelúdio e oração"},
        {"<LocalDoEvento>", Homem, "Templo"},
        {"<LugarPes>", Homem, "Jerusalém"},
        {"<MeioDeComPes>", Homem, " Corresp. familiar"},
        {"<MovimPes>", Homem,
         "01/02/2015: Demissão (Mudança) , \n15/08/2010: Admissão (Transferência - Externo)  / Pastor: Pr. Paulo, \n"
         "15/08/2010: Admissão (Reconciliação) , \n01/04/2000: Admissão (Batismo)  / Igreja: Igreja da Paz\n"},
        {"<MSNPes>", Homem, "joao.msn"},
        {"<NacionPes>", Homem, "Brasileira"},
        {"<NaturalPes>", Homem, "Santos"},
        {"<NecDeOraPes>", Homem, "Pela família"},
        {"<NomeConjPes>", Homem, "Maria Souza"},
        {"<NomeConjPes>", Mulher, "João da Silva"},
        {"<NomeDaEquipe>", Homem, "Coral"},
        {"<NomeDaIgreja>", Homem, "Igreja Batista Central"},
        {"<NomeDoCoordenadorDoLouvor>", Homem, "Davi"},
        {"<NomeDoDestinatario>", Homem, "Irmão João"},
        {"<NomeDoEvento>", Homem, "Culto de Domingo"},
        {"<NomeDoEventoParaAgenda>", Homem, "Culto"},
        {"<NomeDoMinistroDeMusica>", Homem, "Carla"},
        {"<NomeDoParticipanteDoEvento>", Homem, "João da Silva"},
        {"<NomeDoPastorAuxOuLicenciado>", Homem, "Pr. Lucas"},
        {"<NomeDoPastorEfetivo>", Homem, "Pr. Marcos"},
        {"<NomeDoTipoDeEvento>", Homem, "Culto"},
        {"<NomeEmailPes>", Homem, "João"},
        {"<NomeEmpresaPes>", Homem, "Padaria Pão Bom"},
        {"<NomeMaePes>", Homem, "Ana da Silva"},
        {"<NomePaiPes>", Homem, "José da Silva"},
        {"<NomePes>", Homem, "João da Silva"},
        {"<NumFilhosPes>", Homem, "2"},
        {"<NumIdentifPes>", Homem, "M-01"},
        {"<ObsPes>", Homem, "Líder do louvor"},
        {"<OpinioesPes>", Homem, "Gosta de hinos"},
        {"<OrgaoEmPes>", Homem, "SSP"},
        {"<PaisPes>", Homem, "Brasil"},
        {"<PassaportePes>", Homem, "PX1"},
        {"<PastorPes>", Homem, "Não"},
        {"<PesoPes>", Homem, "72,5"},
        {"<PratoPes>", Homem, "Feijoada"},
        {"<ProfissoesPes>", Homem, ""},
        {"<QualifPes>", Homem, "Ensino, \nEspanhol, \nInglês\n"},
        {"<RecursosTecnicosDoEvento>", Homem, "Recursos Técnicos Alocados para o Evento\n\n   Cadeira azul\n   Shure SM58"},
        {"<RefEndPes>", Homem, "Ao lado da praça"},
        {"<RegiaoCidadePes>", Homem, "Centro"},
        {"<RegiaoCidadeTrabPes>", Homem, "Sul"},
        {"<RelAntPes>", Homem, "Católica"},
        {"<RelAtuPes>", Homem, "Evangélica"},
        {"<SexoPes>", Homem, "Masculino"},
        {"<SexoPes>", Mulher, "Feminino"},
        {"<SexoPes>", Organizacao, ""},
        {"<SitePes>", Homem, "joao.exemplo.org"},
        {"<SkypePes>", Homem, "joao.skype"},
        {"<SugestoesPes>", Homem, ""},
        {"<TamCxPPes>", Homem, "1000000"},
        {"<TelefoneDaIgreja>", Homem, "(11) 3333-0000"},
        {"<TelefoneDoCoordenadorDoLouvor>", Homem, "(11) 3333-0004"},
        {"<TelefoneDoMinistroDeMusica>", Homem, "(11) 3333-0002"},
        {"<TelefonesPes>", Homem, "(11) 5555-0101"},
        {"<TestemPes>", Homem, ""},
        {"<TitEleitorPes>", Homem, "1234"},
        {"<TodosOsRecursosTecnicos>", Homem,
         "   Recursos de Palco (Instrumentos e Equipamentos Necessários para Músicos e Vocalistas)\n\n"
         "       Microfone - Shure SM58\n\n   Recursos de P.A. (Equipamentos Voltados para o Som do Público\n\n"
         "       Caixa de som - JBL"},
        {"<TpContribPes>", Homem, "Dizimista"},
        {"<TpSangPes>", Homem, "O+"},
        {"<TratPes>", Homem, "Sr."},
        {"<UFPes>", Homem, "SP"},
        {"<UFTrabPes>", Homem, "RJ"},
        {"<UltDataBatPes>", Homem, "01/04/2000"},
        {"<UltDataEntPes>", Homem, "15/08/2010"},
        {"<UltDataSaidaPes>", Homem, "01/02/2015"},
        {"<UltIgrejaPes>", Homem, "Igreja da Paz"},
        {"<UltMotivoEntPes>", Homem, "Transferência"},
        {"<UltMotivoSaidaPes>", Homem, "Mudança"},
        {"<ValorMoeda>", Homem, "R$ 1.234,50"},
        {"<ValorMoedaExtMai>", Homem, "MIL, DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA CENTAVOS"},
        {"<ValorMoedaExtMin>", Homem, "mil, duzentos e trinta e quatro reais e cinquenta centavos"},
        {"<ValorMoedaExtMm>", Homem, "Mil, Duzentos e Trinta e Quatro Reais e Cinquenta Centavos"},
        {"<VersaoDoProduto>", Homem, "3.13.02"},
        {"<VersoPes>", Homem, "João 3:16"},
        {"<VincPes>", Homem, "Membro"},
        {"<VincPes>", Mulher, "Congregado"},
        {"<VincPes>", Organizacao, "Igreja"},
        {"<CaminhoFoto>", Homem, "/fotos/joao.jpg"},
    };
    // Returning a reference is sound because the list is static and lives until the program ends.
    return lista;
}

// "@250x": 250 times "x".
QString esperadoDe(const char *texto)
{
    // The literals hold accented letters, so they are decoded as UTF-8 before they are compared
    // with the engine's text.
    const QString s = QString::fromUtf8(texto);
    // For "@250x" the size is 5, so mid(1, 3) gives "250" and back() gives "x". A count that isn't
    // a number becomes 0 in toInt(), and the row would then expect an empty text.
    if (s.startsWith(u'@'))
        return QString(s.mid(1, s.size() - 2).toInt(), s.back());
    // Text without the marker is taken as it stands, line breaks included.
    return s;
}

// Gives the kind that PessoaDaConsulta::Le() wants next to the code: "J" for the organisation and
// "F" for the others, the typed recipient included.
QString tipoDe(Quem quem)
{
    return quem == Organizacao ? QStringLiteral("J") : QStringLiteral("F");
}

} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data supplies the rows for the slot
// of the same name, and init() runs before each row. Helpers therefore stay in the plain private
// section, where they aren't taken for tests.
class tst_MotorDeVariaveis : public QObject
{
    Q_OBJECT

private:
    // Gives the database, settings, messages and clock that motor() passes on. It is empty until
    // init() has run, so it can't be used earlier.
    std::unique_ptr<MensagensFixture> f;
    // Handed to the engine by address, so it has to outlive the engine; as a member it outlives
    // those local to a test.
    ValoresDaMensagem valores;

    // Gives a new engine with no person, values or check set. The caller sets what its case needs,
    // so nothing from an earlier engine carries over.
    MotorDeVariaveis motor() { return MotorDeVariaveis(f->db(), f->settings, f->messages(), f->relogio); }

    // Fills in the event fields as if an event had been picked. The table's event rows expect
    // exactly these texts, so a change here has to be made there too.
    void escolheEvento()
    {
        // Says that an event is chosen. semEventoAsVariaveisDoEventoFicamVazias() sets just this
        // field to 0 and leaves the texts below in place.
        valores.codEvento = 10;
        valores.nomeDoEvento = QStringLiteral("Culto de Domingo");
        valores.nomeDoEventoParaAgenda = QStringLiteral("Culto");
        valores.nomeDoTipoDeEvento = QStringLiteral("Culto");
        valores.localDoEvento = QStringLiteral("Templo");
        valores.dataDoEvento = QStringLiteral("15/03/2026");
        valores.horaDoEvento = QStringLiteral("19:00");
        // The same moment as the two strings above. The day is a Sunday, which is why
        // <DiaSemanaEvento> expects "domingo"; moving the date means changing the strings and that
        // row together.
        valores.dataDoEventoDateTime = QDateTime(QDate(2026, 3, 15), QTime(19, 0));
        valores.liturgiaDoEvento = QStringLiteral("Prelúdio e oração");
    }

private slots:
    void init()
    {
        // The new fixture is built before the assignment destroys the old one, so for a moment two
        // of them exist.
        f = std::make_unique<MensagensFixture>();
        // The values are cleared first and filled afterwards. With the two steps swapped, the
        // event just chosen would be wiped out.
        valores = {};
        escolheEvento();
        valores.codEquipe = 1;
        valores.nomeDaEquipe = QStringLiteral("Coral");
        // The period begins on the clock's day and holds both entries that <EscalaDeEquipe>
        // expects, 12/03/2026 and 15/03/2026. Its end is at 23:59:59 so that the last day,
        // 09/04/2026, belongs to it whole.
        valores.inicioDaEscala = QDateTime(QDate(2026, 3, 10), QTime(0, 0));
        valores.fimDaEscala = QDateTime(QDate(2026, 4, 9), QTime(23, 59, 59));
        // A half has an exact binary form, so no rounding blurs the result: "R$ 1.234,50" in
        // figures, and in words one thousand two hundred and thirty-four reais and fifty centavos.
        valores.valorMoeda = 1234.5;
        // The recipient's name comes from the message and not from the person read, so
        // <NomeDoDestinatario> has a value even when no person is found.
        valores.destinatarioEmail = QStringLiteral("Irmão João");
        // The same code as Homem. It stays 1 in the rows resolved for the woman or the
        // organisation, since it belongs to the message values and not to the person.
        valores.codParticipante = 1;
    }

    // Pins the size of the catalogue and its two ends, and checks that the engine knows its names.
    // Adding or removing a variable means changing the number here and a row in casos().
    void oCatalogoTemSeusNomesEmOrdem()
    {
        const QStringList &nomes = CatalogoDeVariaveis::Nomes();
        QCOMPARE(nomes.size(), 178);
        // A set drops duplicates, so an equal size proves that no name occurs twice.
        QCOMPARE(QSet<QString>(nomes.begin(), nomes.end()).size(), 178);
        for (const QString &nome : nomes)
            QVERIFY2(MotorDeVariaveis::Conhece(nome), qPrintable(nome));
        // Asked for by itself, so the engine has to know this name whether or not the catalogue
        // lists it.
        QVERIFY(MotorDeVariaveis::Conhece(QStringLiteral("<CaminhoFoto>")));
        // A failed QCOMPARE leaves the function, so first() and last() aren't reached with an
        // empty list.
        QCOMPARE(nomes.first(), QStringLiteral("<1ªDataBatPes>"));
        QCOMPARE(nomes.last(), QStringLiteral("<VincPes>"));
    }

    // Fails with the name of the first catalogue variable that has no row in casos(), so a new
    // variable can't go in without an expected value. It looks in one direction: the table may
    // hold names that the catalogue lacks.
    void aTabelaPercorreOCatalogoInteiro()
    {
        QSet<QString> cobertos;
        // Variables with several rows, one for each kind of person, collapse into one entry of the
        // set.
        for (const Caso &c : casos())
            cobertos.insert(QString::fromUtf8(c.variavel));
        for (const QString &nome : CatalogoDeVariaveis::Nomes())
            QVERIFY2(cobertos.contains(nome), qPrintable(nome));
    }

    // Turns the table into rows of cadaVariavel().
    void cadaVariavel_data()
    {
        QTest::addColumn<QString>("variavel");
        QTest::addColumn<int>("quem");
        QTest::addColumn<QString>("esperado");
        // The row's name joins variable and person code, as in "<SexoPes> 2", so that a failure
        // shows for whom the value was wrong. Two rows with the same variable and person would get
        // the same name.
        for (const Caso &c : casos())
            QTest::addRow("%s %d", c.variavel, int(c.quem))
                << QString::fromUtf8(c.variavel) << int(c.quem) << esperadoDe(c.esperado);
    }

    // Resolves one variable for one person, outside letter mode and with the check off.
    void cadaVariavel()
    {
        QFETCH(QString, variavel);
        QFETCH(int, quem);
        QFETCH(QString, esperado);
        // Prepared before the lookup, because <IgrejaOrigem> and <IgrejaDestino> ask the user for
        // a name. A cancelled question leaves the default "Igreja Batista ", trailing blank
        // included, and that is what their rows expect.
        f->messages().cancelInput();
        // Declared before the engine, which receives its address: locals are destroyed in reverse
        // order, so the person is still there as long as the engine is.
        const PessoaDaConsulta pessoa = PessoaDaConsulta::Le(f->db(), f->settings, quem, tipoDe(Quem(quem)));
        MotorDeVariaveis m = motor();
        m.SetPessoa(&pessoa);
        m.SetValores(&valores);
        // The second argument is the letter mode. With false, lists carry no marker and the memo
        // of 250 letters comes back uncut.
        QCOMPARE(m.RetornaConteudoVariavel(variavel, false), esperado);
    }

    // A recipient typed by hand, or a person deleted meanwhile: every person
    // variable is empty and, in the check, listed once with an empty name.
    void umDestinatarioDigitadoNaoTemValoresDePessoa()
    {
        // No person has this code, yet Le() still returns an object. Existe() tells that it is
        // empty, and the engine has to accept it like a real person.
        const PessoaDaConsulta ninguem = PessoaDaConsulta::Le(f->db(), f->settings, Digitado, QStringLiteral("F"));
        QVERIFY(!ninguem.Existe());
        // The list starts with two heading lines, so the first missing variable stands at index 2.
        QStringList faltantes = MotorDeVariaveis::CabecalhoDeFaltantes();
        MotorDeVariaveis m = motor();
        m.SetPessoa(&ninguem);
        m.SetValores(&valores);
        // From here on the engine adds a line to `faltantes` for a variable without a value. It
        // gets the list's address, so the list must stay alive while the check is on.
        m.SetVerificacao(true, &faltantes);
        // Keeps the engine from asking for the church of a transfer, which gives the fixed text
        // "Nome da igreja" further down and leaves the messages empty.
        m.SetSemPerguntas(true);
        int pessoais = 0;
        for (const QString &nome : CatalogoDeVariaveis::Nomes()) {
            // The ending "Pes>" marks the person's variables. <NomeDoDestinatario> and
            // <IgrejaOrigem> don't have it; they are looked up after the loop, since they do have
            // a value here.
            if (!nome.endsWith(QStringLiteral("Pes>")))
                continue;
            ++pessoais;
            QVERIFY2(m.RetornaConteudoVariavel(nome, false).isEmpty(), qPrintable(nome));
            // The result is dropped on purpose: the second lookup is there to show that a variable
            // already listed isn't listed again.
            m.RetornaConteudoVariavel(nome, false);
        }
        QCOMPARE(m.RetornaConteudoVariavel(QStringLiteral("<NomeDoDestinatario>"), false), QStringLiteral("Irmão João"));
        QCOMPARE(m.RetornaConteudoVariavel(QStringLiteral("<IgrejaOrigem>"), false), QStringLiteral("Nome da igreja"));
        // Two heading lines and one for each person variable. Repeated entries, or an entry for
        // one of the two variables looked up above, would make the list longer.
        QCOMPARE(faltantes.size(), 2 + pessoais);
        // The first name in the catalogue is also the first one missing. The quotes are empty
        // because there is no person whose name could be shown.
        QCOMPARE(faltantes.value(2), QStringLiteral("     - <1ªDataBatPes> não encontrada em \"\""));
        QCOMPARE(f->messages().texts(), QStringList());
    }

    // An event variable must be empty when no event is chosen, even with the event's texts still
    // filled in.
    void semEventoAsVariaveisDoEventoFicamVazias()
    {
        // The name, place, date and liturgy set by init() remain, so the test shows that the code
        // decides and not whether the texts are empty. It is changed before the values are given
        // to the engine.
        valores.codEvento = 0;
        const PessoaDaConsulta joao = PessoaDaConsulta::Le(f->db(), f->settings, Homem, QStringLiteral("F"));
        MotorDeVariaveis m = motor();
        m.SetPessoa(&joao);
        m.SetValores(&valores);
        for (const QString &nome : CatalogoDeVariaveis::Nomes()) {
            // Searches within the name, so it takes in names that end otherwise, such as
            // <DiaSemanaEvento> and <FuncoesDosParticipantesNasMusicasDoEvento>.
            if (nome.contains(QStringLiteral("Evento")))
                QVERIFY2(m.RetornaConteudoVariavel(nome, false).isEmpty(), qPrintable(nome));
        }
    }

    // Follows the list of missing variables over repeated lookups and after the check is switched
    // off.
    void aVerificacaoListaCadaFaltaUmaVez()
    {
        const PessoaDaConsulta maria = PessoaDaConsulta::Le(f->db(), f->settings, Mulher, QStringLiteral("F"));
        QStringList faltantes = MotorDeVariaveis::CabecalhoDeFaltantes();
        MotorDeVariaveis m = motor();
        m.SetPessoa(&maria);
        m.SetValores(&valores);
        m.SetVerificacao(true, &faltantes);
        // Two rounds over a variable without a value and one with a value: four lookups must leave
        // a single new line, the one for <CPFPes>.
        for (int vez = 0; vez < 2; ++vez) {
            m.RetornaConteudoVariavel(QStringLiteral("<CPFPes>"), false);
            m.RetornaConteudoVariavel(QStringLiteral("<NomePes>"), false);
        }
        QCOMPARE(faltantes, MotorDeVariaveis::CabecalhoDeFaltantes()
                                << QStringLiteral("     - <CPFPes> não encontrada em \"Maria Souza\""));
        // With the check off, a lookup leaves the list alone although its address is still passed.
        // The size stays 3: two heading lines and the one for <CPFPes>.
        m.SetVerificacao(false, &faltantes);
        m.RetornaConteudoVariavel(QStringLiteral("<TelefonesPes>"), false);
        QCOMPARE(faltantes.size(), 3);
    }

    // Expected texts in letter mode, where lists and memos begin with the marker "StrLst".
    void noModoCartaAsListasLevamOMarcador_data()
    {
        QTest::addColumn<QString>("variavel");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("lista") << "<QualifPes>" << "StrLstEnsino, \nEspanhol, \nInglês\n";
        QTest::newRow("memo") << "<ObsPes>" << "StrLstLíder do louvor";
        // An empty memo stays empty; the marker alone would make it look as if it had content.
        QTest::newRow("memo em branco") << "<SugestoesPes>" << "";
        QTest::newRow("filhos sem marcador") << "<FilhosPes>"
                                             << " - Pedro Silva Nasc.: 20/05/2008 (17 anos)\n - Ana Júlia Silva Nasc.:  (?)";
        // In letter mode this text of 250 letters is cut to 200 and carries no marker. The table
        // expects the same variable in full when the mode is off.
        QTest::newRow("memo longo cortado") << "<CaracFisicasPes>" << QString(200, u'x');
        // Event lists, like the list of children above, read the same in both modes.
        QTest::newRow("evento sem marcador") << "<ListaDeMusicasDoEvento>" << "  1 - Grande é o Senhor\n  2 - Castelo Forte";
    }

    void noModoCartaAsListasLevamOMarcador()
    {
        QFETCH(QString, variavel);
        QFETCH(QString, esperado);
        const PessoaDaConsulta joao = PessoaDaConsulta::Le(f->db(), f->settings, Homem, QStringLiteral("F"));
        MotorDeVariaveis m = motor();
        m.SetPessoa(&joao);
        m.SetValores(&valores);
        // True turns the letter mode on, the one difference from the lookup in cadaVariavel().
        QCOMPARE(m.RetornaConteudoVariavel(variavel, true), esperado);
    }

    // The table expects "1999" and "Sim" for the same man; with the setting off both variables
    // must be empty, whatever his record holds.
    void oBatismoNoEspiritoSoComAConfiguracao()
    {
        // Changed before the person is read, because Le() and the engine both receive the
        // settings.
        f->settings.SetBatismoNoES(false);
        const PessoaDaConsulta joao = PessoaDaConsulta::Le(f->db(), f->settings, Homem, QStringLiteral("F"));
        MotorDeVariaveis m = motor();
        m.SetPessoa(&joao);
        QCOMPARE(m.RetornaConteudoVariavel(QStringLiteral("<AnoBatismoNoESPes>"), false), QString());
        QCOMPARE(m.RetornaConteudoVariavel(QStringLiteral("<BatismoNoESPes>"), false), QString());
    }

    // Covers the two ways a question can end: with an answer, which becomes the value, and
    // cancelled, which gives the default.
    void aIgrejaDaTransferenciaEPerguntada()
    {
        const PessoaDaConsulta joao = PessoaDaConsulta::Le(f->db(), f->settings, Homem, QStringLiteral("F"));
        MotorDeVariaveis m = motor();
        m.SetPessoa(&joao);
        // The answer has to be in place before the lookup, which asks its question during the
        // call.
        f->messages().answerInput(QStringLiteral("Igreja Batista do Bairro"));
        QCOMPARE(m.RetornaConteudoVariavel(QStringLiteral("<IgrejaOrigem>"), true), QStringLiteral("Igreja Batista do Bairro"));
        // The question names the person, so the user knows whose transfer is meant when several
        // messages are prepared.
        QCOMPARE(f->messages().lastText(), QStringLiteral("Entre com a igreja de origem da transferência de João da Silva:"));
        f->messages().cancelInput();
        QCOMPARE(m.RetornaConteudoVariavel(QStringLiteral("<IgrejaDestino>"), true), QStringLiteral("Igreja Batista "));
    }

    // Subjects and bodies before and after substitution. A row with an empty subject also checks
    // that it stays empty.
    void substituicao_data()
    {
        QTest::addColumn<QString>("assunto");
        QTest::addColumn<QString>("corpo");
        QTest::addColumn<QString>("assuntoEsperado");
        QTest::addColumn<QString>("corpoEsperado");
        // The value ends with its own line break, so the text after the variable moves to a new
        // line: "Coral\n" followed by " fim".
        QTest::newRow("valor de várias linhas") << "" << "Equipes: <EquipesPes> fim" << ""
                                                << "Equipes: Banda, \nCoral\n fim";
        QTest::newRow("no fim da linha") << "" << "Olá <NomePes>\nAté" << "" << "Olá João da Silva\nAté";
        QTest::newRow("várias vezes na linha") << "" << "<UFPes>-<UFPes>" << "" << "SP-SP";
        // A name split by a line break isn't recognised as a variable and stays in the text as
        // typed.
        QTest::newRow("partida por quebra") << "" << "<Nome\nPes>" << "" << "<Nome\nPes>";
        QTest::newRow("só no assunto") << "Parabéns, <NomeEmailPes>!" << "Corpo" << "Parabéns, João!" << "Corpo";
        QTest::newRow("sem recursão") << "" << "<HinoPes> <VersoPes>" << "" << "Castelo Forte João 3:16";
        // A Windows line break in the body comes out as a single "\n".
        QTest::newRow("quebras do Windows") << "" << "A <UFPes>\r\nB" << "" << "A SP\nB";
    }

    // Takes the same two steps for each row: find the variables in use, then replace them.
    void substituicao()
    {
        QFETCH(QString, assunto);
        QFETCH(QString, corpo);
        QFETCH(QString, assuntoEsperado);
        QFETCH(QString, corpoEsperado);
        const PessoaDaConsulta joao = PessoaDaConsulta::Le(f->db(), f->settings, Homem, QStringLiteral("F"));
        MotorDeVariaveis m = motor();
        m.SetPessoa(&joao);
        m.SetValores(&valores);
        // Subject and body are searched together, so a variable that stands in just one of them is
        // found too, as in the row "só no assunto".
        const QStringList usadas = CatalogoDeVariaveis::EmUso({assunto, corpo});
        const auto texto = SubstituicaoDeVariaveis::Substitui(m, usadas, {assunto, corpo}, false);
        QCOMPARE(texto.assunto, assuntoEsperado);
        QCOMPARE(texto.corpo, corpoEsperado);
    }

    // A value that holds a variable's name is inserted once, never expanded.
    void umValorComONomeDeOutraVariavelNaoEExpandido()
    {
        // The record is changed before the person is read, so that the new value is the one
        // resolved.
        f->exec("UPDATE Participantes SET Hino = '<NomePes>' WHERE Codigo = 1");
        const PessoaDaConsulta joao = PessoaDaConsulta::Le(f->db(), f->settings, Homem, QStringLiteral("F"));
        MotorDeVariaveis m = motor();
        m.SetPessoa(&joao);
        QString texto = QStringLiteral("<HinoPes> <HinoPes>");
        // Replaces within `texto` itself, and both occurrences in one call. The inserted
        // "<NomePes>" has to stay as it is and not turn into the man's name.
        SubstituicaoDeVariaveis::FindReplaceString(QStringLiteral("<HinoPes>"),
                                                   m.RetornaConteudoVariavel(QStringLiteral("<HinoPes>"), false), texto);
        QCOMPARE(texto, QStringLiteral("<NomePes> <NomePes>"));
        QString proprio = QStringLiteral("a <UFPes> b");
        // The value contains the very name being replaced, twice. A search that began again inside
        // the inserted text would find it without end, so it has to go on after the insertion.
        SubstituicaoDeVariaveis::FindReplaceString(QStringLiteral("<UFPes>"), QStringLiteral("<UFPes><UFPes>"), proprio);
        QCOMPARE(proprio, QStringLiteral("a <UFPes><UFPes> b"));
    }
};

// Makes a main() with a QCoreApplication, so the tests run without a display. The .moc include
// below is needed because the class with Q_OBJECT is declared in a .cpp.
QTEST_GUILESS_MAIN(tst_MotorDeVariaveis)
#include "tst_MotorDeVariaveis.moc"
