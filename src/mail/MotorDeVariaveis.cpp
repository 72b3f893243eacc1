/*
 * Gives the text that replaces a template variable such as <NomePes>. Each variable has a rule, a
 * small function kept in a table that is built on first use and shared by the instances;
 * RetornaConteudoVariavel looks the rule up and runs it on the current engine. Rules draw on the
 * current person, the values of the message, the settings, the clock and database queries, all
 * read at the moment of the call. An empty result means nothing to substitute, and in checking
 * mode it is noted in the caller's list of missing information.
 */
#include "mail/MotorDeVariaveis.h"

#include "core/db/JetConnection.h"
#include "core/db/StoredDate.h"
#include "core/helpers/TextoPtBr.h"
#include "core/helpers/U_OV_VarConversion.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/services/ClockService.h"
#include "core/services/MessageService.h"
#include "core/startup/QuorvelleVersion.h"
#include "mail/FonteDePessoa.h"
#include "mail/ValoresDaMensagem.h"

using namespace U_OV_VarConversion;

namespace {

// Short form of a date. An invalid date and day zero, the stored value treated as no date, both
// give an empty text, which the other date rules rely on to detect a missing date.
QString dataCurta(const QDate &data)
{
    if (!data.isValid() || data == StoredDate::dayZero())
        return QString();
    return data.toString(QStringLiteral("dd/MM/yyyy"));
}

// Uses dataCurta as its test, so both forms of a date are blank in the same cases.
QString extenso(const QDate &data)
{
    return dataCurta(data).isEmpty() ? QString() : DataPorExtenso(data);
}

QVariantMap porPessoa(int codPessoa)
{
    return {{QStringLiteral("pessoa"), codPessoa}};
}

// The admission ("A") or dismissal ("D") movements of a person, and the first
// one by date (newest first or oldest first), for the date and motive variables.
QString sqlDataDoMovimento(bool ultima)
{
    // With no matching movement, Max and Min still return one row, holding Null, and not an empty
    // result.
    return QStringLiteral("SELECT %1(Data) FROM Movimentacoes WHERE CodParticipante = :pessoa AND Sentido = :sentido")
        .arg(ultima ? QStringLiteral("Max") : QStringLiteral("Min"));
}

QString sqlMotivoDoMovimento(bool ultimo)
{
    // The code settles ties between movements of the same date, in ascending order in both
    // directions: of codes 5 and 9 on one day, 5 comes first whether the newest or the oldest is
    // wanted.
    return QStringLiteral("SELECT T.Nome FROM Movimentacoes AS M INNER JOIN TiposMovimento AS T "
                          "ON T.Codigo = M.CodTipoMov WHERE M.CodParticipante = :pessoa AND M.Sentido = :sentido "
                          "ORDER BY M.Data %1, M.Codigo")
        .arg(ultimo ? QStringLiteral("DESC") : QStringLiteral("ASC"));
}

// Direction and type are written into the text, so unlike the two queries above this one has no
// :sentido parameter; regrasDeMovimentos checks for that before binding.
QString sqlDataDoBatismo(bool ultima)
{
    return QStringLiteral("SELECT %1(M.Data) FROM Movimentacoes AS M INNER JOIN TiposMovimento AS T "
                          "ON T.Codigo = M.CodTipoMov WHERE M.CodParticipante = :pessoa AND M.Sentido = 'A' "
                          "AND T.Nome = 'Batismo'")
        .arg(ultima ? QStringLiteral("Max") : QStringLiteral("Min"));
}

QString sqlConjuge()
{
    // The relationship may be stored from either side, so IIf picks the other end. For person 7, a
    // row from 3 to 7 joins participant 3, and a row from 7 to 3 joins 3 as well.
    return QStringLiteral("SELECT P.Nome, P.DataNasc FROM Relacionamentos AS R INNER JOIN Participantes AS P "
                          "ON P.Codigo = IIf(R.CodOrigem = :pessoa, R.CodDestino, R.CodOrigem) "
                          "WHERE R.CodTipoRelacionamento = 8 AND (R.CodOrigem = :pessoa OR R.CodDestino = :pessoa)");
}

QString sqlQualificacoes(bool porGrupo)
{
    // The left join keeps functions that have no type in the full list. With the group filter they
    // drop out, because their Grupo is Null. Jet needs the parentheses when more than two tables
    // are joined.
    return QStringLiteral("SELECT F.Nome FROM (Funcoes AS F INNER JOIN ParticipanteXFuncoes AS X ON X.CodFuncao = F.Codigo) "
                          "LEFT JOIN TiposFuncao AS T ON T.Codigo = F.TipoFuncao WHERE X.CodParticipante = :pessoa")
           + (porGrupo ? QStringLiteral(" AND T.Grupo = :grupo") : QString()) + QStringLiteral(" ORDER BY F.Nome");
}

} // namespace

// Neither a person nor message values are given here. The accessors below test for null, so rules
// can run before either is set.
MotorDeVariaveis::MotorDeVariaveis(JetConnection &db, const TMainSettings &settings, MessageService &messages,
                                   const ClockService &clock)
    : m_db(db), m_settings(settings), m_messages(messages), m_clock(clock), m_listas(db)
{
}

