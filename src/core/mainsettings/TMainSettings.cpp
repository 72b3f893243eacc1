/*
 * Fills the program's settings object from two ini files, one local to the station and one shared,
 * and derives from them the texts that other code needs. Construction gives it default values;
 * loading the local file and then the shared one replaces them, in that order, since a few
 * properties are set by both and the shared value is the last to be stored. Loading the shared
 * file can also write one bond name back to it, and it looks up five history type names through a
 * function supplied by the caller, with a message for each name not found. The remaining methods
 * work on the loaded members: they choose the articles for the cell name and turn bond codes into
 * the configured names.
 */
#include "core/mainsettings/TMainSettings.h"

#include "core/db/JetConnection.h"
#include "core/services/MessageService.h"
#include "core/settings/LocalSettings.h"
#include "core/settings/SharedSettings.h"

#include <QHash>

namespace {

// Begins with a comma because it continues a column list that already has at least one column. It
// names the table Participantes in full, so the statement must have it under that name.
const QString kColunasBatismo = QStringLiteral(
    ", Participantes.BatismoNoES as [Batismo no Esp Santo], "
    "Participantes.AnoBatismoNoES as [Ano do Batismo no Esp Santo]");
// Constants under the same two aliases as the real columns, so a result has both column names
// whether or not the baptism data is in use.
const QString kSubstitutosBatismo =
    QStringLiteral(", '' as [Batismo no Esp Santo], 1900 as [Ano do Batismo no Esp Santo]");
// Kept apart from the shared settings object so that the constructor can store the default support
// address without reading the key.
const QString kEmailSuportePadrao = QString::fromUtf8(SharedKeys::EmailSuporte.def);

// Bold first, then italic and underline added to it, as the files describe it.
FontStyles estiloDe(const FontSetting &font)
{
    // Starts as the empty set, so a font with all switches off gives a plain style. Bold and
    // underline on, italic off, gives 0x1 | 0x4 = 0x5.
    FontStyles style;
    if (font.Negrito)
        style = FontStyle::Bold;
    if (font.Italico)
        style |= FontStyle::Italic;
    if (font.Sublinhado)
        style |= FontStyle::Underline;
    return style;
}

// "Liturgia" becomes "Liturgia/", while "Liturgia/" comes back unchanged, so file names can be
// appended directly to the result.
QString comBarraFinal(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// This and the next three constants are pieces of the message about a missing history type. Each
// carries the spacing it needs towards the piece after it, so a change at an edge shows in the
// joined sentence.
const QString kSemTipoHistorico =
    QStringLiteral("Você não possui nenhum item cadastrado nos tipos de histórico com o nome ");
const QString kParaCorrigir =
    QStringLiteral("Para corrigir, clique em Ferramentas/Configuração Geral/");
const QString kEBDECole = QStringLiteral("EBD e Outros Treinamentos e cole no campo ");
const QString kParaEsteFim = QStringLiteral("o nome do tipo de histórico que escolheu para este fim.");

// Puts a field name in double quotes with a space after it, ready for the words that follow in the
// instruction.
QString campo(const QString &nome)
{
    return QLatin1Char('"') + nome + QStringLiteral("\" ");
}

// Nothing is put between the closing quote and `partes`, so the callers' texts start with their
// own punctuation: the name Saída followed by "! Desta forma" reads 'Saída'! Desta forma.
QString faltaTipoHistorico(const QString &nome, const QString &partes)
{
    return kSemTipoHistorico + QLatin1Char('\'') + nome + QLatin1Char('\'') + partes;
}

} // namespace

// The folder is stored with a final slash, except that an empty one stays empty: adding a slash
// there would turn "no folder" into the root. The loader called below throws when the reader
// version is not an integer, so the default of that key has to be one.
TMainSettings::TMainSettings(const QString &programFolder)
    : m_programFolder(programFolder.isEmpty() || programFolder.endsWith(QLatin1Char('/'))
                          ? programFolder
                          : programFolder + QLatin1Char('/'))
{
    // The defaults of every property are those of the settings files: read
    // from a file that never exists (a resource path), every key gives its default.
    const ProgramFolder folder(m_programFolder);
    const QString none = QStringLiteral(":/quorvelle-sem-arquivo.ini");
    // The null date stands in for today, so the event period set here does not depend on the day
    // the object is created.
    CarregaINILocalParaPropriedades(LocalSettings(none, folder), QDate());
    // Only part of the shared settings is loaded at construction. Bonds, cells and history types
    // wait for CarregaINIRemotoParaPropriedades, which needs a writable settings object, a lookup
    // and a message service.
    const SharedSettings shared(none, folder);
    carregaPersonalizacao(shared);
    // This may set the letter prefix from the default denomination, and the clear at the end of
    // the constructor takes it away again, so the clear has to stay after this call.
    carregaDenominacao(shared);
    m_LocalBackUp = shared.LocalBackUp();
    m_EmailOrvix = kEmailSuportePadrao;
    m_ConfigSomMesa = shared.ConfigMesa();
    // The letter prefix has no default: it stays empty until a known
    // denomination is read.
    m_NomeInicialIgrejaPedidoCarta.clear();
}

// ---------------------------------------------------------------- local file

void TMainSettings::CarregaINILocalParaPropriedades(const LocalSettings &ini, const QDate &today)
{
    // Properties are replaced one by one as they are read, with no copy to go back to. `today`
    // serves just the two dates of the event period.
    m_ArquiteturaConfig = ini.Config();
    m_ArquiteturaTipoEstacao = ini.TipoEstacao();
    m_Forma = ini.Forma();
    m_CaminhoBD = ini.Caminho();
    m_DataInicEventos = ini.DataInicAgenda(today);
    m_DataFimEventos = ini.DataFinalAgenda(today);

    m_ProcuraIntroducao = ini.ProcuraIntroducao();
    m_FormatoIntroducao = ini.FormatoIntroducao();
    m_ProcuraTom = ini.ProcuraTom();
    m_FormatoTom = ini.FormatoTom();
    m_Separacao = ini.Separacao();
    m_Maiusculas = ini.LetrasMaiusculas();
    m_IncluiTituloTransp = ini.IncluiTitulo();
    m_MaiusculasParaDatashow = ini.LetrasParaDatashowMaiusculas();
    m_CaminhoModeloDatashow = ini.CaminhoModelo();
    m_AlinhamentoLetraParaDatashow = ini.Alinhamento();
    carregaFontesLocais(ini);

    // The two liturgy folders always end with a separator; the others are
    // used exactly as stored.
    m_PastaLiturgia = comBarraFinal(ini.Pasta());
    m_PastaModeloLiturgia = comBarraFinal(ini.PastaModelos());
    m_PastaHarmonia = ini.Harmonias();
    m_PastaPartitura = ini.Partituras();
    m_PastaLetra = ini.Letras();
    m_PastaArqAudio = ini.GravacoesDigitalizadas();
    m_PastaArqMIDI = ini.ArranjosMusicais();
    m_PastaFotos = ini.Fotos();
    m_PastaCartas = ini.Cartas();
    m_PastaModelosPlanilhas = ini.ModelosPlanilhas();
    m_PastaPlanilhas = ini.Planilhas();

    // This number of digits and the import flag below are set again by
    // CarregaINIRemotoParaPropriedades, so loading the local file after the shared one would bring
    // back the local values.
    m_NumDigitosNumPat = ini.NumPat();
    m_ImportouInfoMusicasKTV = ini.ImportouInfoMusicasKTV();

    // The version is kept as text in the file and must be a whole number: " 7 " gives 7, while an
    // empty text or "7.0" is refused. The message quotes the text as stored, before trimming.
    const QString versao = ini.AcrobatReader();
    bool ok = false;
    const int versaoPdf = versao.trimmed().toInt(&ok);
    // When this throws, the properties above already hold the new file's values, while the version
    // and those below it keep their earlier ones.
    if (!ok)
        throw MainSettingsError(QStringLiteral("'%1' não é um valor inteiro válido").arg(versao));
    m_VersaoPDF = versaoPdf;
    m_BancoDeSonsMIDI = ini.BancoDeSonsMIDI();

    m_IdadeNoCadastro = ini.IdadeNoCadastro();
    m_IdadeNasEquipes = ini.IdadeNasEquipes();
    m_NomesAdPartXFunc = ini.NomesAdPartXFunc();
}

// Splits each stored font into separate properties. Not every font has the full set of name, size,
// colour and style, so a property has to be added before a further part of a font can be used.
void TMainSettings::carregaFontesLocais(const LocalSettings &ini)
{
    const FontSetting harmonia = ini.FonteHarmonia();
    m_FonteHarmonia = harmonia.Nome;
    m_TamFonteHarmonia = harmonia.Tamanho;
    m_CorFonteHarmonia = harmonia.Cor;
    m_EstiloHarmonia = estiloDe(harmonia);

    const FontSetting letra = ini.FonteLetras();
    m_FonteLetra = letra.Nome;
    m_TamFonteLetra = letra.Tamanho;
    m_CorFonteLetra = letra.Cor;
    m_EstiloLetra = estiloDe(letra);

    // Name, size and colour are taken for the projected lyrics; the bold, italic and underline
    // switches are not carried over.
    const FontSetting datashow = ini.FonteLetrasParaDatashow();
    m_FonteLetraParaDatashow = datashow.Nome;
    m_TamFonteLetraParaDatashow = datashow.Tamanho;
    m_CorFonteLetraParaDatashow = datashow.Cor;

    // The search font gives its size, colour and style, but its name is not taken.
    const FontSetting pesquisa = ini.FontePesquisa();
    m_TamFontePesquisa = pesquisa.Tamanho;
    m_CorFontePesquisa = pesquisa.Cor;
    m_EstiloPesquisa = estiloDe(pesquisa);

    // The two liturgy fonts give name, size and style, without a colour.
    const FontSetting item = ini.FonteItemLiturgia();
    m_FonteItemLiturgia = item.Nome;
    m_TamFonteItemLiturgia = item.Tamanho;
    m_EstiloItemLiturgia = estiloDe(item);

    const FontSetting letraLiturgia = ini.FonteLetraLiturgia();
    m_FonteLetraLiturgia = letraLiturgia.Nome;
    m_TamFonteLetraLiturgia = letraLiturgia.Tamanho;
    m_EstiloLetraLiturgia = estiloDe(letraLiturgia);
}

// Writes the file first and the property after it, so an exception from the write leaves the
// property at its old value. GravaDataFimEventos keeps the same order for the end of the period.
void TMainSettings::GravaDataInicEventos(LocalSettings &localIni, const QDate &date)
{
    localIni.WriteDataInicAgenda(date);
    m_DataInicEventos = date;
}

void TMainSettings::GravaDataFimEventos(LocalSettings &localIni, const QDate &date)
{
    localIni.WriteDataFinalAgenda(date);
    m_DataFimEventos = date;
}

// --------------------------------------------------------------- shared file

void TMainSettings::CarregaINIRemotoParaPropriedades(SharedSettings &ini, const HistoryTypeLookup &lookup,
                                                     MessageService &messages)
{
    // A fixed value, set on each load of the shared file and not read from it.
    m_ConfigReg = QStringLiteral("B");
    carregaPersonalizacao(ini);

    m_LocalBackUp = ini.LocalBackUp();
    m_OpcaoBackUp = ini.OpcaoBackUp();
    m_UltimoBackUp = ini.UltimoBackUp();
    m_IntervaloEnvio = ini.IntervaloEnvio();
    m_ConfirmacaoLeitura = ini.ConfirmacaoLeitura();
    // Replaces the built-in support address that the constructor stored.
    m_EmailOrvix = ini.EmailSuporte();
    m_ConfigSomMesa = ini.ConfigMesa();
    m_UsuariosEdicaoImportados = ini.UsuariosEdicaoImportados();

    carregaDenominacao(ini);

    m_NumDigitosNumId = ini.NumAutomaticaNumId();
    m_NumDigitosCodContrib = ini.NumAutomaticaCodContrib();
    m_NumDigitosNumPat = ini.NumAutomaticaNumPat();
    m_NomeCelulaSingular = ini.NomeSingular();
    // Has to be read before carregaEBDECelulas runs, because the messages about the cell history
    // types use the plural name as part of the menu path.
    m_NomeCelulaPlural = ini.NomePlural();
    // Loading the letter does not change the articles that depend on it; AplicaGeneroCelula must
    // be called afterwards for them to follow.
    m_GeneroCelula = ini.Genero();
    m_NomeComponenteDeCelula = ini.NomeComponente();
    m_CelulasLicaoDeCasa = ini.CelulasLicao();
    m_CelulasPontualidade = ini.CelulasPontualidade();
    m_CelulasBiblia = ini.CelulasBiblia();
    m_CelulasJustificativaFalta = ini.CelulasJustificativa();

    // May write to the shared file, through the missionary rule, which is why `ini` is not const
    // here.
    carregaVinculos(ini);

    m_MovAdmissao = ini.Admissao();
    m_MovDemissao = ini.Demissao();

    // Can show up to five messages in a row, one for each configured history type that is not
    // found.
    carregaEBDECelulas(ini, lookup, messages);

    m_Pais = ini.Pais();
    m_Estado = ini.Estado();
    m_Cidade = ini.Cidade();
    m_Bairro = ini.Bairro();
    m_ReligAtual = ini.ReligAtual();
    m_MascaraTelefones = ini.MascaraTelefones();
    m_TextoCarteiraDeMembro = ini.TextoParaCarteiraDeMembro();

    carregaEstiloEndereco(ini);

    m_JaGerouNumPat = ini.GeracaoAutomaticaNumPat();
    m_JaGerouCodContrib = ini.GeracaoAutomaticaCodContrib();
    m_JaGerouNumId = ini.GeracaoAutomaticaNumId();
    CarregaImportacaoMusicas(ini);
}

void TMainSettings::CarregaImportacaoMusicas(const SharedSettings &ini)
{
    // The flag held so far, normally the one from the local file, goes to Read together with the
    // key, so the local file is to be loaded before this runs.
    m_ImportouInfoMusicasKTV = ini.Read(SharedKeys::ImportouInfoMusicasKTV, m_ImportouInfoMusicasKTV);
}

// Used by the constructor for the defaults and again for the real shared file, so it must not
// depend on anything that only a full load sets.
void TMainSettings::carregaPersonalizacao(const SharedSettings &ini)
{
    m_LogoRelatsIgreja = ini.LogoRelatsIgreja();
    m_LogoCarteiraIgreja = ini.LogoCarteiraIgreja();
    m_NomeIgreja = ini.NomeIgreja();
    // The address is stored as its lines each followed by the marker: the last
    // marker goes, so the property holds the lines joined by one marker.
    QString endereco = ini.EndIgreja();
    // At most one marker is removed. An address whose last line is blank ends with two markers and
    // keeps one of them, and an address without a final marker is left as it is.
    if (endereco.endsWith(MarcadorLinha()))
        endereco.chop(MarcadorLinha().size());
    m_EndIgreja = endereco;
    m_TelIgreja = ini.TelIgreja();
    m_FaxIgreja = ini.FaxIgreja();
    m_EmailIgreja = ini.EmailIgreja();
    m_PastorEfetivo = ini.PastorEfetivo();
    m_EmailPastorEfetivo = ini.EmailPastorEfetivo();
    m_PastorLicenciado = ini.PastorLicenciado();
    m_EmailPastorLicenciado = ini.EmailPastorLicenciado();
    m_NomeContMinMusica = ini.NomeContMinMusica();
    m_EmailContMinMusica = ini.EmailContMinMusica();
    m_TelContMinMusica = ini.TelContMinMusica();
    m_FaxContMinMusica = ini.FaxContMinMusica();
    m_NomeContCoordLouvor = ini.NomeContCoordLouvor();
    m_EmailContCoordLouvor = ini.EmailContCoordLouvor();
    m_TelContCoordLouvor = ini.TelContCoordLouvor();
    m_FaxContCoordLouvor = ini.FaxContCoordLouvor();
}

void TMainSettings::carregaDenominacao(const SharedSettings &ini)
{
    // An empty level name is replaced by that level's marker, so these three properties show that
    // no name was configured instead of being blank.
    const auto nivel = [](const QString &value, const QString &marker) {
        return value.isEmpty() ? marker : value;
    };
    // The state level is read from the setting called Distrital; the two names mean the same
    // property here.
    m_Estadual = nivel(ini.Distrital(), MarcadorEstadual());
    m_Regional = nivel(ini.Regional(), MarcadorRegional());
    m_Microregiao = nivel(ini.Microregiao(), MarcadorMicroregiao());

    // A denomination outside the tables leaves the prefix as it was, so after a reload the prefix
    // of an earlier known denomination can still be in place.
    if (const auto prefixo = PrefixoIgrejaDaDenominacao(ini.ConfigDenominacaoNome()))
        m_NomeInicialIgrejaPedidoCarta = *prefixo;

    m_BatismoNoES = ini.BatismoNoES();
    // One of the two column texts is filled and the other is empty, depending on the switch. With
    // it on, the first holds the real columns; with it off, the second holds the constants under
    // the same aliases.
    m_SQLColunasBatismoNoES = m_BatismoNoES ? kColunasBatismo : QString();
    m_SQLColunasSemBatismoNoES = m_BatismoNoES ? QString() : kSubstitutosBatismo;
    m_Congregacao = ini.ConfigDenominacaoCongregacao();
}

// Gives the words that begin the church's name in a letter, or nothing for an unlisted
// denomination. Nothing is distinct from an empty text: the caller keeps its current prefix in
// that case.
std::optional<QString> TMainSettings::PrefixoIgrejaDaDenominacao(const QString &denominacao)
{
    // These names serve as the prefix unchanged. The comparison is exact, including case and
    // accents, so an entry must match the spelling in the settings file.
    static const QStringList asTheyAre = {
        QStringLiteral("Comunidade Evangélica Sara Nossa Terra"),
        QStringLiteral("Igreja Adventista do Sétimo Dia"),
        QStringLiteral("Igreja Católica Apostólica Romana"),
        QStringLiteral("Igreja do Evangelho Quadrangular"),
        QStringLiteral("Igreja Evangélica Amisadai"),
        QStringLiteral("Igreja Evangélica Assembléia de Deus"),
        QStringLiteral("Igreja Evangélica Cristo é Vida"),
        QStringLiteral("Igreja Evangélica Cristo Vive"),
        QStringLiteral("Igreja Evangélica Nova Vida"),
        QStringLiteral("Igreja Pentecostal Nova Vida"),
        QStringLiteral("Igreja Pentecostal Deus é Amor"),
        QStringLiteral("Igreja Universal do Reino de Deus"),
    };
    // These need another prefix than their full name, as a convention or national body differs
    // from one church: "Igreja Presbiteriana do Brasil" gives "Igreja Presbiteriana". Several
    // names may share one prefix.
    static const QList<QPair<QString, QString>> mapped = {
        {QStringLiteral("Convenção Batista Brasileira"), QStringLiteral("Igreja Batista")},
        {QStringLiteral("Convenção Batista Nacional"), QStringLiteral("Igreja Batista")},
        {QStringLiteral("Igreja Evangélica Luterana do Brasil"), QStringLiteral("Igreja Evangélica Luterana")},
        {QStringLiteral("Igreja Evangélica Congregacional do Brasil"),
         QStringLiteral("Igreja Evangélica Congregacional")},
        {QStringLiteral("Igreja Evangélica Cristã Presbiteriana"), QStringLiteral("Igreja Presbiteriana")},
        {QStringLiteral("Igreja Presbiteriana do Brasil"), QStringLiteral("Igreja Presbiteriana")},
        {QStringLiteral("Igreja Metodista"), QStringLiteral("Igreja Metodista")},
        {QStringLiteral("Igreja Metodista Renovada"), QStringLiteral("Igreja Metodista")},
    };
    if (asTheyAre.contains(denominacao))
        return denominacao;
    for (const auto &[name, prefix] : mapped) {
        if (name == denominacao)
            return prefix;
    }
    return std::nullopt;
}

void TMainSettings::carregaVinculos(SharedSettings &ini)
{
    m_VinculoMembro = ini.Membro();
    m_VinculoCongregado = ini.Congregado();
    m_VinculoContribuinte = ini.Contribuinte();
    m_VinculoFreqEventual = ini.FreqEventual();
    m_VinculoVisitante = ini.Visitante();
    m_VinculoFamiliar = ini.Familiar();
    m_VinculoDesligado = ini.Desligado();
    m_VinculoExcluido = ini.Excluido();
    m_VinculoNenhum = ini.Nenhum();
    m_VinculoNovoConvertido = ini.NovoConvertido();
    // The four numbered bonds must all be loaded before the missionary rule below, which searches
    // them and may change one.
    m_Vinculo1 = ini.Vinculo1();
    m_Vinculo2 = ini.Vinculo2();
    m_Vinculo3 = ini.Vinculo3();
    m_Vinculo4 = ini.Vinculo4();

    aplicaRegraMissionario(ini);

    m_VinculoFornecedor = ini.Fornecedor();
    m_VinculoAssociacao = ini.Associacao();
    m_VinculoIgreja = ini.Igreja();
    m_VinculoCongregacao = ini.VinculosCongregacao();
    m_VinculoConvencao = ini.Convencao();
    m_VinculoSeminario = ini.Seminario();
    m_VinculoMissao = ini.Missao();
    m_VinculoOutros = ini.Outros();
    m_VinculoOrgaoExecutivo = ini.OrgaoExecutivo();
    m_VinculoOrgaoAuxiliar = ini.OrgaoAuxiliar();
    m_VinculoPontoDePregacao = ini.PontoDePregacao();
    m_VinculoEscola = ini.Escola();
    m_NomeVinculo = ini.NomeVinculos();
    m_VinculoAtivo = ini.Ativo();
    m_Info1 = ini.Info1();
    m_Info2 = ini.Info2();
}

// The missionary bond takes the first free numbered bond once: the file then
// holds "Missionário", so the rule never fires again.
void TMainSettings::aplicaRegraMissionario(SharedSettings &ini)
{
    // This exact word marks the rule as done. Any of the four bonds holding it ends the method
    // before anything is written.
    const QString missionario = QStringLiteral("Missionário");
    // Pointers to the members themselves, so that the assignment in the second loop changes the
    // property and not a copy. Position 0 is bond 1.
    QString *const vinculos[] = {&m_Vinculo1, &m_Vinculo2, &m_Vinculo3, &m_Vinculo4};
    for (const QString *vinculo : vinculos) {
        if (*vinculo == missionario)
            return;
    }
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        // A bond is free only while it still has its default name with its own number, with or
        // without accent and space. "Vinculo 3" in the second position does not count, and neither
        // does an empty name.
        const QStringList placeholders = {
            QStringLiteral("Vinculo ") + n, QStringLiteral("Vinculo") + n,
            QStringLiteral("Vínculo ") + n, QStringLiteral("Vínculo") + n};
        if (placeholders.contains(*vinculos[i])) {
            // With "Pastor" in bond 1 and "Vinculo 2" in bond 2, i is 1 and bond 2 is written. The
            // file receives the plain word that the first loop looks for, while the property gets
            // the form with "(a)".
            ini.WriteVinculo(i + 1, missionario);
            *vinculos[i] = QStringLiteral("Missionário(a)");
            // Stops at the first free bond; without this the remaining free ones would be
            // overwritten as well. When none is free, the loop ends and nothing changes.
            return;
        }
    }
}

