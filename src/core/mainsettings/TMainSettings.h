#pragma once

#include "core/mainsettings/FontStyles.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <stdexcept>

class LocalSettings;
class SharedSettings;
class JetConnection;
class MessageService;

// A failure that ends a settings load: the caller shows its own message.
class MainSettingsError : public std::runtime_error
{
public:
    explicit MainSettingsError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

// One property: a getter named after it and a setter that only stores.
#define QUORVELLE_SETTING(Type, Name, ...)                                   \
public:                                                                      \
    const Type &Name() const { return m_##Name; }                            \
    void Set##Name(const Type &value) { m_##Name = value; }                  \
                                                                             \
private:                                                                     \
    Type m_##Name{__VA_ARGS__};

// The settings that the program's subsystems share, loaded from the local
// settings file (this computer) and from the shared settings file (the
// church). The main window owns one; every other part reads it. It knows no
// widget: the window turns the words into captions itself.
class TMainSettings
{
public:
    // Finds the code of the history type with the given name (the first row),
    // or nothing when there is none. May throw when the query fails.
    using HistoryTypeLookup = std::function<std::optional<int>(const QString &nome)>;

    // programFolder is the folder of the program files, ending with "/".
    explicit TMainSettings(const QString &programFolder = QString());

    const QString &PastaDoExecutavel() const { return m_programFolder; }

    // Loads the local file; throws MainSettingsError on a viewer version that
    // is not a whole number (the properties read before it keep their values).
    void CarregaINILocalParaPropriedades(const LocalSettings &ini, const QDate &today);
    // Loads the shared file; may write the missionary bond into it, looks the
    // configured history types up and warns through messages when one is missing.
    void CarregaINIRemotoParaPropriedades(SharedSettings &ini, const HistoryTypeLookup &lookup,
                                          MessageService &messages);

    // Whether the partner hymnal's songs were imported: the import keeps the
    // flag in the shared file, so its value there (when it holds one) wins
    // over the local file's. Run by the shared load and after the import.
    void CarregaImportacaoMusicas(const SharedSettings &ini);

    // The look-up of history types on the database.
    static HistoryTypeLookup TiposHistoricoDe(JetConnection &db);

    // The agenda pickers: store the date in the local file and in the property.
    void GravaDataInicEventos(LocalSettings &localIni, const QDate &date);
    void GravaDataFimEventos(LocalSettings &localIni, const QDate &date);

    // Articles of the cell word by its grammatical gender ("M" or "F"); any
    // other gender leaves them as they were.
    void AplicaGeneroCelula();

    // The bond codes of people, in the order of the bond list, and the
    // configured word of a code (empty for an unknown code).
    static const QStringList &CodigosVinculoPessoa();
    QString NomeVinculoPessoa(const QString &codigo) const;
    // The configured word of any bond code, of people and of organisations
    // (empty for an unknown code).
    QString NomeDoVinculo(const QString &codigo) const;

    // The church-name prefix of transfer letters for a denomination, or
    // nothing when the denomination is not one the system knows.
    static std::optional<QString> PrefixoIgrejaDaDenominacao(const QString &denominacao);

    // Markers that stand for a denomination level the church does not use.
    static QString MarcadorEstadual() { return QStringLiteral("EstadualDen"); }
    static QString MarcadorRegional() { return QStringLiteral("RegionalDen"); }
    static QString MarcadorMicroregiao() { return QStringLiteral("MicroDen"); }

    // The multi-line marker of the settings files.
    static QString MarcadorLinha() { return QStringLiteral("<QL>"); }

private:
    void carregaFontesLocais(const LocalSettings &ini);
    void carregaPersonalizacao(const SharedSettings &ini);
    void carregaDenominacao(const SharedSettings &ini);
    void carregaVinculos(SharedSettings &ini);
    void aplicaRegraMissionario(SharedSettings &ini);
    void carregaEBDECelulas(const SharedSettings &ini, const HistoryTypeLookup &lookup,
                            MessageService &messages);
    void carregaEstiloEndereco(const SharedSettings &ini);

    QString m_programFolder;

    // Fonts of the song and event texts (local file).
    QUORVELLE_SETTING(QString, FonteHarmonia, QStringLiteral("Tahoma"))
    QUORVELLE_SETTING(int, TamFonteHarmonia, 10)
    QUORVELLE_SETTING(int, CorFonteHarmonia, 0)
    QUORVELLE_SETTING(FontStyles, EstiloHarmonia, FontStyle::Bold)
    QUORVELLE_SETTING(QString, FonteLetra, QStringLiteral("Tahoma"))
    QUORVELLE_SETTING(int, TamFonteLetra, 10)
    QUORVELLE_SETTING(int, CorFonteLetra, 0)
    QUORVELLE_SETTING(FontStyles, EstiloLetra, FontStyle::Bold)
    QUORVELLE_SETTING(int, TamFontePesquisa, 10)
    QUORVELLE_SETTING(int, CorFontePesquisa, 0)
    QUORVELLE_SETTING(FontStyles, EstiloPesquisa, FontStyle::Bold)
    QUORVELLE_SETTING(QString, FonteItemLiturgia, QStringLiteral("Tahoma"))
    QUORVELLE_SETTING(int, TamFonteItemLiturgia, 10)
    QUORVELLE_SETTING(FontStyles, EstiloItemLiturgia, FontStyle::Bold)
    QUORVELLE_SETTING(QString, FonteLetraLiturgia, QStringLiteral("Tahoma"))
    QUORVELLE_SETTING(int, TamFonteLetraLiturgia, 10)
    QUORVELLE_SETTING(FontStyles, EstiloLetraLiturgia, FontStyle::Bold)
    QUORVELLE_SETTING(QString, FonteLetraParaDatashow, QStringLiteral("Tahoma"))
    QUORVELLE_SETTING(int, TamFonteLetraParaDatashow, 36)
    QUORVELLE_SETTING(int, CorFonteLetraParaDatashow, 0)

    // Song-text options (local file).
    QUORVELLE_SETTING(bool, ProcuraTom, true)
    QUORVELLE_SETTING(QString, FormatoTom, QStringLiteral("Tom: "))
    QUORVELLE_SETTING(bool, ProcuraIntroducao, true)
    QUORVELLE_SETTING(QString, FormatoIntroducao, QStringLiteral("Introducao: "))
    QUORVELLE_SETTING(int, Separacao, 2)
    QUORVELLE_SETTING(bool, Maiusculas, true)
    QUORVELLE_SETTING(bool, IncluiTituloTransp, false)
    QUORVELLE_SETTING(bool, MaiusculasParaDatashow, true)
    QUORVELLE_SETTING(int, AlinhamentoLetraParaDatashow, 1)
    QUORVELLE_SETTING(QString, CaminhoModeloDatashow)

    // Folders and files (local file).
    QUORVELLE_SETTING(QString, CaminhoBD)
    QUORVELLE_SETTING(QString, PastaHarmonia)
    QUORVELLE_SETTING(QString, PastaPartitura)
    QUORVELLE_SETTING(QString, PastaLetra)
    QUORVELLE_SETTING(QString, PastaArqAudio)
    QUORVELLE_SETTING(QString, PastaArqMIDI)
    QUORVELLE_SETTING(QString, PastaFotos)
    QUORVELLE_SETTING(QString, PastaCartas)
    QUORVELLE_SETTING(QString, PastaLiturgia)
    QUORVELLE_SETTING(QString, PastaModeloLiturgia)
    QUORVELLE_SETTING(QString, PastaModelosPlanilhas)
    QUORVELLE_SETTING(QString, PastaPlanilhas)

    // Station values that the security module also keeps (local file).
    QUORVELLE_SETTING(QString, ArquiteturaConfig, QStringLiteral("M"))
    QUORVELLE_SETTING(QString, ArquiteturaTipoEstacao, QStringLiteral("P"))
    QUORVELLE_SETTING(QString, Forma, QStringLiteral("W"))

    // Other local settings.
    QUORVELLE_SETTING(QDate, DataInicEventos)
    QUORVELLE_SETTING(QDate, DataFimEventos)
    QUORVELLE_SETTING(int, VersaoPDF, 6)
    QUORVELLE_SETTING(QString, BancoDeSonsMIDI)
    QUORVELLE_SETTING(bool, IdadeNoCadastro, true)
    QUORVELLE_SETTING(bool, IdadeNasEquipes, true)
    QUORVELLE_SETTING(int, NomesAdPartXFunc, 3)
    QUORVELLE_SETTING(bool, ImportouInfoMusicasKTV, false)

    // Digits of automatic numbers (the local file holds only NumPat, which the
    // shared file then replaces).
    QUORVELLE_SETTING(int, NumDigitosNumId, 4)
    QUORVELLE_SETTING(int, NumDigitosCodContrib, 4)
    QUORVELLE_SETTING(int, NumDigitosNumPat, 5)

    // Church identity and contacts (shared file).
    QUORVELLE_SETTING(QString, ConfigReg, QStringLiteral("B"))
    QUORVELLE_SETTING(QString, NomeIgreja, QStringLiteral("Nome da Igreja"))
    QUORVELLE_SETTING(QString, EndIgreja, QStringLiteral("Endereço da Igreja"))
    QUORVELLE_SETTING(QString, TelIgreja, QStringLiteral("Telefones da Igreja"))
    QUORVELLE_SETTING(QString, FaxIgreja, QStringLiteral("Fax da Igreja"))
    QUORVELLE_SETTING(QString, EmailIgreja, QStringLiteral("Email da Igreja"))
    QUORVELLE_SETTING(QString, PastorEfetivo, QStringLiteral("Nome do Pastor Efetivo da Igreja"))
    QUORVELLE_SETTING(QString, EmailPastorEfetivo, QStringLiteral("Email do Pastor Efetivo da Igreja"))
    QUORVELLE_SETTING(QString, PastorLicenciado, QStringLiteral("Nome do Pastor Licenciado da Igreja"))
    QUORVELLE_SETTING(QString, EmailPastorLicenciado,
                      QStringLiteral("Email do Pastor Licenciado da Igreja"))
    QUORVELLE_SETTING(QString, NomeContMinMusica,
                      QStringLiteral("Nome do Contato do Ministério de Música da Igreja"))
    QUORVELLE_SETTING(QString, EmailContMinMusica,
                      QStringLiteral("E-mail do Contato do Ministério de Música da Igreja"))
    QUORVELLE_SETTING(QString, TelContMinMusica,
                      QStringLiteral("Telefone do Contato do Ministério de Música da Igreja"))
    QUORVELLE_SETTING(QString, FaxContMinMusica,
                      QStringLiteral("Fax do Contato do Ministério de Música da Igreja"))
    QUORVELLE_SETTING(QString, NomeContCoordLouvor,
                      QStringLiteral("Nome do Contato do Coordenador de Louvor da Igreja"))
    QUORVELLE_SETTING(QString, EmailContCoordLouvor,
                      QStringLiteral("E-mail do Contato do Coordenador de Louvor da Igreja"))
    QUORVELLE_SETTING(QString, TelContCoordLouvor,
                      QStringLiteral("Telefone do Contato do Coordenador de Louvor da Igreja"))
    QUORVELLE_SETTING(QString, FaxContCoordLouvor,
                      QStringLiteral("Fax do Contato do Coordenador de Louvor da Igreja"))
    QUORVELLE_SETTING(QString, LogoRelatsIgreja)
    QUORVELLE_SETTING(QString, LogoCarteiraIgreja)

    // Backup, communication and support (shared file).
    QUORVELLE_SETTING(QString, LocalBackUp)
    QUORVELLE_SETTING(QString, OpcaoBackUp, QStringLiteral("S"))
    QUORVELLE_SETTING(QDateTime, UltimoBackUp, QDate(1900, 1, 1), QTime(0, 0))
    QUORVELLE_SETTING(int, IntervaloEnvio, 3000)
    QUORVELLE_SETTING(bool, ConfirmacaoLeitura, false)
    QUORVELLE_SETTING(QString, EmailOrvix)
    QUORVELLE_SETTING(QString, ConfigSomMesa)
    QUORVELLE_SETTING(QString, UsuariosEdicaoImportados)

    // Denomination (shared file).
    QUORVELLE_SETTING(QString, Estadual, QStringLiteral("Associação"))
    QUORVELLE_SETTING(QString, Regional, QStringLiteral("Convenção"))
    QUORVELLE_SETTING(QString, Microregiao, QStringLiteral("Microregião"))
    QUORVELLE_SETTING(QString, NomeInicialIgrejaPedidoCarta)
    QUORVELLE_SETTING(bool, BatismoNoES, false)
    QUORVELLE_SETTING(QString, Congregacao, QStringLiteral("Congregação"))
    // The two baptism fragments the person listings put into their SELECT:
    // one holds the real columns, the other the placeholders, by BatismoNoES.
    QUORVELLE_SETTING(QString, SQLColunasBatismoNoES)
    QUORVELLE_SETTING(QString, SQLColunasSemBatismoNoES)

    // Cells (shared file) and the articles derived from their word's gender.
    QUORVELLE_SETTING(QString, NomeCelulaSingular, QStringLiteral("Pequeno Grupo"))
    QUORVELLE_SETTING(QString, NomeCelulaPlural, QStringLiteral("Pequenos Grupos"))
    QUORVELLE_SETTING(QString, GeneroCelula, QStringLiteral("M"))
    QUORVELLE_SETTING(QString, ArtigoDefCelula, QStringLiteral("o"))
    QUORVELLE_SETTING(QString, ArtigoIndefCelula, QStringLiteral("um"))
    QUORVELLE_SETTING(QString, NomeComponenteDeCelula, QStringLiteral("Participante"))
    QUORVELLE_SETTING(bool, CelulasLicaoDeCasa, false)
    QUORVELLE_SETTING(bool, CelulasPontualidade, true)
    QUORVELLE_SETTING(bool, CelulasBiblia, false)
    QUORVELLE_SETTING(bool, CelulasJustificativaFalta, false)

    // Bonds (shared file).
    QUORVELLE_SETTING(QString, NomeVinculo, QStringLiteral("Vínculo congregacional"))
    QUORVELLE_SETTING(QString, VinculoMembro, QStringLiteral("Membro"))
    QUORVELLE_SETTING(QString, VinculoCongregado, QStringLiteral("Congregado"))
    QUORVELLE_SETTING(QString, VinculoContribuinte, QStringLiteral("Contribuinte"))
    QUORVELLE_SETTING(QString, VinculoFreqEventual, QStringLiteral("Freq. Eventual"))
    QUORVELLE_SETTING(QString, VinculoVisitante, QStringLiteral("Visitante"))
    QUORVELLE_SETTING(QString, VinculoFamiliar, QStringLiteral("Familiar"))
    QUORVELLE_SETTING(QString, VinculoDesligado, QStringLiteral("Desligado"))
    QUORVELLE_SETTING(QString, VinculoExcluido, QStringLiteral("Excluído"))
    QUORVELLE_SETTING(QString, VinculoNenhum, QStringLiteral("Nenhum"))
    QUORVELLE_SETTING(QString, VinculoNovoConvertido, QStringLiteral("Novo Convertido"))
    QUORVELLE_SETTING(QString, Vinculo1, QStringLiteral("Vínculo 1"))
    QUORVELLE_SETTING(QString, Vinculo2, QStringLiteral("Vínculo 2"))
    QUORVELLE_SETTING(QString, Vinculo3, QStringLiteral("Vínculo 3"))
    QUORVELLE_SETTING(QString, Vinculo4, QStringLiteral("Vínculo 4"))
    QUORVELLE_SETTING(QString, VinculoAtivo, QStringLiteral("Ativo"))
    QUORVELLE_SETTING(QString, VinculoFornecedor, QStringLiteral("Fornecedor"))
    QUORVELLE_SETTING(QString, VinculoAssociacao, QStringLiteral("Associação"))
    QUORVELLE_SETTING(QString, VinculoIgreja, QStringLiteral("Igreja"))
    QUORVELLE_SETTING(QString, VinculoCongregacao, QStringLiteral("Congregação"))
    QUORVELLE_SETTING(QString, VinculoConvencao, QStringLiteral("Convenção"))
    QUORVELLE_SETTING(QString, VinculoSeminario, QStringLiteral("Seminário"))
    QUORVELLE_SETTING(QString, VinculoMissao, QStringLiteral("Missão"))
    QUORVELLE_SETTING(QString, VinculoOutros, QStringLiteral("Outros"))
    QUORVELLE_SETTING(QString, VinculoOrgaoExecutivo, QStringLiteral("Órgão Executivo"))
    QUORVELLE_SETTING(QString, VinculoOrgaoAuxiliar, QStringLiteral("Órgão Auxiliar"))
    QUORVELLE_SETTING(QString, VinculoPontoDePregacao, QStringLiteral("Ponto de Pregação"))
    QUORVELLE_SETTING(QString, VinculoEscola, QStringLiteral("Escola"))

    // Custom fields and movements (shared file).
    QUORVELLE_SETTING(QString, Info1, QStringLiteral("Info1"))
    QUORVELLE_SETTING(QString, Info2, QStringLiteral("Info2"))
    QUORVELLE_SETTING(QString, MovAdmissao, QStringLiteral("Admissão"))
    QUORVELLE_SETTING(QString, MovDemissao, QStringLiteral("Demissão"))

    // Sunday school and history types (shared file).
    QUORVELLE_SETTING(bool, EBDLicaoDeCasa, true)
    QUORVELLE_SETTING(bool, EBDPontualidade, true)
    QUORVELLE_SETTING(bool, EBDBiblia, true)
    QUORVELLE_SETTING(bool, EBDJustificativaFalta, true)
    QUORVELLE_SETTING(QString, ExtensaoPlanilhaPadrao, QStringLiteral(".xls"))
    QUORVELLE_SETTING(int, CodTipoHistoricoEntregaDeRevistas, -9999)
    QUORVELLE_SETTING(int, CodTipoHistoricoSaidaDeTreinamento, -9999)
    QUORVELLE_SETTING(int, CodTipoHistoricoFimDeAtividadeEmTreinamento, -9999)
    QUORVELLE_SETTING(int, CodTipoHistoricoSaidaDeCelula, -9999)
    QUORVELLE_SETTING(int, CodTipoHistoricoFimDeAtividadeEmCelula, -9999)

    // Defaults of a new person (shared file).
    QUORVELLE_SETTING(QString, Pais, QStringLiteral("Brasil"))
    QUORVELLE_SETTING(QString, Estado, QStringLiteral("RJ"))
    QUORVELLE_SETTING(QString, Cidade, QStringLiteral("Rio de Janeiro"))
    QUORVELLE_SETTING(QString, Bairro, QStringLiteral("Copacabana"))
    QUORVELLE_SETTING(QString, ReligAtual, QStringLiteral("Batista"))
    QUORVELLE_SETTING(QString, MascaraTelefones, QStringLiteral("()(res) (cel) (com) (rec)"))
    QUORVELLE_SETTING(QString, TextoCarteiraDeMembro, QStringLiteral("Texto para a carteira de membro"))

    // Address style and automatic numbers (shared file).
    QUORVELLE_SETTING(QString, SepComp, QStringLiteral("/"))
    QUORVELLE_SETTING(QString, SepNum, QStringLiteral(" Nº"))
    QUORVELLE_SETTING(bool, JaGerouNumId, false)
    QUORVELLE_SETTING(bool, JaGerouCodContrib, false)
    QUORVELLE_SETTING(bool, JaGerouNumPat, false)

    // Session values written by other windows.
    QUORVELLE_SETTING(QString, NomeOrigem)
    QUORVELLE_SETTING(QString, EndOrigem)
    QUORVELLE_SETTING(QString, EndSMTP)
    QUORVELLE_SETTING(QString, LoginConta)
    QUORVELLE_SETTING(bool, EscolheuEntidade, false)
    QUORVELLE_SETTING(int, CodEntidadeFilha, -9999)
    QUORVELLE_SETTING(QString, NomeEntidadeFilha)
};