// Keeps the pointer and not a copy, so the list must outlive the checking. Null is accepted: empty
// variables are then not noted anywhere.
void MotorDeVariaveis::SetVerificacao(bool ligada, QStringList *faltantes)
{
    m_verificando = ligada;
    m_faltantes = faltantes;
}

QStringList MotorDeVariaveis::CabecalhoDeFaltantes()
{
    // The second, empty entry leaves a blank line between this heading and the missing items.
    return {QStringLiteral("As seguintes informações não puderam ser substituídas por falta de sua presença no "
                           "cadastro de pessoas:"),
            QString()};
}

bool MotorDeVariaveis::Conhece(const QString &variavel)
{
    // The key includes the angle brackets, and upper and lower case count as different.
    return regras().contains(variavel);
}

// An unknown variable and a known one without content both return an empty text, and both are
// noted while checking; Conhece tells them apart. Nothing is cached, so each call runs the rule
// again, with its queries or its question to the user.
QString MotorDeVariaveis::RetornaConteudoVariavel(const QString &variavel, bool paraCarta)
{
    const auto regra = regras().constFind(variavel);
    const QString valor = regra == regras().constEnd() ? QString() : (*regra)(*this, paraCarta);
    if (m_verificando && valor.isEmpty())
        anotaFaltante(variavel);
    return valor;
}

// The line carries the person's name, so a variable missing for two people gives two lines, while
// a template that repeats the variable for the same person gives one.
void MotorDeVariaveis::anotaFaltante(const QString &variavel)
{
    if (!m_faltantes)
        return;
    const QString linha = QStringLiteral("     - ") + variavel + QStringLiteral(" não encontrada em \"")
                          + texto(QStringLiteral("Nome")) + QStringLiteral("\"");
    if (!m_faltantes->contains(linha))
        m_faltantes->append(linha);
}

const ValoresDaMensagem &MotorDeVariaveis::valores() const
{
    // A shared empty set stands in when the message has no values, so rules can read fields
    // without testing for null.
    static const ValoresDaMensagem vazios;
    return m_valores ? *m_valores : vazios;
}

// Single entry point to the person's columns: without a person, or with one that does not exist,
// the result is an invalid QVariant.
QVariant MotorDeVariaveis::coluna(const QString &nome) const
{
    return m_pessoa && m_pessoa->Existe() ? m_pessoa->Valor(nome) : QVariant();
}

QString MotorDeVariaveis::texto(const QString &nome) const
{
    return ListasDaMensagem::Texto(coluna(nome));
}

QDate MotorDeVariaveis::data(const QString &nome) const
{
    return StoredDate::dateOf(coluna(nome));
}

int MotorDeVariaveis::codigoPessoa() const
{
    // -9999 stands for no person. The list rules pass it on to their queries as it is and need no
    // test of their own.
    return m_pessoa && m_pessoa->Existe() ? m_pessoa->Codigo() : -9999;
}

// Prefers the loaded person and falls back on the participant code that came with the message, so
// the event rule also works when the recipient is not a loaded person.
int MotorDeVariaveis::pessoaDoEvento() const
{
    return m_pessoa && m_pessoa->Existe() ? m_pessoa->Codigo() : valores().codParticipante;
}

bool MotorDeVariaveis::temEvento() const
{
    // Zero and negative codes count as no event. The team code follows another convention and is
    // compared with -9999.
    return valores().codEvento > 0;
}

// Any other value of the column, a blank one included, gives an empty text instead of assuming a
// gender, and so shows up as missing while checking.
QString MotorDeVariaveis::genero(const QString &masculino, const QString &feminino) const
{
    const QString sexo = texto(QStringLiteral("SexoPes"));
    if (sexo == u"Masculino")
        return masculino;
    if (sexo == u"Feminino")
        return feminino;
    return QString();
}

QString MotorDeVariaveis::memo(const QString &nome, bool paraCarta) const
{
    const QString valor = texto(nome);
    // A memo of only spaces counts as empty. Without this test a letter would show a list marker
    // with nothing after it, and the checking would not report the variable.
    if (valor.trimmed().isEmpty())
        return QString();
    return paraCarta ? ListasDaMensagem::MarcadorDeLista() + valor : valor;
}

// Asks the user for a church, with the person's name closing the question and the configured name
// as the initial answer. With questions turned off it returns a fixed sample text and opens no
// dialog.
QString MotorDeVariaveis::perguntaIgreja(const QString &prompt)
{
    if (m_semPerguntas)
        return QStringLiteral("Nome da igreja");
    QString resposta = m_settings.NomeInicialIgrejaPedidoCarta();
    // On cancel the configured name is read again, so whatever was typed into resposta is
    // discarded. An accepted empty answer is returned empty.
    if (!m_messages.InputQuery(QStringLiteral("QUORVELLE 3.0"), prompt + texto(QStringLiteral("Nome")) + QStringLiteral(":"),
                               resposta))
        return m_settings.NomeInicialIgrejaPedidoCarta();
    return resposta;
}