void TMainSettings::carregaEBDECelulas(const SharedSettings &ini, const HistoryTypeLookup &lookup,
                                       MessageService &messages)
{
    m_EBDLicaoDeCasa = ini.EBDLicao();
    m_EBDPontualidade = ini.EBDPontualidade();
    m_EBDBiblia = ini.EBDBiblia();
    m_EBDJustificativaFalta = ini.EBDJustificativa();
    m_ExtensaoPlanilhaPadrao = ini.ExtensaoPlanilha();
    const QString revistas = ini.TipoHistoricoEntregaDeRevistas();
    const QString saidaTreinamento = ini.TipoHistoricoSaidaDeTreinamento();
    const QString fimTreinamento = ini.TipoHistoricoFimDeAtividadeEmTreinamento();

    // Each name must be a history type; a missing one gets the code of none
    // and the user is told how to mend the setting.
    const auto procura = [&](const QString &nome, int &codigo, const QString &partes) {
        // With no lookup function given, each name counts as missing and is reported. An empty
        // setting is looked up like any other name.
        const std::optional<int> found = lookup ? lookup(nome) : std::nullopt;
        // The code is stored before the message is shown, so a missing type replaces a code left
        // from an earlier load.
        codigo = found.value_or(-9999);
        if (!found)
            messages.ShowMessage(faltaTipoHistorico(nome, partes));
    };
    // Shared by the four messages about leaving a class or group. It ends with the start of the
    // menu path, so the name of the settings section must come directly after it.
    const QString turmaCorrigir = QStringLiteral(
        "ele passará a aparecer erradamente como visitante na turma. ") + kParaCorrigir;
    // This message builds its own middle part, because the consequence here concerns the magazine
    // reports and not a person shown as a visitor.
    procura(revistas, m_CodTipoHistoricoEntregaDeRevistas,
            QStringLiteral("! Desta forma, não poderá utilizar os relatórios de entraga de revista de escola bíblica.")
                + kParaCorrigir + kEBDECole
                + campo(QStringLiteral("Nome do tipo de histórico para distribuição de literatura"))
                + QStringLiteral("o nome do tipo de histórico que escolheu para a entrega de literatura."));
    procura(saidaTreinamento, m_CodTipoHistoricoSaidaDeTreinamento,
            QStringLiteral("! Desta forma, ao retirar um aluno de uma turma de EBD ou treinamento ")
                + turmaCorrigir + kEBDECole
                + campo(QStringLiteral("Nome do tipo de histórico para saída de turma de EBD ou treinamento"))
                + kParaEsteFim);
    procura(fimTreinamento, m_CodTipoHistoricoFimDeAtividadeEmTreinamento,
            QStringLiteral("! Desta forma, ao retirar um líder de uma turma de EBD ou treinamento ")
                + turmaCorrigir + kEBDECole
                + campo(QStringLiteral(
                    "Nome do tipo de histórico para fim de atividade em turma de EBD ou treinamento"))
                + kParaEsteFim);

    const QString saidaCelula = ini.TipoHistoricoSaidaDeCelula();
    const QString fimCelula = ini.TipoHistoricoFimDeAtividadeEmCelula();
    // Completes the menu path with the configured plural: with "Células" it reads
    // "Ferramentas/Configuração Geral/Células e cole no campo", followed by the quoted field.
    const QString cole = m_NomeCelulaPlural + QStringLiteral(" e cole no campo ");
    procura(saidaCelula, m_CodTipoHistoricoSaidaDeCelula,
            QStringLiteral("! Desta forma, ao retirar um aluno de um pequeno grupo ") + turmaCorrigir + cole
                + campo(QStringLiteral("Nome do tipo de histórico para saída pequeno grupo")) + kParaEsteFim);
    procura(fimCelula, m_CodTipoHistoricoFimDeAtividadeEmCelula,
            QStringLiteral("! Desta forma, ao retirar um líder de um pequeno grupo ") + turmaCorrigir + cole
                + campo(QStringLiteral("Nome do tipo de histórico para fim de atividade em pequeno grupo"))
                + kParaEsteFim);
}

