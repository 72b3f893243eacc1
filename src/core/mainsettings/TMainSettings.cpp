#include "mainsettings/TMainSettings.h"

#include "db/JetConnection.h"
#include "services/MessageService.h"
#include "settings/IniFile.h"

namespace {

const QString kColunasBatismo = QStringLiteral(
    ", Participantes.BatismoNoES as [Batismo no Esp Santo], "
    "Participantes.AnoBatismoNoES as [Ano do Batismo no Esp Santo]");
const QString kSubstitutosBatismo =
    QStringLiteral(", '' as [Batismo no Esp Santo], 1900 as [Ano do Batismo no Esp Santo]");

struct FonteLida
{
    QString nome;
    int tamanho;
    int cor;
    FontStyles estilo;
};

// Bold first, then italic and underline added to it, as the files describe it.
FonteLida leFonte(const IniFile &ini, const QString &section, int defSize = 10)
{
    FonteLida f;
    f.nome = ini.ReadString(section, QStringLiteral("Nome"), QStringLiteral("Tahoma"));
    f.tamanho = ini.ReadInteger(section, QStringLiteral("Tamanho"), defSize);
    f.cor = ini.ReadInteger(section, QStringLiteral("Cor"), 0);
    f.estilo = {};
    if (ini.ReadBool(section, QStringLiteral("Negrito"), true))
        f.estilo = FontStyle::Bold;
    if (ini.ReadBool(section, QStringLiteral("Italico"), false))
        f.estilo |= FontStyle::Italic;
    if (ini.ReadBool(section, QStringLiteral("Sublinhado"), false))
        f.estilo |= FontStyle::Underline;
    return f;
}

QString comBarraFinal(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

const QString kSemTipoHistorico =
    QStringLiteral("Você não possui nenhum item cadastrado nos tipos de histórico com o nome ");
const QString kParaCorrigir =
    QStringLiteral("Para corrigir, clique em Ferramentas/Configuração Geral/");
const QString kEBDECole = QStringLiteral("EBD e Outros Treinamentos e cole no campo ");
const QString kParaEsteFim = QStringLiteral("o nome do tipo de histórico que escolheu para este fim.");

QString campo(const QString &nome)
{
    return QLatin1Char('"') + nome + QStringLiteral("\" ");
}

QString faltaTipoHistorico(const QString &nome, const QString &partes)
{
    return kSemTipoHistorico + QLatin1Char('\'') + nome + QLatin1Char('\'') + partes;
}

} // namespace

TMainSettings::TMainSettings(const QString &programFolder)
    : m_programFolder(programFolder.isEmpty() || programFolder.endsWith(QLatin1Char('/'))
                          ? programFolder
                          : programFolder + QLatin1Char('/'))
{
    m_ConfigSomMesa = QStringLiteral(
        "Gain =<QL>Low Freq.= Hz<QL>Low Level =<QL>Low Mid Freq.= Hz<QL>Low Mid Level =<QL>"
        "High Mid Freq.= KHz<QL>High Mid Level =<QL>High Freq.= KHz<QL>High Level =<QL>"
        "Pan =<QL>Volume = <QL>");
    m_CaminhoBD = m_programFolder + QStringLiteral("Quorvelle.mdb");
    m_PastaHarmonia = pasta(QStringLiteral("Harmonias"));
    m_PastaPartitura = pasta(QStringLiteral("Partituras"));
    m_PastaLetra = pasta(QStringLiteral("Letras"));
    m_PastaArqAudio = pasta(QStringLiteral("GravacoesDigitalizadas"));
    m_PastaArqMIDI = pasta(QStringLiteral("ArranjosMusicais"));
    m_PastaFotos = pasta(QStringLiteral("Fotos"));
    m_PastaCartas = pasta(QStringLiteral("Cartas"));
    m_PastaLiturgia = pasta(QStringLiteral("Liturgias"));
    m_PastaModeloLiturgia = pasta(QStringLiteral("ModelosLiturgia"));
    m_PastaModelosPlanilhas = pasta(QStringLiteral("ModelosPlanilhas"));
    m_PastaPlanilhas = pasta(QStringLiteral("Planilhas"));
    m_SQLColunasSemBatismoNoES = kSubstitutosBatismo;
}

QString TMainSettings::pasta(const QString &relative) const
{
    return m_programFolder + QStringLiteral("Arquivos/") + relative + QLatin1Char('/');
}

// ---------------------------------------------------------------- local file

void TMainSettings::CarregaINILocalParaPropriedades(const IniFile &ini, const QDate &today)
{
    m_ArquiteturaConfig = ini.ReadString(QStringLiteral("Arquitetura"), QStringLiteral("Config"),
                                         QStringLiteral("M"));
    m_ArquiteturaTipoEstacao = ini.ReadString(QStringLiteral("Arquitetura"),
                                              QStringLiteral("TipoEstacao"), QStringLiteral("P"));
    m_Forma = ini.ReadString(QStringLiteral("Atualizacoes"), QStringLiteral("Forma"),
                             QStringLiteral("W"));
    m_CaminhoBD = ini.ReadString(QStringLiteral("BD"), QStringLiteral("Caminho"),
                                 m_programFolder + QStringLiteral("Quorvelle.mdb"));
    const QDateTime hoje(today, QTime(0, 0));
    m_DataInicEventos =
        DataHoraDoIni(ini.ReadString(QStringLiteral("Eventos"), QStringLiteral("DataInicAgenda"), {}), hoje)
            .date();
    m_DataFimEventos =
        DataHoraDoIni(ini.ReadString(QStringLiteral("Eventos"), QStringLiteral("DataFinalAgenda"), {}), hoje)
            .date();

    const QString harmonia = QStringLiteral("Harmonia");
    m_ProcuraIntroducao = ini.ReadBool(harmonia, QStringLiteral("ProcuraIntroducao"), true);
    m_FormatoIntroducao = ini.ReadString(harmonia, QStringLiteral("FormatoIntroducao"),
                                         QStringLiteral("Introducao: "));
    m_ProcuraTom = ini.ReadBool(harmonia, QStringLiteral("ProcuraTom"), true);
    m_FormatoTom = ini.ReadString(harmonia, QStringLiteral("FormatoTom"), QStringLiteral("Tom: "));
    const QString letras = QStringLiteral("Letras");
    m_Separacao = ini.ReadInteger(letras, QStringLiteral("Separacao"), 2);
    m_Maiusculas = ini.ReadBool(letras, QStringLiteral("Maiusculas"), true);
    m_IncluiTituloTransp = ini.ReadBool(letras, QStringLiteral("IncluiTitulo"), false);
    const QString datashow = QStringLiteral("LetrasParaDatashow");
    m_MaiusculasParaDatashow = ini.ReadBool(datashow, QStringLiteral("Maiusculas"), true);
    m_CaminhoModeloDatashow = ini.ReadString(datashow, QStringLiteral("CaminhoModelo"), QString());
    m_AlinhamentoLetraParaDatashow = ini.ReadInteger(datashow, QStringLiteral("Alinhamento"), 1);
    carregaFontesLocais(ini);
    carregaPastasLocais(ini);

    m_NumDigitosNumPat = ini.ReadInteger(QStringLiteral("NumAutomatica"), QStringLiteral("NumPat"), 5);
    m_ImportouInfoMusicasKTV = ini.ReadBool(QStringLiteral("ImportacaoMusicas"),
                                            QStringLiteral("ImportouInfoMusicasKTV"), false);

    const QString versao = ini.ReadString(QStringLiteral("VersaoAplicativos"),
                                          QStringLiteral("AcrobatReader"), QStringLiteral("6"));
    bool ok = false;
    const int versaoPdf = versao.trimmed().toInt(&ok);
    if (!ok)
        throw MainSettingsError(QStringLiteral("'%1' não é um valor inteiro válido").arg(versao));
    m_VersaoPDF = versaoPdf;

    const QString interface = QStringLiteral("InterfaceVisual");
    m_IdadeNoCadastro = ini.ReadBool(interface, QStringLiteral("IdadeNoCadastro"), true);
    m_IdadeNasEquipes = ini.ReadBool(interface, QStringLiteral("IdadeNasEquipes"), true);
    m_NomesAdPartXFunc = ini.ReadInteger(QStringLiteral("NumCaracteresInicial"),
                                         QStringLiteral("NomesAdPartXFunc"), 3);
}

void TMainSettings::carregaFontesLocais(const IniFile &ini)
{
    const FonteLida harmonia = leFonte(ini, QStringLiteral("Harmonia"));
    m_FonteHarmonia = harmonia.nome;
    m_TamFonteHarmonia = harmonia.tamanho;
    m_CorFonteHarmonia = harmonia.cor;
    m_EstiloHarmonia = harmonia.estilo;

    const FonteLida letra = leFonte(ini, QStringLiteral("Letras"));
    m_FonteLetra = letra.nome;
    m_TamFonteLetra = letra.tamanho;
    m_CorFonteLetra = letra.cor;
    m_EstiloLetra = letra.estilo;

    const FonteLida datashow = leFonte(ini, QStringLiteral("LetrasParaDatashow"), 36);
    m_FonteLetraParaDatashow = datashow.nome;
    m_TamFonteLetraParaDatashow = datashow.tamanho;
    m_CorFonteLetraParaDatashow = datashow.cor;

    const FonteLida pesquisa = leFonte(ini, QStringLiteral("FontePesquisa"));
    m_TamFontePesquisa = pesquisa.tamanho;
    m_CorFontePesquisa = pesquisa.cor;
    m_EstiloPesquisa = pesquisa.estilo;
}

void TMainSettings::carregaPastasLocais(const IniFile &ini)
{
    // The two liturgy folders always end with a separator; the others are
    // used exactly as stored.
    const QString liturgia = QStringLiteral("Liturgia");
    m_PastaLiturgia = comBarraFinal(
        ini.ReadString(liturgia, QStringLiteral("Pasta"), pasta(QStringLiteral("Liturgias"))));
    m_PastaModeloLiturgia = comBarraFinal(ini.ReadString(
        liturgia, QStringLiteral("PastaModelos"), pasta(QStringLiteral("ModelosLiturgia"))));

    const FonteLida item = leFonte(ini, QStringLiteral("FonteItemLiturgia"));
    m_FonteItemLiturgia = item.nome;
    m_TamFonteItemLiturgia = item.tamanho;
    m_EstiloItemLiturgia = item.estilo;
    const FonteLida letraLiturgia = leFonte(ini, QStringLiteral("FonteLetraLiturgia"));
    m_FonteLetraLiturgia = letraLiturgia.nome;
    m_TamFonteLetraLiturgia = letraLiturgia.tamanho;
    m_EstiloLetraLiturgia = letraLiturgia.estilo;

    const QString pastas = QStringLiteral("Pastas");
    const auto le = [&](const QString &key) { return ini.ReadString(pastas, key, pasta(key)); };
    m_PastaHarmonia = le(QStringLiteral("Harmonias"));
    m_PastaPartitura = le(QStringLiteral("Partituras"));
    m_PastaLetra = le(QStringLiteral("Letras"));
    m_PastaArqAudio = le(QStringLiteral("GravacoesDigitalizadas"));
    m_PastaArqMIDI = le(QStringLiteral("ArranjosMusicais"));
    m_PastaFotos = le(QStringLiteral("Fotos"));
    m_PastaCartas = le(QStringLiteral("Cartas"));
    m_PastaModelosPlanilhas = le(QStringLiteral("ModelosPlanilhas"));
    m_PastaPlanilhas = le(QStringLiteral("Planilhas"));
}

void TMainSettings::GravaDataInicEventos(IniFile &localIni, const QDate &date)
{
    localIni.WriteString(QStringLiteral("Eventos"), QStringLiteral("DataInicAgenda"), DataParaIni(date));
    m_DataInicEventos = date;
}

void TMainSettings::GravaDataFimEventos(IniFile &localIni, const QDate &date)
{
    localIni.WriteString(QStringLiteral("Eventos"), QStringLiteral("DataFinalAgenda"), DataParaIni(date));
    m_DataFimEventos = date;
}

QString TMainSettings::DataParaIni(const QDate &date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

QString TMainSettings::DataHoraParaIni(const QDateTime &dateTime)
{
    return dateTime.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

QDateTime TMainSettings::DataHoraDoIni(const QString &text, const QDateTime &def)
{
    static const QStringList formats = {
        QStringLiteral("dd/MM/yyyy HH:mm:ss"), QStringLiteral("dd/MM/yyyy H:mm:ss"),
        QStringLiteral("dd/MM/yyyy HH:mm"),    QStringLiteral("dd/MM/yyyy"),
        QStringLiteral("d/M/yyyy"),            QStringLiteral("yyyy-MM-dd HH:mm:ss"),
        QStringLiteral("yyyy-MM-dd"),
    };
    const QString trimmed = text.trimmed();
    for (const QString &format : formats) {
        const QDateTime value = QDateTime::fromString(trimmed, format);
        if (value.isValid())
            return value;
    }
    return def;
}

// --------------------------------------------------------------- shared file

void TMainSettings::CarregaINIRemotoParaPropriedades(IniFile &ini, const HistoryTypeLookup &lookup,
                                                     MessageService &messages)
{
    m_ConfigReg = QStringLiteral("B");
    carregaPersonalizacao(ini);

    const QString bd = QStringLiteral("BD");
    m_LocalBackUp = ini.ReadString(bd, QStringLiteral("LocalBackUp"), QStringLiteral("E:"));
    m_OpcaoBackUp = ini.ReadString(bd, QStringLiteral("OpcaoBackUp"), QStringLiteral("S"));
    m_UltimoBackUp = DataHoraDoIni(ini.ReadString(bd, QStringLiteral("UltimoBackUp"), QString()),
                                   QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
    m_IntervaloEnvio = ini.ReadInteger(QStringLiteral("Comunicacao"), QStringLiteral("IntervaloEnvio"), 3000);
    m_EmailOrvix = ini.ReadString(QStringLiteral("Orvix"), QStringLiteral("EmailSuporte"),
                                  QStringLiteral("suporte@orvix.com.br"));
    m_ConfigSomMesa = ini.ReadString(QStringLiteral("ConfigSom"), QStringLiteral("ConfigMesa"),
                                     TMainSettings().ConfigSomMesa());

    carregaDenominacao(ini);

    const QString numAutomatica = QStringLiteral("NumAutomatica");
    m_NumDigitosNumId = ini.ReadInteger(numAutomatica, QStringLiteral("NumId"), 4);
    m_NumDigitosCodContrib = ini.ReadInteger(numAutomatica, QStringLiteral("CodContrib"), 4);
    m_NumDigitosNumPat = ini.ReadInteger(numAutomatica, QStringLiteral("NumPat"), 5);
    const QString celulas = QStringLiteral("Celulas");
    m_NomeCelulaSingular = ini.ReadString(celulas, QStringLiteral("NomeSingular"), QStringLiteral("Pequeno Grupo"));
    m_NomeCelulaPlural = ini.ReadString(celulas, QStringLiteral("NomePlural"), QStringLiteral("Pequenos Grupos"));
    m_GeneroCelula = ini.ReadString(celulas, QStringLiteral("Genero"), QStringLiteral("M"));
    // The settings editor writes the participant word under its own key; the
    // older key is read when that one is absent.
    m_NomeComponenteDeCelula = ini.ReadString(
        celulas, QStringLiteral("NomeComponenteDeCelula"),
        ini.ReadString(celulas, QStringLiteral("NomeComponente"), QStringLiteral("Participante")));
    m_CelulasLicaoDeCasa = ini.ReadBool(celulas, QStringLiteral("Licao"), false);
    m_CelulasPontualidade = ini.ReadBool(celulas, QStringLiteral("Pontualidade"), true);
    m_CelulasBiblia = ini.ReadBool(celulas, QStringLiteral("Biblia"), false);
    m_CelulasJustificativaFalta = ini.ReadBool(celulas, QStringLiteral("Justificativa"), false);

    carregaVinculos(ini);

    const QString movimentacao = QStringLiteral("Movimentacao");
    m_MovAdmissao = ini.ReadString(movimentacao, QStringLiteral("Admissao"), QStringLiteral("Admissão"));
    m_MovDemissao = ini.ReadString(movimentacao, QStringLiteral("Demissao"), QStringLiteral("Demissão"));

    carregaEBDECelulas(ini, lookup, messages);

    const QString padrao = QStringLiteral("ValoresPadrao");
    m_Pais = ini.ReadString(padrao, QStringLiteral("Pais"), QStringLiteral("Brasil"));
    m_Estado = ini.ReadString(padrao, QStringLiteral("Estado"), QStringLiteral("RJ"));
    m_Cidade = ini.ReadString(padrao, QStringLiteral("Cidade"), QStringLiteral("Rio de Janeiro"));
    m_Bairro = ini.ReadString(padrao, QStringLiteral("Bairro"), QStringLiteral("Copacabana"));
    m_ReligAtual = ini.ReadString(padrao, QStringLiteral("ReligAtual"), QStringLiteral("Batista"));
    m_MascaraTelefones = ini.ReadString(padrao, QStringLiteral("MascaraTelefones"),
                                        QStringLiteral("()(res) (cel) (com) (rec)"));
    m_TextoCarteiraDeMembro = ini.ReadString(padrao, QStringLiteral("TextoParaCarteiraDeMembro"),
                                             QStringLiteral("Texto para a carteira de membro"));

    carregaEstiloEndereco(ini);

    const QString geracao = QStringLiteral("GeracaoAutomatica");
    m_JaGerouNumPat = ini.ReadBool(geracao, QStringLiteral("NumPat"), false);
    m_JaGerouCodContrib = ini.ReadBool(geracao, QStringLiteral("CodContrib"), false);
    m_JaGerouNumId = ini.ReadBool(geracao, QStringLiteral("NumId"), false);
}

void TMainSettings::carregaPersonalizacao(const IniFile &ini)
{
    const QString section = QStringLiteral("Personalizacao");
    const auto le = [&](const QString &key, const QString &def) {
        return ini.ReadString(section, key, def);
    };
    m_LogoRelatsIgreja = le(QStringLiteral("LogoRelatsIgreja"), QString());
    m_LogoCarteiraIgreja = le(QStringLiteral("LogoCarteiraIgreja"), QString());
    m_NomeIgreja = le(QStringLiteral("NomeIgreja"), QStringLiteral("Nome da Igreja"));
    // The address is stored as its lines each followed by the marker: the last
    // marker goes, so the property holds the lines joined by one marker.
    QString endereco = le(QStringLiteral("EndIgreja"), QStringLiteral("Endereço da Igreja"));
    if (endereco.endsWith(MarcadorLinha()))
        endereco.chop(MarcadorLinha().size());
    m_EndIgreja = endereco;

    const TMainSettings defaults;
    m_TelIgreja = le(QStringLiteral("TelIgreja"), defaults.TelIgreja());
    m_FaxIgreja = le(QStringLiteral("FaxIgreja"), defaults.FaxIgreja());
    m_EmailIgreja = le(QStringLiteral("EmailIgreja"), defaults.EmailIgreja());
    m_PastorEfetivo = le(QStringLiteral("PastorEfetivo"), defaults.PastorEfetivo());
    m_EmailPastorEfetivo = le(QStringLiteral("EmailPastorEfetivo"), defaults.EmailPastorEfetivo());
    m_PastorLicenciado = le(QStringLiteral("PastorLicenciado"), defaults.PastorLicenciado());
    m_EmailPastorLicenciado = le(QStringLiteral("EmailPastorLicenciado"), defaults.EmailPastorLicenciado());
    m_NomeContMinMusica = le(QStringLiteral("NomeContMinMusica"), defaults.NomeContMinMusica());
    m_EmailContMinMusica = le(QStringLiteral("EmailContMinMusica"), defaults.EmailContMinMusica());
    m_TelContMinMusica = le(QStringLiteral("TelContMinMusica"), defaults.TelContMinMusica());
    m_FaxContMinMusica = le(QStringLiteral("FaxContMinMusica"), defaults.FaxContMinMusica());
    m_NomeContCoordLouvor = le(QStringLiteral("NomeContCoordLouvor"), defaults.NomeContCoordLouvor());
    m_EmailContCoordLouvor = le(QStringLiteral("EmailContCoordLouvor"), defaults.EmailContCoordLouvor());
    m_TelContCoordLouvor = le(QStringLiteral("TelContCoordLouvor"), defaults.TelContCoordLouvor());
    m_FaxContCoordLouvor = le(QStringLiteral("FaxContCoordLouvor"), defaults.FaxContCoordLouvor());
}

void TMainSettings::carregaDenominacao(const IniFile &ini)
{
    const QString section = QStringLiteral("ConfigDenominacao");
    const auto nivel = [&](const QString &key, const QString &def, const QString &marker) {
        const QString value = ini.ReadString(section, key, def);
        return value.isEmpty() ? marker : value;
    };
    m_Estadual = nivel(QStringLiteral("Distrital"), QStringLiteral("Associação"), MarcadorEstadual());
    m_Regional = nivel(QStringLiteral("Regional"), QStringLiteral("Convenção"), MarcadorRegional());
    m_Microregiao = nivel(QStringLiteral("Microregiao"), QStringLiteral("Microregião"), MarcadorMicroregiao());

    const auto prefixo = PrefixoIgrejaDaDenominacao(
        ini.ReadString(section, QStringLiteral("Nome"), QStringLiteral("Convenção Batista Brasileira")));
    if (prefixo)
        m_NomeInicialIgrejaPedidoCarta = *prefixo;

    m_BatismoNoES = ini.ReadBool(section, QStringLiteral("BatismoNoES"), false);
    m_SQLColunasBatismoNoES = m_BatismoNoES ? kColunasBatismo : QString();
    m_SQLColunasSemBatismoNoES = m_BatismoNoES ? QString() : kSubstitutosBatismo;
    m_Congregacao = ini.ReadString(section, QStringLiteral("Congregacao"), QStringLiteral("Congregação"));
}

std::optional<QString> TMainSettings::PrefixoIgrejaDaDenominacao(const QString &denominacao)
{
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

void TMainSettings::carregaVinculos(IniFile &ini)
{
    const QString section = QStringLiteral("Vinculos");
    const auto le = [&](const QString &key, const QString &def) {
        return ini.ReadString(section, key, def);
    };
    const TMainSettings d;
    m_VinculoMembro = le(QStringLiteral("Membro"), d.VinculoMembro());
    m_VinculoCongregado = le(QStringLiteral("Congregado"), d.VinculoCongregado());
    m_VinculoContribuinte = le(QStringLiteral("Contribuinte"), d.VinculoContribuinte());
    m_VinculoFreqEventual = le(QStringLiteral("FreqEventual"), d.VinculoFreqEventual());
    m_VinculoVisitante = le(QStringLiteral("Visitante"), d.VinculoVisitante());
    m_VinculoFamiliar = le(QStringLiteral("Familiar"), d.VinculoFamiliar());
    m_VinculoDesligado = le(QStringLiteral("Desligado"), d.VinculoDesligado());
    m_VinculoExcluido = le(QStringLiteral("Excluido"), d.VinculoExcluido());
    m_VinculoNenhum = le(QStringLiteral("Nenhum"), d.VinculoNenhum());
    m_VinculoNovoConvertido = le(QStringLiteral("NovoConvertido"), d.VinculoNovoConvertido());
    m_Vinculo1 = le(QStringLiteral("Vinculo1"), d.Vinculo1());
    m_Vinculo2 = le(QStringLiteral("Vinculo2"), d.Vinculo2());
    m_Vinculo3 = le(QStringLiteral("Vinculo3"), d.Vinculo3());
    m_Vinculo4 = le(QStringLiteral("Vinculo4"), d.Vinculo4());

    aplicaRegraMissionario(ini);

    m_VinculoFornecedor = le(QStringLiteral("Fornecedor"), d.VinculoFornecedor());
    m_VinculoAssociacao = le(QStringLiteral("Associacao"), d.VinculoAssociacao());
    m_VinculoIgreja = le(QStringLiteral("Igreja"), d.VinculoIgreja());
    m_VinculoCongregacao = le(QStringLiteral("Congregacao"), d.VinculoCongregacao());
    m_VinculoConvencao = le(QStringLiteral("Convencao"), d.VinculoConvencao());
    m_VinculoSeminario = le(QStringLiteral("Seminario"), d.VinculoSeminario());
    m_VinculoMissao = le(QStringLiteral("Missao"), d.VinculoMissao());
    m_VinculoOutros = le(QStringLiteral("Outros"), d.VinculoOutros());
    m_VinculoOrgaoExecutivo = le(QStringLiteral("OrgaoExecutivo"), d.VinculoOrgaoExecutivo());
    m_VinculoOrgaoAuxiliar = le(QStringLiteral("OrgaoAuxiliar"), d.VinculoOrgaoAuxiliar());
    m_VinculoPontoDePregacao = le(QStringLiteral("PontoDePregacao"), d.VinculoPontoDePregacao());
    m_VinculoEscola = le(QStringLiteral("Escola"), d.VinculoEscola());
    m_NomeVinculo = le(QStringLiteral("NomeVinculos"), d.NomeVinculo());
    m_VinculoAtivo = le(QStringLiteral("Ativo"), d.VinculoAtivo());

    const QString infos = QStringLiteral("InfosCustomizadas");
    m_Info1 = ini.ReadString(infos, QStringLiteral("Info1"), QStringLiteral("Info1"));
    m_Info2 = ini.ReadString(infos, QStringLiteral("Info2"), QStringLiteral("Info2"));
}

// The missionary bond takes the first free numbered bond once: the file then
// holds "Missionário", so the rule never fires again.
void TMainSettings::aplicaRegraMissionario(IniFile &ini)
{
    const QString missionario = QStringLiteral("Missionário");
    QString *const vinculos[] = {&m_Vinculo1, &m_Vinculo2, &m_Vinculo3, &m_Vinculo4};
    for (const QString *vinculo : vinculos) {
        if (*vinculo == missionario)
            return;
    }
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        const QStringList placeholders = {
            QStringLiteral("Vinculo ") + n, QStringLiteral("Vinculo") + n,
            QStringLiteral("Vínculo ") + n, QStringLiteral("Vínculo") + n};
        if (placeholders.contains(*vinculos[i])) {
            ini.WriteString(QStringLiteral("Vinculos"), QStringLiteral("Vinculo") + n, missionario);
            *vinculos[i] = QStringLiteral("Missionário(a)");
            return;
        }
    }
}

void TMainSettings::carregaEBDECelulas(const IniFile &ini, const HistoryTypeLookup &lookup,
                                       MessageService &messages)
{
    const QString ebd = QStringLiteral("EBD");
    m_EBDLicaoDeCasa = ini.ReadBool(ebd, QStringLiteral("Licao"), true);
    m_EBDPontualidade = ini.ReadBool(ebd, QStringLiteral("Pontualidade"), true);
    m_EBDBiblia = ini.ReadBool(ebd, QStringLiteral("Biblia"), true);
    m_EBDJustificativaFalta = ini.ReadBool(ebd, QStringLiteral("Justificativa"), true);
    m_ExtensaoPlanilhaPadrao = ini.ReadString(ebd, QStringLiteral("ExtensaoPlanilha"), QStringLiteral(".xls"));
    const QString revistas = ini.ReadString(ebd, QStringLiteral("TipoHistoricoEntregaDeRevistas"),
                                            QStringLiteral("Entrega de literatura"));
    const QString saidaTreinamento = ini.ReadString(ebd, QStringLiteral("TipoHistoricoSaidaDeTreinamento"),
                                                    QStringLiteral("Saída de turma de escola bíblica"));
    const QString fimTreinamento =
        ini.ReadString(ebd, QStringLiteral("TipoHistoricoFimDeAtividadeEmTreinamento"),
                       QStringLiteral("Fim de atividade em turma de escola bíblica"));

    // Each name must be a history type; a missing one gets the code of none
    // and the user is told how to mend the setting.
    const auto procura = [&](const QString &nome, int &codigo, const QString &partes) {
        const std::optional<int> found = lookup ? lookup(nome) : std::nullopt;
        codigo = found.value_or(-9999);
        if (!found)
            messages.ShowMessage(faltaTipoHistorico(nome, partes));
    };
    const QString turmaCorrigir = QStringLiteral(
        "ele passará a aparecer erradamente como visitante na turma. ") + kParaCorrigir;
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

    const QString celulas = QStringLiteral("Celulas");
    const QString saidaCelula = ini.ReadString(celulas, QStringLiteral("TipoHistoricoSaidaDeCelula"),
                                               QStringLiteral("Saída de célula"));
    const QString fimCelula = ini.ReadString(celulas, QStringLiteral("TipoHistoricoFimDeAtividadeEmCelula"),
                                             QStringLiteral("Fim de atividade em célula"));
    const QString cole = m_NomeCelulaPlural + QStringLiteral(" e cole no campo ");
    procura(saidaCelula, m_CodTipoHistoricoSaidaDeCelula,
            QStringLiteral("! Desta forma, ao retirar um aluno de um pequeno grupo ") + turmaCorrigir + cole
                + campo(QStringLiteral("Nome do tipo de histórico para saída pequeno grupo")) + kParaEsteFim);
    procura(fimCelula, m_CodTipoHistoricoFimDeAtividadeEmCelula,
            QStringLiteral("! Desta forma, ao retirar um líder de um pequeno grupo ") + turmaCorrigir + cole
                + campo(QStringLiteral("Nome do tipo de histórico para fim de atividade em pequeno grupo"))
                + kParaEsteFim);
}

void TMainSettings::carregaEstiloEndereco(const IniFile &ini)
{
    const QString section = QStringLiteral("EstiloEndereco");
    const QString blank = QStringLiteral(" ");
    if (ini.ReadBool(section, QStringLiteral("IncluiAntesComp"), true)) {
        const QString texto = ini.ReadString(section, QStringLiteral("TextoAntesComp"), QStringLiteral("/"));
        m_SepComp = texto.trimmed().isEmpty() ? blank : texto;
    } else {
        m_SepComp = blank;
    }
    if (ini.ReadBool(section, QStringLiteral("IncluiAntesNum"), true)) {
        const QString texto = ini.ReadString(section, QStringLiteral("TextoAntesNum"), QStringLiteral("Nº"));
        m_SepNum = texto.startsWith(QLatin1Char(',')) ? texto : blank + texto;
    } else {
        m_SepNum = blank;
    }
}

TMainSettings::HistoryTypeLookup TMainSettings::TiposHistoricoDe(JetConnection &db)
{
    return [&db](const QString &nome) -> std::optional<int> {
        const QVariant codigo = db.Scalar(
            QStringLiteral("Select Codigo From TiposHistorico Where Nome = :Nome Order By Codigo"),
            {{QStringLiteral("Nome"), nome}});
        if (!codigo.isValid() || codigo.isNull())
            return std::nullopt;
        return codigo.toInt();
    };
}

// ---------------------------------------------------------------- derived words

void TMainSettings::AplicaGeneroCelula()
{
    if (m_GeneroCelula == QLatin1String("M")) {
        m_ArtigoDefCelula = QStringLiteral("o");
        m_ArtigoIndefCelula = QStringLiteral("um");
    } else if (m_GeneroCelula == QLatin1String("F")) {
        m_ArtigoDefCelula = QStringLiteral("a");
        m_ArtigoIndefCelula = QStringLiteral("uma");
    }
}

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
    const QString *const names[] = {
        &m_VinculoMembro, &m_VinculoFreqEventual, &m_VinculoCongregado, &m_VinculoContribuinte,
        &m_VinculoFamiliar, &m_VinculoVisitante, &m_VinculoExcluido, &m_VinculoDesligado,
        &m_VinculoNenhum, &m_VinculoNovoConvertido, &m_Vinculo1, &m_Vinculo2, &m_Vinculo3, &m_Vinculo4};
    const int index = int(CodigosVinculoPessoa().indexOf(codigo));
    return index < 0 ? QString() : *names[index];
}