// The static initializer fills the table once, even if threads race for the first call. As the
// table is shared, a rule must not capture an engine; it gets the current one as its parameter.
// Inserting a name twice replaces the earlier rule, so a later group would win.
const QHash<QString, MotorDeVariaveis::Regra> &MotorDeVariaveis::regras()
{
    static const QHash<QString, Regra> todas = [] {
        QHash<QString, Regra> r;
        regrasDaPessoa(r);
        regrasDeDatasESinais(r);
        regrasDeGenero(r);
        regrasDeListasDaPessoa(r);
        regrasDeMovimentos(r);
        regrasDoEvento(r);
        regrasDaIgreja(r);
        regrasGerais(r);
        return r;
    }();
    return todas;
}

// Most of these variables are one column of the person copied as text, so they are listed as pairs
// of variable and column. A new one of that kind needs only a new pair; those that combine, cut or
// translate columns follow with rules of their own.
void MotorDeVariaveis::regrasDaPessoa(QHash<QString, Regra> &r)
{
    static const QList<std::pair<const char *, const char *>> colunas = {
        {"<NomePes>", "Nome"}, {"<NomeEmailPes>", "NomeEmail"}, {"<TelefonesPes>", "Tel"},
        {"<EmailPes>", "Email100"}, {"<MSNPes>", "MSN"}, {"<SkypePes>", "Skype"}, {"<SitePes>", "Site"},
        {"<CEPPes>", "CEP"}, {"<CidadePes>", "Cidade"}, {"<BairroPes>", "Bairro"}, {"<UFPes>", "UF"},
        {"<PaisPes>", "Pais"}, {"<RefEndPes>", "ReferenciaEnd"}, {"<RegiaoCidadePes>", "RegiaoCidade"},
        {"<NomeEmpresaPes>", "NomeEmpresa"}, {"<BairroTrabPes>", "BairroTrab"}, {"<CidadeTrabPes>", "CidadeTrab"},
        {"<CEPTrabPes>", "CEPTrab"}, {"<UFTrabPes>", "UFTrab"}, {"<RegiaoCidadeTrabPes>", "RegiaoCidadeTrab"},
        {"<VersoPes>", "Verso"}, {"<HinoPes>", "Hino"}, {"<PesoPes>", "Peso"}, {"<LugarPes>", "Lugar"},
        {"<PratoPes>", "Prato"}, {"<UltIgrejaPes>", "UltIgreja"}, {"<TitEleitorPes>", "TitEleitor"},
        {"<NumFilhosPes>", "NumFilhos"}, {"<CartProfPes>", "CartProf"}, {"<CorPes>", "Cor"},
        {"<CarroPes>", "Carro"}, {"<HabilitacaoPes>", "Habilitacao"}, {"<PassaportePes>", "Passaporte"},
        {"<TpSangPes>", "TipoSang"}, {"<CPFPes>", "CPF"}, {"<IdentPes>", "Ident"}, {"<OrgaoEmPes>", "OrgaoEm"},
        {"<NumIdentifPes>", "NumID"}, {"<CodContPes>", "CodContribuinte"}, {"<TamCxPPes>", "TamCaixaPostal"},
        {"<NaturalPes>", "Naturalidade"}, {"<NacionPes>", "Nacionalidade"}, {"<RelAntPes>", "ReligiaoAnterior"},
        {"<RelAtuPes>", "ReligiaoAtual"}, {"<NomePaiPes>", "NomeDoPai"}, {"<NomeMaePes>", "NomeDaMae"},
        {"<FotoPes>", "CaminhoFoto"}, {"<CaminhoFoto>", "CaminhoFoto"}, {"<SexoPes>", "SexoPes"},
        {"<VincPes>", "VincPes"}, {"<ContDeComPes>", "NomeContFamiliar"}, {"<EstCivilPes>", "NomeEstadoCivil"},
        {"<GrauInstPes>", "NomeGrauInstrucao"}, {"<TratPes>", "AbrevTratamento"}};
    for (const auto &[variavel, nome] : colunas) {
        // The rule outlives the loop, so it captures its own copy of the column name.
        const QString c = QString::fromLatin1(nome);
        r.insert(QString::fromUtf8(variavel), [c](MotorDeVariaveis &m, bool) { return m.texto(c); });
    }
    // The long memos; a letter takes only their beginning.
    static const QList<std::pair<const char *, const char *>> longos = {
        {"<CaracFisicasPes>", "CaracFisicas"}, {"<HistMedicoPes>", "HistMedico"},
        {"<OpinioesPes>", "Opinioes"}, {"<AssuntosPes>", "Assuntos"}};
    for (const auto &[variavel, nome] : longos) {
        const QString c = QString::fromLatin1(nome);
        // The cut is at 200 characters, wherever that falls in a word; outside letters the whole
        // memo is used.
        r.insert(QString::fromUtf8(variavel),
                 [c](MotorDeVariaveis &m, bool carta) { return carta ? m.texto(c).left(200) : m.texto(c); });
    }
    // Unlike the memos above, this one is cut at 100 characters in both uses.
    r.insert(QStringLiteral("<IgrejasFrequentadasPes>"),
             [](MotorDeVariaveis &m, bool) { return m.texto(QStringLiteral("IgrejasFrequentadas")).left(100); });
    // Joins street, number and complement, and simplified() removes the gaps left by blank
    // columns: "Rua A", "" and "ap 2" give "Rua A ap 2". The captured pointers stay valid because
    // they point to string literals.
    const auto endereco = [](const char *rua, const char *numero, const char *complemento) {
        return [rua, numero, complemento](MotorDeVariaveis &m, bool) {
            return (m.texto(QString::fromLatin1(rua)) + u' ' + m.texto(QString::fromLatin1(numero)) + u' '
                    + m.texto(QString::fromLatin1(complemento)))
                .simplified();
        };
    };
    r.insert(QStringLiteral("<EnderecoPes>"), endereco("EnderecoCompleto", "Numero", "Complemento"));
    r.insert(QStringLiteral("<EnderecoTrabPes>"), endereco("EnderecoTrab", "NumeroTrab", "ComplementoTrab"));
    // Keeps four characters, enough for a height such as "1,75".
    r.insert(QStringLiteral("<AlturaPes>"), [](MotorDeVariaveis &m, bool) { return m.texto(QStringLiteral("Altura")).left(4); });
    // The one-letter code decides the source: "L" takes the church name from the settings, "I" and
    // "J" the name stored with the person, "N" a fixed text. Another code gives an empty text.
    r.insert(QStringLiteral("<CongregaPes>"), [](MotorDeVariaveis &m, bool) {
        const QString congrega = m.texto(QStringLiteral("Congrega"));
        if (congrega == u"L")
            return m.m_settings.NomeIgreja();
        if (congrega == u"I" || congrega == u"J")
            return m.texto(QStringLiteral("NomeCongrega"));
        return congrega == u"N" ? QStringLiteral("Nenhum Local") : QString();
    });
    r.insert(QStringLiteral("<TpContribPes>"), [](MotorDeVariaveis &m, bool) {
        static const QHash<QString, QString> nomes = {{QStringLiteral("D"), QStringLiteral("Dizimista")},
                                                      {QStringLiteral("R"), QStringLiteral("Regular")},
                                                      {QStringLiteral("E"), QStringLiteral("Eventual")},
                                                      {QStringLiteral("N"), QStringLiteral("Não contribui")}};
        // A code that is not in the table gives an empty QString, which counts as missing.
        return nomes.value(m.texto(QStringLiteral("TipoContribuinte")));
    });
    r.insert(QStringLiteral("<MeioDeComPes>"), [](MotorDeVariaveis &m, bool) {
        static const QHash<QString, QString> nomes = {{QStringLiteral("EP"), QStringLiteral("E-mail pessoal")},
                                                      {QStringLiteral("CP"), QStringLiteral("Corresp. pessoal")},
                                                      {QStringLiteral("EF"), QStringLiteral("E-mail familiar")},
                                                      {QStringLiteral("CF"), QStringLiteral(" Corresp. familiar")}};
        return nomes.value(m.texto(QStringLiteral("FormaDeComunicacao")));
    });
}