// Prepares the separators of an address so that neither is ever empty; with its switch off, each
// is a single space.
void TMainSettings::carregaEstiloEndereco(const SharedSettings &ini)
{
    const QString blank = QStringLiteral(" ");
    if (ini.IncluiAntesComp()) {
        const QString texto = ini.TextoAntesComp();
        // A text of spaces only is reduced to one space. Any other text is kept exactly as stored,
        // with its own spaces at either end.
        m_SepComp = texto.trimmed().isEmpty() ? blank : texto;
    } else {
        m_SepComp = blank;
    }
    if (ini.IncluiAntesNum()) {
        const QString texto = ini.TextoAntesNum();
        // A text starting with a comma is used as it is, so that no space comes before the comma:
        // ", " stays ", ". Others get a space in front: "nº " becomes " nº ", and an empty text
        // becomes one space.
        m_SepNum = texto.startsWith(QLatin1Char(',')) ? texto : blank + texto;
    } else {
        m_SepNum = blank;
    }
}

// Makes the lookup that carregaEBDECelulas uses. The returned function refers to the connection
// and does not own it, so it must not be called after the connection is gone.
TMainSettings::HistoryTypeLookup TMainSettings::TiposHistoricoDe(JetConnection &db)
{
    return [&db](const QString &nome) -> std::optional<int> {
        // The name travels as a parameter, so quotes in it cannot break the statement. Names may
        // repeat in the table; the ordering puts the lowest code first.
        const QVariant codigo = db.Scalar(
            QStringLiteral("Select Codigo From TiposHistorico Where Nome = :Nome Order By Codigo"),
            {{QStringLiteral("Nome"), nome}});
        // Both an absent row and a null code count as not found, which the caller turns into -9999
        // and a message.
        if (!codigo.isValid() || codigo.isNull())
            return std::nullopt;
        return codigo.toInt();
    };
}