// Rules for dates and yes/no columns. The dates pass through dataCurta or extenso, so an absent
// date is an empty text and not a day zero in the message.
void MotorDeVariaveis::regrasDeDatasESinais(QHash<QString, Regra> &r)
{
    static const QList<std::pair<const char *, const char *>> datas = {
        {"<DataNascPes>", "DataNasc"}, {"<DataFalPes>", "DataFalec"}, {"<DataCasPes>", "DataCasam"},
        {"<DataIncCadPes>", "DataIncCadastro"}, {"<IdentEmissaoPes>", "IdentEmissao"}};
    for (const auto &[variavel, nome] : datas) {
        const QString c = QString::fromLatin1(nome);
        r.insert(QString::fromUtf8(variavel), [c](MotorDeVariaveis &m, bool) { return dataCurta(m.data(c)); });
    }
    static const QList<std::pair<const char *, const char *>> porExtenso = {
        {"<DataExtNascPes>", "DataNasc"}, {"<DataExtFalPes>", "DataFalec"}, {"<DataExtCasPes>", "DataCasam"}};
    for (const auto &[variavel, nome] : porExtenso) {
        const QString c = QString::fromLatin1(nome);
        r.insert(QString::fromUtf8(variavel), [c](MotorDeVariaveis &m, bool) { return extenso(m.data(c)); });
    }
    const QString nascimento = QStringLiteral("DataNasc");
    // Month before day: 05/03/1980 gives "03/05", while <DiaMesNascPes> gives "05/03" for the same
    // date.
    r.insert(QStringLiteral("<DataAnivPes>"), [nascimento](MotorDeVariaveis &m, bool) {
        const QString curta = dataCurta(m.data(nascimento));
        // Without the test, a missing birth date would leave a lone "/".
        return curta.isEmpty() ? QString() : curta.mid(3, 2) + u'/' + curta.left(2);
    });
    r.insert(QStringLiteral("<DiaMesNascPes>"),
             [nascimento](MotorDeVariaveis &m, bool) { return dataCurta(m.data(nascimento)).left(5); });
    r.insert(QStringLiteral("<DiaMesExtNascPes>"),
             [nascimento](MotorDeVariaveis &m, bool) { return extenso(m.data(nascimento)).chopped(8); });
    static const QList<std::pair<const char *, const char *>> sinais = {
        {"<AtivoPes>", "Ativo"}, {"<Info1Pes>", "Info1"}, {"<Info2Pes>", "Info2"},
        {"<EstudaABibliaPes>", "EstudaABiblia"}, {"<AusentePorDoencaPes>", "AusentePorDoenca"},
        {"<EconAtivoPes>", "EconomicamenteAtivo"}, {"<ImovelProprioPes>", "ImovelProprio"},
        {"<LiderFamiliarPes>", "LiderFamiliar"}, {"<CultoFamiliarPes>", "CultoFamiliar"},
        {"<AceitaVisitaPes>", "AceitaVisita"}, {"<EraMembroUltIgrejaPes>", "EraMembroUltIgreja"},
        {"<PastorPes>", "Pastor"}, {"<DoaSangPes>", "Doador"}, {"<DoaOrgPes>", "DoadorDeOrgaos"}};
    for (const auto &[variavel, nome] : sinais) {
        const QString c = QString::fromLatin1(nome);
        // The person is tested first, so that with nobody loaded the variable stays empty whatever
        // SNToSimNao makes of a blank column.
        r.insert(QString::fromUtf8(variavel), [c](MotorDeVariaveis &m, bool) {
            return m.m_pessoa && m.m_pessoa->Existe() ? SNToSimNao(m.texto(c)) : QString();
        });
    }
    // Shown only when the setting is on. With it off the variable is empty even if the column is
    // filled, and the checking reports it as missing.
    r.insert(QStringLiteral("<BatismoNoESPes>"), [](MotorDeVariaveis &m, bool) {
        const bool mostra = m.m_settings.BatismoNoES() && m.m_pessoa && m.m_pessoa->Existe();
        return mostra ? SNToSimNao(m.texto(QStringLiteral("BatismoNoES"))) : QString();
    });
    r.insert(QStringLiteral("<AnoBatismoNoESPes>"), [](MotorDeVariaveis &m, bool) {
        return m.m_settings.BatismoNoES() ? m.texto(QStringLiteral("AnoBatismoNoES")) : QString();
    });
}