// ---------------------------------------------------------------- derived words

void TMainSettings::AplicaGeneroCelula()
{
    // "M" gives "o" and "um", "F" gives "a" and "uma". Any other value, a lower-case letter
    // included, leaves the current articles untouched.
    if (m_GeneroCelula == QLatin1String("M")) {
        m_ArtigoDefCelula = QStringLiteral("o");
        m_ArtigoIndefCelula = QStringLiteral("um");
    } else if (m_GeneroCelula == QLatin1String("F")) {
        m_ArtigoDefCelula = QStringLiteral("a");
        m_ArtigoIndefCelula = QStringLiteral("uma");
    }
}

// The codes of the bonds a person can have. Their order matters: NomeVinculoPessoa uses the
// position in this list to find the name.
const QStringList &TMainSettings::CodigosVinculoPessoa()
{
    static const QStringList codes = {
        QStringLiteral("M"), QStringLiteral("F"), QStringLiteral("C"), QStringLiteral("T"),
        QStringLiteral("L"), QStringLiteral("V"), QStringLiteral("E"), QStringLiteral("D"),
        QStringLiteral("N"), QStringLiteral("O"), QStringLiteral("1"), QStringLiteral("2"),
        QStringLiteral("3"), QStringLiteral("4")};
    return codes;
}