// Words that agree with the person's gender, each in the letter cases that templates use. Every
// rule holds both forms and genero chooses between them when the message is filled in.
void MotorDeVariaveis::regrasDeGenero(QHash<QString, Regra> &r)
{
    static const QList<std::tuple<const char *, const char *, const char *>> palavras = {
        {"<ArtDefMinPes>", "o", "a"},         {"<ArtDefMaiPes>", "O", "A"},
        {"<ArtIndMinPes>", "um", "uma"},      {"<ArtIndMaiPes>", "UM", "UMA"},
        {"<ArtIndMmPes>", "Um", "Uma"},       {"<EleElaMinPes>", "ele", "ela"},
        {"<EleElaMaiPes>", "ELE", "ELA"},     {"<EleElaMmPes>", "Ele", "Ela"},
        {"<IrmaoMinPes>", "irmão", "irmã"},   {"<IrmaoMaiPes>", "IRMÃO", "IRMÃ"},
        {"<IrmaoMmPes>", "Irmão", "Irmã"}};
    for (const auto &[variavel, masculino, feminino] : palavras) {
        // The accented forms such as "irmã" are UTF-8 literals, so they must be read with fromUtf8
        // and not as Latin-1.
        const QString mas = QString::fromUtf8(masculino);
        const QString fem = QString::fromUtf8(feminino);
        r.insert(QString::fromUtf8(variavel), [mas, fem](MotorDeVariaveis &m, bool) { return m.genero(mas, fem); });
    }
}

void MotorDeVariaveis::regrasDeListasDaPessoa(QHash<QString, Regra> &r)
{
    r.insert(QStringLiteral("<EquipesPes>"), [](MotorDeVariaveis &m, bool carta) {
        // Only active teams are listed. DISTINCT works on the name, so a person linked to a team
        // several times sees it once, and two teams of the same name appear as one.
        return m.m_listas.RetornaVariavelComListaDeItens(
            QStringLiteral("SELECT DISTINCT E.Nome FROM Equipes AS E INNER JOIN EquipesXParticipantes AS X "
                           "ON X.CodEquipe = E.Codigo WHERE X.CodParticipante = :pessoa AND E.Ativa = 'S' ORDER BY E.Nome"),
            porPessoa(m.codigoPessoa()), carta);
    });
    r.insert(QStringLiteral("<QualifPes>"), [](MotorDeVariaveis &m, bool carta) {
        return m.m_listas.RetornaVariavelComListaDeItens(sqlQualificacoes(false), porPessoa(m.codigoPessoa()), carta);
    });
    // The position gives the group: entry 0 asks for T.Grupo = 1 and entry 7 for 8. Reordering the
    // names or inserting one in the middle would tie the variables to other groups, and the loop
    // limit must follow the size of the array.
    static const char *const grupos[] = {"<DonsPes>",      "<FuncoesPes>", "<CompetPes>",  "<LinguasPes>",
                                         "<ProfissoesPes>", "<HobbiesPes>", "<FormacaoPes>", "<AreasAtuPes>"};
    for (int g = 0; g < 8; ++g) {
        r.insert(QString::fromLatin1(grupos[g]), [g](MotorDeVariaveis &m, bool carta) {
            return m.m_listas.RetornaVariavelComListaDeItens(
                sqlQualificacoes(true), {{QStringLiteral("pessoa"), m.codigoPessoa()}, {QStringLiteral("grupo"), g + 1}},
                carta);
        });
    }
    r.insert(QStringLiteral("<FilhosPes>"), [](MotorDeVariaveis &m, bool) {
        // The date comes from the clock service, as in the other rules that need today.
        return m.m_listas.RetornaNomesFilhos(m.codigoPessoa(), m.m_clock.Today());
    });
    r.insert(QStringLiteral("<MovimPes>"),
             [](MotorDeVariaveis &m, bool carta) { return m.m_listas.RetornaMovimentacoes(m.codigoPessoa(), carta); });
    r.insert(QStringLiteral("<HistoricoPes>"),
             [](MotorDeVariaveis &m, bool carta) { return m.m_listas.RetornaHistorico(m.codigoPessoa(), carta); });
    static const QList<std::pair<const char *, const char *>> memos = {
        {"<ObsPes>", "Obs"}, {"<SugestoesPes>", "Sugestoes"}, {"<NecDeOraPes>", "NecOracao"},
        {"<TestemPes>", "Testemunho"}};
    for (const auto &[variavel, nome] : memos) {
        const QString c = QString::fromLatin1(nome);
        r.insert(QString::fromLatin1(variavel), [c](MotorDeVariaveis &m, bool carta) { return m.memo(c, carta); });
    }
    // Makes both spouse rules: column 0 is the name, column 1 the birth date. Each variable runs
    // the query for itself and uses the first row; no row gives an empty text.
    const auto conjuge = [](int coluna) {
        return [coluna](MotorDeVariaveis &m, bool) {
            const JetRecordset rs = m.m_db.Query(sqlConjuge(), porPessoa(m.codigoPessoa()));
            if (rs.IsEmpty())
                return QString();
            return coluna == 0 ? rs.text(0, 0) : dataCurta(StoredDate::dateOf(rs.value(0, 1)));
        };
    };
    r.insert(QStringLiteral("<NomeConjPes>"), conjuge(0));
    r.insert(QStringLiteral("<DataNascConjPes>"), conjuge(1));
}

void MotorDeVariaveis::regrasDeMovimentos(QHash<QString, Regra> &r)
{
    // One line of the table below: the variable, the function that writes its SQL, which end of
    // the history it wants (true for the latest) and the direction, "A" for admission or "D" for
    // dismissal.
    struct Movimento
    {
        const char *variavel;
        QString (*sql)(bool);
        bool ultimo;
        const char *sentido;
    };
    static const Movimento movimentos[] = {
        {"<UltDataEntPes>", sqlDataDoMovimento, true, "A"},    {"<1ªDataEntPes>", sqlDataDoMovimento, false, "A"},
        {"<UltDataSaidaPes>", sqlDataDoMovimento, true, "D"},  {"<1ªDataSaidaPes>", sqlDataDoMovimento, false, "D"},
        {"<UltMotivoEntPes>", sqlMotivoDoMovimento, true, "A"}, {"<1ºMotivoEntPes>", sqlMotivoDoMovimento, false, "A"},
        {"<UltMotivoSaidaPes>", sqlMotivoDoMovimento, true, "D"},
        {"<1ºMotivoSaidaPes>", sqlMotivoDoMovimento, false, "D"},
        {"<UltDataBatPes>", sqlDataDoBatismo, true, "A"},      {"<1ªDataBatPes>", sqlDataDoBatismo, false, "A"}};
    for (const Movimento &mov : movimentos) {
        // The SQL text is fixed when the table is built; only the person's code is read at each
        // call.
        const QString sql = mov.sql(mov.ultimo);
        const QString sentido = QString::fromLatin1(mov.sentido);
        // The "ª" and "º" in some names are not ASCII, so the key must be decoded as UTF-8 to
        // match the variable of the template.
        r.insert(QString::fromUtf8(mov.variavel), [sql, sentido](MotorDeVariaveis &m, bool) {
            QVariantMap params = porPessoa(m.codigoPessoa());
            // The baptism queries have the direction in their text, so the parameter is bound only
            // where the SQL names it.
            if (sql.contains(QStringLiteral(":sentido")))
                params.insert(QStringLiteral("sentido"), sentido);
            return m.m_listas.ResultadoDeConsultaSimples(sql, params);
        });
    }
}