QString TMainSettings::NomeVinculoPessoa(const QString &codigo) const
{
    // Must follow CodigosVinculoPessoa position by position: "M" is 0 and gives the member bond,
    // "1" is 10 and gives m_Vinculo1. A code added there without a name here would read past the
    // end of this array.
    const QString *const names[] = {
        &m_VinculoMembro, &m_VinculoFreqEventual, &m_VinculoCongregado, &m_VinculoContribuinte,
        &m_VinculoFamiliar, &m_VinculoVisitante, &m_VinculoExcluido, &m_VinculoDesligado,
        &m_VinculoNenhum, &m_VinculoNovoConvertido, &m_Vinculo1, &m_Vinculo2, &m_Vinculo3, &m_Vinculo4};
    const int index = int(CodigosVinculoPessoa().indexOf(codigo));
    // indexOf gives -1 for an unknown code, which becomes an empty text before the array is
    // touched.
    return index < 0 ? QString() : *names[index];
}

// Covers the person codes and those of organisations as well, such as "S" or "R", so it answers
// for codes to which NomeVinculoPessoa gives an empty text.
QString TMainSettings::NomeDoVinculo(const QString &codigo) const
{
    // The table is built once and shared by all objects, so it holds getters instead of names.
    // Each call then reads the current name from this object, including one changed by a reload.
    static const QHash<QString, const QString &(TMainSettings::*)() const> nomes = {
        {"M", &TMainSettings::VinculoMembro}, {"F", &TMainSettings::VinculoFreqEventual},
        {"C", &TMainSettings::VinculoCongregado}, {"T", &TMainSettings::VinculoContribuinte},
        {"L", &TMainSettings::VinculoFamiliar}, {"V", &TMainSettings::VinculoVisitante},
        {"E", &TMainSettings::VinculoExcluido}, {"D", &TMainSettings::VinculoDesligado},
        {"N", &TMainSettings::VinculoNenhum}, {"O", &TMainSettings::VinculoNovoConvertido},
        {"1", &TMainSettings::Vinculo1}, {"2", &TMainSettings::Vinculo2},
        {"3", &TMainSettings::Vinculo3}, {"4", &TMainSettings::Vinculo4},
        {"S", &TMainSettings::VinculoSeminario}, {"A", &TMainSettings::VinculoAssociacao},
        {"G", &TMainSettings::VinculoCongregacao}, {"R", &TMainSettings::VinculoFornecedor},
        {"I", &TMainSettings::VinculoIgreja}, {"X", &TMainSettings::VinculoConvencao},
        {"W", &TMainSettings::VinculoMissao}, {"P", &TMainSettings::VinculoPontoDePregacao},
        {"K", &TMainSettings::VinculoEscola}, {"Z", &TMainSettings::VinculoOrgaoExecutivo},
        {"Y", &TMainSettings::VinculoOrgaoAuxiliar}, {"H", &TMainSettings::VinculoOutros},
    };
    const auto it = nomes.constFind(codigo);
    // Calls the getter found on this object. Codes are case-sensitive, and an unlisted one gives
    // an empty text.
    return it == nomes.constEnd() ? QString() : (this->*(it.value()))();
}