void MotorDeVariaveis::regrasDoEvento(QHash<QString, Regra> &r)
{
    // Makes a rule from a pointer to a field of the message values. The event test comes first, so
    // a field left filled without an event code is not shown.
    const auto doEvento = [](QString ValoresDaMensagem::*campo) {
        return [campo](MotorDeVariaveis &m, bool) { return m.temEvento() ? m.valores().*campo : QString(); };
    };
    r.insert(QStringLiteral("<NomeDoEvento>"), doEvento(&ValoresDaMensagem::nomeDoEvento));
    r.insert(QStringLiteral("<NomeDoEventoParaAgenda>"), doEvento(&ValoresDaMensagem::nomeDoEventoParaAgenda));
    r.insert(QStringLiteral("<NomeDoTipoDeEvento>"), doEvento(&ValoresDaMensagem::nomeDoTipoDeEvento));
    r.insert(QStringLiteral("<LocalDoEvento>"), doEvento(&ValoresDaMensagem::localDoEvento));
    r.insert(QStringLiteral("<DataDoEvento>"), doEvento(&ValoresDaMensagem::dataDoEvento));
    r.insert(QStringLiteral("<HoraDoEvento>"), doEvento(&ValoresDaMensagem::horaDoEvento));
    r.insert(QStringLiteral("<LiturgiaDoEvento>"), doEvento(&ValoresDaMensagem::liturgiaDoEvento));
    r.insert(QStringLiteral("<DataExtDoEvento>"), [](MotorDeVariaveis &m, bool) {
        return m.temEvento() ? extenso(m.valores().dataDoEventoDateTime.date()) : QString();
    });
    r.insert(QStringLiteral("<DiaSemanaEvento>"), [](MotorDeVariaveis &m, bool) {
        // Reading the date before the event test is harmless, since valores() returns an empty set
        // when there is none. The test of validity below keeps an undated event from being given a
        // weekday.
        const QDate dia = m.valores().dataDoEventoDateTime.date();
        return m.temEvento() && dia.isValid()
                   ? DiaDaSemana(NumDiaDaSemana(dia), QStringLiteral("Português"), QString()).toLower()
                   : QString();
    });
    // The participant of the event the message is written to: the recipient.
    r.insert(QStringLiteral("<NomeDoParticipanteDoEvento>"), [](MotorDeVariaveis &m, bool) {
        if (!m.temEvento())
            return QString();
        const QString nome = m.texto(QStringLiteral("Nome"));
        // A recipient without a registered name is shown by the address the message goes to.
        return nome.isEmpty() ? m.valores().destinatarioEmail : nome;
    });
    r.insert(QStringLiteral("<ListaDeMusicasDoEvento>"), [](MotorDeVariaveis &m, bool) {
        return m.temEvento() ? m.m_listas.RetornaListaDeMusicasEvento(m.valores().codEvento) : QString();
    });
    r.insert(QStringLiteral("<RecursosTecnicosDoEvento>"), [](MotorDeVariaveis &m, bool) {
        return m.temEvento() ? m.m_listas.RetornaRecursosTecnicosDoEvento(m.valores().codEvento) : QString();
    });
    r.insert(QStringLiteral("<FuncoesDosParticipantesNasMusicasDoEvento>"), [](MotorDeVariaveis &m, bool) {
        // Needs a participant as well as an event; pessoaDoEvento supplies the loaded person or
        // else the participant of the message.
        return m.temEvento() ? m.m_listas.RetornaFuncoesDoParticipantePorMusicaNoEvento(m.valores().codEvento, m.pessoaDoEvento())
                             : QString();
    });
    // Depends on the team and not on the event: a schedule can be filled in with no event chosen.
    // -9999 marks the absence of a team, so a code of 0 would still be looked up.
    r.insert(QStringLiteral("<EscalaDeEquipe>"), [](MotorDeVariaveis &m, bool) {
        const ValoresDaMensagem &v = m.valores();
        return v.codEquipe == -9999 ? QString() : m.m_listas.RetornaEscalaDaEquipe(v.codEquipe, v.inicioDaEscala, v.fimDaEscala);
    });
    r.insert(QStringLiteral("<NomeDaEquipe>"), [](MotorDeVariaveis &m, bool) { return m.valores().nomeDaEquipe; });
    // Start and end of the schedule, each in short and long form. An unset QDateTime has an
    // invalid date, which both forms turn into an empty text.
    const auto daEscala = [](QDateTime ValoresDaMensagem::*campo, bool porExtenso) {
        return [campo, porExtenso](MotorDeVariaveis &m, bool) {
            const QDate dia = (m.valores().*campo).date();
            return porExtenso ? extenso(dia) : dataCurta(dia);
        };
    };
    r.insert(QStringLiteral("<DataInicialDaEscala>"), daEscala(&ValoresDaMensagem::inicioDaEscala, false));
    r.insert(QStringLiteral("<DataFinalDaEscala>"), daEscala(&ValoresDaMensagem::fimDaEscala, false));
    r.insert(QStringLiteral("<DataExtInicialDaEscala>"), daEscala(&ValoresDaMensagem::inicioDaEscala, true));
    r.insert(QStringLiteral("<DataExtFinalDaEscala>"), daEscala(&ValoresDaMensagem::fimDaEscala, true));
}

// The church's details come from getters of the settings, kept as member pointers and called when
// a variable is filled in, so no value is frozen into the shared table. These rules need neither a
// person nor an event.
void MotorDeVariaveis::regrasDaIgreja(QHash<QString, Regra> &r)
{
    using Leitura = const QString &(TMainSettings::*)() const;
    static const QList<std::pair<const char *, Leitura>> valores = {
        {"<NomeDaIgreja>", &TMainSettings::NomeIgreja},
        {"<TelefoneDaIgreja>", &TMainSettings::TelIgreja},
        {"<FaxDaIgreja>", &TMainSettings::FaxIgreja},
        {"<EmailDaIgreja>", &TMainSettings::EmailIgreja},
        {"<NomeDoPastorEfetivo>", &TMainSettings::PastorEfetivo},
        {"<EmailDoPastorEfetivo>", &TMainSettings::EmailPastorEfetivo},
        {"<NomeDoPastorAuxOuLicenciado>", &TMainSettings::PastorLicenciado},
        {"<EmailDoPastorAuxOuLicenciado>", &TMainSettings::EmailPastorLicenciado},
        {"<NomeDoMinistroDeMusica>", &TMainSettings::NomeContMinMusica},
        {"<EmailDoMinistroDeMusica>", &TMainSettings::EmailContMinMusica},
        {"<TelefoneDoMinistroDeMusica>", &TMainSettings::TelContMinMusica},
        {"<FaxDoMinistroDeMusica>", &TMainSettings::FaxContMinMusica},
        {"<NomeDoCoordenadorDoLouvor>", &TMainSettings::NomeContCoordLouvor},
        {"<EmailDoCoordenadorDoLouvor>", &TMainSettings::EmailContCoordLouvor},
        {"<TelefoneDoCoordenadorDoLouvor>", &TMainSettings::TelContCoordLouvor},
        {"<FaxDoCoordenadorDoLouvor>", &TMainSettings::FaxContCoordLouvor}};
    for (const auto &[variavel, leitura] : valores) {
        // Before C++20 a lambda cannot capture a structured binding, hence the named copy.
        const Leitura l = leitura;
        r.insert(QString::fromLatin1(variavel), [l](MotorDeVariaveis &m, bool) { return (m.m_settings.*l)(); });
    }
    // Every line of the address, the one after the last marker too.
    r.insert(QStringLiteral("<EnderecoDaIgreja>"), [](MotorDeVariaveis &m, bool) {
        QStringList linhas = m.m_settings.EndIgreja().split(TMainSettings::MarcadorLinha());
        // A marker at the end of the address leaves an empty last piece, and only that one is
        // removed: two lines each ended by a marker split into three pieces and come out as two
        // lines. Empty lines in the middle stay.
        if (!linhas.isEmpty() && linhas.last().isEmpty())
            linhas.removeLast();
        return linhas.join(u'\n');
    });
}

// Variables that depend on the clock, the amount, the recipient or the program, and the two that
// ask the user.
void MotorDeVariaveis::regrasGerais(QHash<QString, Regra> &r)
{
    r.insert(QStringLiteral("<DataAtual>"), [](MotorDeVariaveis &m, bool) { return dataCurta(m.m_clock.Today()); });
    r.insert(QStringLiteral("<DataExtAtual>"), [](MotorDeVariaveis &m, bool) { return extenso(m.m_clock.Today()); });
    r.insert(QStringLiteral("<ValorMoeda>"), [](MotorDeVariaveis &m, bool) {
        QLocale comMilhares = TextoPtBr::Locale();
        // The default options write the thousands separators. The change is made on a local copy,
        // so other users of the locale are not affected. In Brazilian format 1234.5 becomes "R$
        // 1.234,50".
        comMilhares.setNumberOptions(QLocale::DefaultNumberOptions);
        return QStringLiteral("R$ ") + comMilhares.toString(m.valores().valorMoeda, 'f', 2);
    });
    // The sign of caixa selects the letter case: positive for capitals, negative for small
    // letters, zero for the text as ValorPorExtenso returns it.
    const auto porExtenso = [](int caixa) {
        return [caixa](MotorDeVariaveis &m, bool) {
            const QString texto = ValorPorExtenso(m.valores().valorMoeda, m.m_messages);
            return caixa > 0 ? texto.toUpper() : caixa < 0 ? texto.toLower() : texto;
        };
    };
    r.insert(QStringLiteral("<ValorMoedaExtMm>"), porExtenso(0));
    r.insert(QStringLiteral("<ValorMoedaExtMai>"), porExtenso(1));
    r.insert(QStringLiteral("<ValorMoedaExtMin>"), porExtenso(-1));
    r.insert(QStringLiteral("<VersaoDoProduto>"), [](MotorDeVariaveis &, bool) { return QuorvelleVersion::Text(); });
    r.insert(QStringLiteral("<NomeDoDestinatario>"),
             [](MotorDeVariaveis &m, bool) { return m.valores().destinatarioEmail; });
    // Takes the resources from the whole register, so unlike <RecursosTecnicosDoEvento> it needs
    // no event.
    r.insert(QStringLiteral("<TodosOsRecursosTecnicos>"),
             [](MotorDeVariaveis &m, bool) { return m.m_listas.RetornaTodosOsRecursosTecnicos(); });
    // Origin and destination are asked separately, each time the variable is filled in, and both
    // start from the same configured name.
    r.insert(QStringLiteral("<IgrejaOrigem>"), [](MotorDeVariaveis &m, bool) {
        return m.perguntaIgreja(QStringLiteral("Entre com a igreja de origem da transferência de "));
    });
    r.insert(QStringLiteral("<IgrejaDestino>"), [](MotorDeVariaveis &m, bool) {
        return m.perguntaIgreja(QStringLiteral("Entre com a igreja de destino da transferência de "));
    });
}
