/*
 * Describes the local settings file as compile-time data and gives typed access to it. Each key
 * constant names its section and key and, dates apart, carries a default; its type also decides
 * what the matching getter returns. Fonts and Table point to those same constants, so code can
 * walk the known keys without naming them. LocalSettings hands a constant to the inherited Read or
 * Write and has no fields of its own, so what a getter gives depends on the path, folder and
 * reader chosen at construction. A new key needs a constant, a row in Table and, where wanted,
 * accessors.
 */
#pragma once

#include "core/settings/FontSetting.h"
#include "core/settings/SettingsFile.h"

#include <QDate>

// The keys of the local settings file "Quorvelle.ini", with the main program's
// defaults and those of the other readers where they differ. Folders under
// the program folder end with "/"; every reader assumes the same folders, the
// installation's own.
namespace LocalKeys {
using R = SettingsReader;
// [Arquitetura]
inline constexpr TextKey Config{"Arquitetura", "Config", "M"};
inline constexpr TextKey TipoEstacao{"Arquitetura", "TipoEstacao", "P"};
// Declared as text, yet listed in Table with the Folder form; CertificadosCA and CaminhoModelo are
// likewise text with the File form. Code that treats paths specially must therefore look at the
// form in Table, not at the type of the constant. The default is empty, so a caller has to test
// for that before building a path from it.
inline constexpr TextKey CaminhoPastaMaqPrincipal{"Arquitetura", "CaminhoPastaMaqPrincipal", ""};
// [Atualizacoes]; the updater's web path reads UltimaVersao with an empty default.
inline constexpr TextKey Forma{"Atualizacoes", "Forma", "W"};
// Without the key, UltimaVersao() gives this text and not an empty one, so an emptiness test does
// not detect a missing version. Compared as text, it sorts before any other version written as
// three pairs of digits.
inline constexpr TextKey UltimaVersao{"Atualizacoes", "UltimaVersao", "00.00.00"};
inline constexpr BoolKey CopiouINIDaMaqRemota{"Atualizacoes", "CopiouINIDaMaqRemota", false};
// The updater's own: the download server, the sites that tell the connection
// is up (";"-separated), the CA certificates (relative: in the program folder),
// the seconds without data before a download gives up, and the public key that
// signatures are checked against (empty: the key file of the program folder).
inline constexpr TextKey Servidor{"Atualizacoes", "Servidor", ""};
// The ";" between sites is ordinary value text: IniFile takes a line for a comment only when its
// first filled character is ";", so a list after "SitesConexao=" is read whole.
inline constexpr TextKey SitesConexao{"Atualizacoes", "SitesConexao", ""};
inline constexpr TextKey CertificadosCA{"Atualizacoes", "CertificadosCA", ""};
inline constexpr IntKey TempoLimite{"Atualizacoes", "TempoLimite", 30};
inline constexpr TextKey ChavePublica{"Atualizacoes", "ChavePublica", ""};
// [BD]
inline constexpr PathKey Caminho{"BD", "Caminho", "Quorvelle.mdb"};
// PathKey serves files and folders alike: Caminho is a File in Table and this one a Folder. A new
// path key needs the right form there, since its type does not tell the two apart.
inline constexpr PathKey LocalBackUp{"BD", "LocalBackUp", "BackUp"};
// [Controle]
inline constexpr BoolKey JaConfigurou{"Controle", "JaConfigurou", false};
// [Liturgia]
inline constexpr PathKey Pasta{"Liturgia", "Pasta", "Arquivos/Liturgias/"};
inline constexpr PathKey PastaModelos{"Liturgia", "PastaModelos", "Arquivos/ModelosLiturgia/"};
// [Pastas]
inline constexpr PathKey Harmonias{"Pastas", "Harmonias", "Arquivos/Harmonias/"};
inline constexpr PathKey Partituras{"Pastas", "Partituras", "Arquivos/Partituras/"};
// This is the key "Letras" inside [Pastas], a folder. The section [Letras] further down is
// unrelated to it and holds text options and a font.
inline constexpr PathKey Letras{"Pastas", "Letras", "Arquivos/Letras/"};
inline constexpr PathKey GravacoesDigitalizadas{"Pastas", "GravacoesDigitalizadas", "Arquivos/GravacoesDigitalizadas/"};
inline constexpr PathKey ArranjosMusicais{"Pastas", "ArranjosMusicais", "Arquivos/ArranjosMusicais/"};
inline constexpr PathKey Fotos{"Pastas", "Fotos", "Arquivos/Fotos/"};
inline constexpr PathKey Cartas{"Pastas", "Cartas", "Arquivos/Cartas/"};
inline constexpr PathKey ModelosPlanilhas{"Pastas", "ModelosPlanilhas", "Arquivos/ModelosPlanilhas/"};
inline constexpr PathKey Planilhas{"Pastas", "Planilhas", "Arquivos/Planilhas/"};
// [VersaoAplicativos]
inline constexpr TextKey AcrobatReader{"VersaoAplicativos", "AcrobatReader", "6"};
// The General MIDI sound font of the MIDI players; empty for the system's own.
inline constexpr TextKey BancoDeSonsMIDI{"VersaoAplicativos", "BancoDeSonsMIDI", ""};
// [Harmonia]
inline constexpr BoolKey ProcuraIntroducao{"Harmonia", "ProcuraIntroducao", true};
// The blank at the end belongs to the default. IniFile trims an unquoted value, so a line typed by
// hand keeps the blank only inside quotes, as in FormatoIntroducao="Introducao: "; the same goes
// for FormatoTom.
inline constexpr TextKey FormatoIntroducao{"Harmonia", "FormatoIntroducao", "Introducao: "};
inline constexpr BoolKey ProcuraTom{"Harmonia", "ProcuraTom", true};
inline constexpr TextKey FormatoTom{"Harmonia", "FormatoTom", "Tom: "};
// [Letras]
inline constexpr IntKey Separacao{"Letras", "Separacao", 2};
// The key in the file is just "Maiusculas", which [LetrasParaDatashow] uses too. The constants
// share one namespace, so each takes its section's name as a prefix; renaming a constant leaves
// the file format alone, while changing the quoted text does not.
inline constexpr BoolKey LetrasMaiusculas{"Letras", "Maiusculas", true};
// The one key here whose default depends on the reader. With the key absent, an object built with
// SettingsReader::Main gives false and one built with SettingsReader::Locsetter gives true; code
// that builds a LocalSettings must pass the reader it acts for.
inline constexpr BoolKey IncluiTitulo{"Letras", "IncluiTitulo", false, {{R::Locsetter, true}}};
// [LetrasParaDatashow]: 0 left, 2 centred, 1 right.
inline constexpr BoolKey LetrasParaDatashowMaiusculas{"LetrasParaDatashow", "Maiusculas", true};
inline constexpr TextKey CaminhoModelo{"LetrasParaDatashow", "CaminhoModelo", ""};
inline constexpr IntKey Alinhamento{"LetrasParaDatashow", "Alinhamento", 1};
// [Eventos]
inline constexpr DateKey DataInicAgenda{"Eventos", "DataInicAgenda"};
// The two date keys carry no default, because a compile-time constant cannot hold the current day.
// Their getters take the day from the caller instead.
inline constexpr DateKey DataFinalAgenda{"Eventos", "DataFinalAgenda"};
// [ConfigRegionais]: kept for the files of earlier versions; texts are always shown in pt_BR.
inline constexpr TextKey FormatoMoeda{"ConfigRegionais", "FormatoMoeda", "R$"};
// The year is spelled "aaaa", as in Portuguese. Qt's date formats write it "yyyy", as IniFile does
// for its own dates, so this text is not fit to be passed to QDate::toString.
inline constexpr TextKey FormatoData{"ConfigRegionais", "FormatoData", "dd/MM/aaaa"};
inline constexpr TextKey FormatoHora{"ConfigRegionais", "FormatoHora", "HH:mm:ss"};
// [Senhas]
inline constexpr IntKey MinLen{"Senhas", "MinLen", 6};
inline constexpr IntKey MaxLen{"Senhas", "MaxLen", 10};
inline constexpr IntKey TrocaObrigatoria{"Senhas", "TrocaObrigatoria", 0};
inline constexpr IntKey TrocaSugerida{"Senhas", "TrocaSugerida", 0};
// [Foto]
inline constexpr IntKey Largura{"Foto", "Largura", 90};
// With Largura the defaults make 90 by 120, a 3:4 upright picture. The two are independent keys,
// and nothing here keeps that ratio when one changes.
inline constexpr IntKey Altura{"Foto", "Altura", 120};
// [InterfaceVisual]
inline constexpr BoolKey IdadeNoCadastro{"InterfaceVisual", "IdadeNoCadastro", true};
inline constexpr BoolKey IdadeNasEquipes{"InterfaceVisual", "IdadeNasEquipes", true};
// [NumCaracteresInicial], [NumAutomatica], [ImportacaoMusicas]
inline constexpr IntKey NomesAdPartXFunc{"NumCaracteresInicial", "NomesAdPartXFunc", 3};
inline constexpr IntKey NumPat{"NumAutomatica", "NumPat", 5};
inline constexpr BoolKey ImportouInfoMusicasKTV{"ImportacaoMusicas", "ImportouInfoMusicasKTV", false};
// [JanelaPrincipal]: the main window's size and place, and its divisions (base64).
inline constexpr TextKey Geometria{"JanelaPrincipal", "Geometria", ""};
// Base64 may end in "=", which does no harm: IniFile splits a line at its first "=" only, so
// "Divisores=AQ==" reads as "AQ==". It also cuts a value to 2047 characters when read, which
// leaves room for 511 whole groups of four, or 1533 bytes of state.
inline constexpr TextKey Divisores{"JanelaPrincipal", "Divisores", ""};

// The sections that hold one font each.
inline constexpr FontKeys FonteHarmonia = fontKeys("Harmonia", 10);
inline constexpr FontKeys FonteLetras = fontKeys("Letras", 10);
// Passes 36 where the other five fonts pass 10. This section, [Harmonia] and [Letras] also hold
// keys that are not part of a font, so a new key in them must not reuse a font key's name, and
// erasing the section would remove both kinds.
inline constexpr FontKeys FonteLetrasParaDatashow = fontKeys("LetrasParaDatashow", 36);
inline constexpr FontKeys FontePesquisa = fontKeys("FontePesquisa", 10);
inline constexpr FontKeys FonteItemLiturgia = fontKeys("FonteItemLiturgia", 10);
inline constexpr FontKeys FonteLetraLiturgia = fontKeys("FonteLetraLiturgia", 10);

// Fonts stay out of Table because each stands for six keys. A new FontKeys constant has to be
// added here as well, or code that walks the two lists passes over it.
inline constexpr const FontKeys *Fonts[] = {&FonteHarmonia, &FonteLetras, &FonteLetrasParaDatashow,
                                            &FontePesquisa, &FonteItemLiturgia, &FonteLetraLiturgia};

// Every other key of the file, in the order of its sections.
inline constexpr KeyEntry Table[] = {
    {&Config, ValueForm::Text},
    {&TipoEstacao, ValueForm::Text},
    {&CaminhoPastaMaqPrincipal, ValueForm::Folder},
    {&Forma, ValueForm::Text},
    {&UltimaVersao, ValueForm::Text},
    {&CopiouINIDaMaqRemota, ValueForm::Boolean},
    {&Servidor, ValueForm::Text},
    {&SitesConexao, ValueForm::Text},
    {&CertificadosCA, ValueForm::File},
    {&TempoLimite, ValueForm::Integer},
    {&ChavePublica, ValueForm::Text},
    {&Caminho, ValueForm::File},
    {&LocalBackUp, ValueForm::Folder},
    {&JaConfigurou, ValueForm::Boolean},
    {&Pasta, ValueForm::Folder},
    {&PastaModelos, ValueForm::Folder},
    {&Harmonias, ValueForm::Folder},
    {&Partituras, ValueForm::Folder},
    {&Letras, ValueForm::Folder},
    {&GravacoesDigitalizadas, ValueForm::Folder},
    {&ArranjosMusicais, ValueForm::Folder},
    {&Fotos, ValueForm::Folder},
    {&Cartas, ValueForm::Folder},
    {&ModelosPlanilhas, ValueForm::Folder},
    {&Planilhas, ValueForm::Folder},
    {&AcrobatReader, ValueForm::Text},
    {&BancoDeSonsMIDI, ValueForm::Text},
    {&ProcuraIntroducao, ValueForm::Boolean},
    {&FormatoIntroducao, ValueForm::Text},
    {&ProcuraTom, ValueForm::Boolean},
    {&FormatoTom, ValueForm::Text},
    {&Separacao, ValueForm::Integer},
    {&LetrasMaiusculas, ValueForm::Boolean},
    {&IncluiTitulo, ValueForm::Boolean},
    {&LetrasParaDatashowMaiusculas, ValueForm::Boolean},
    {&CaminhoModelo, ValueForm::File},
    {&Alinhamento, ValueForm::Integer},
    {&DataInicAgenda, ValueForm::Date},
    {&DataFinalAgenda, ValueForm::Date},
    {&FormatoMoeda, ValueForm::Text},
    {&FormatoData, ValueForm::Text},
    {&FormatoHora, ValueForm::Text},
    {&MinLen, ValueForm::Integer},
    {&MaxLen, ValueForm::Integer},
    {&TrocaObrigatoria, ValueForm::Integer},
    {&TrocaSugerida, ValueForm::Integer},
    {&Largura, ValueForm::Integer},
    {&Altura, ValueForm::Integer},
    {&IdadeNoCadastro, ValueForm::Boolean},
    {&IdadeNasEquipes, ValueForm::Boolean},
    {&NomesAdPartXFunc, ValueForm::Integer},
    {&NumPat, ValueForm::Integer},
    {&ImportouInfoMusicasKTV, ValueForm::Boolean},
    {&Geometria, ValueForm::Text},
    {&Divisores, ValueForm::Text},
};
} // namespace LocalKeys

// The local settings file of this computer.
class LocalSettings : public SettingsFile
{
public:
    // "Quorvelle.ini" of the folder, read with the defaults of the reader.
    explicit LocalSettings(const ProgramFolder &folder, SettingsReader reader = SettingsReader::Main);
    // Another file of the same format (the principal station's, a copy).
    LocalSettings(const QString &path, const ProgramFolder &folder, SettingsReader reader = SettingsReader::Main);

    // The getters store nothing, so each call goes through Read again; a caller that needs one
    // steady value over several steps should keep its own copy. The LocalKeys:: prefix is
    // required, since a plain Config inside the class would name this method and not the key.
    QString Config() const { return Read(LocalKeys::Config); }
    QString TipoEstacao() const { return Read(LocalKeys::TipoEstacao); }
    QString CaminhoPastaMaqPrincipal() const { return Read(LocalKeys::CaminhoPastaMaqPrincipal); }
    QString Forma() const { return Read(LocalKeys::Forma); }
    QString UltimaVersao() const { return Read(LocalKeys::UltimaVersao); }
    bool CopiouINIDaMaqRemota() const { return Read(LocalKeys::CopiouINIDaMaqRemota); }
    QString Caminho() const { return Read(LocalKeys::Caminho); }
    QString LocalBackUp() const { return Read(LocalKeys::LocalBackUp); }
    bool JaConfigurou() const { return Read(LocalKeys::JaConfigurou); }
    QString Pasta() const { return Read(LocalKeys::Pasta); }
    QString PastaModelos() const { return Read(LocalKeys::PastaModelos); }
    QString Harmonias() const { return Read(LocalKeys::Harmonias); }
    QString Partituras() const { return Read(LocalKeys::Partituras); }
    QString Letras() const { return Read(LocalKeys::Letras); }
    QString GravacoesDigitalizadas() const { return Read(LocalKeys::GravacoesDigitalizadas); }
    QString ArranjosMusicais() const { return Read(LocalKeys::ArranjosMusicais); }
    QString Fotos() const { return Read(LocalKeys::Fotos); }
    QString Cartas() const { return Read(LocalKeys::Cartas); }
    QString ModelosPlanilhas() const { return Read(LocalKeys::ModelosPlanilhas); }
    QString Planilhas() const { return Read(LocalKeys::Planilhas); }
    QString AcrobatReader() const { return Read(LocalKeys::AcrobatReader); }
    QString BancoDeSonsMIDI() const { return Read(LocalKeys::BancoDeSonsMIDI); }
    bool ProcuraIntroducao() const { return Read(LocalKeys::ProcuraIntroducao); }
    QString FormatoIntroducao() const { return Read(LocalKeys::FormatoIntroducao); }
    bool ProcuraTom() const { return Read(LocalKeys::ProcuraTom); }
    QString FormatoTom() const { return Read(LocalKeys::FormatoTom); }
    int Separacao() const { return Read(LocalKeys::Separacao); }
    bool LetrasMaiusculas() const { return Read(LocalKeys::LetrasMaiusculas); }
    bool IncluiTitulo() const { return Read(LocalKeys::IncluiTitulo); }
    bool LetrasParaDatashowMaiusculas() const { return Read(LocalKeys::LetrasParaDatashowMaiusculas); }
    QString CaminhoModelo() const { return Read(LocalKeys::CaminhoModelo); }
    int Alinhamento() const { return Read(LocalKeys::Alinhamento); }
    // The caller passes the day, so the class never asks the clock. Give both date getters the
    // same value, or a call made around midnight could work with two different days.
    QDate DataInicAgenda(const QDate &today) const { return Read(LocalKeys::DataInicAgenda, today); }
    QDate DataFinalAgenda(const QDate &today) const { return Read(LocalKeys::DataFinalAgenda, today); }
    int MinLen() const { return Read(LocalKeys::MinLen); }
    int MaxLen() const { return Read(LocalKeys::MaxLen); }
    int TrocaObrigatoria() const { return Read(LocalKeys::TrocaObrigatoria); }
    int TrocaSugerida() const { return Read(LocalKeys::TrocaSugerida); }
    int Largura() const { return Read(LocalKeys::Largura); }
    int Altura() const { return Read(LocalKeys::Altura); }
    bool IdadeNoCadastro() const { return Read(LocalKeys::IdadeNoCadastro); }
    bool IdadeNasEquipes() const { return Read(LocalKeys::IdadeNasEquipes); }
    int NomesAdPartXFunc() const { return Read(LocalKeys::NomesAdPartXFunc); }
    int NumPat() const { return Read(LocalKeys::NumPat); }
    bool ImportouInfoMusicasKTV() const { return Read(LocalKeys::ImportouInfoMusicasKTV); }

    // Each of these builds a new FontSetting from its section. Changing the returned object does
    // not touch the file until it is given to WriteFont with the same FontKeys.
    FontSetting FonteHarmonia() const { return ReadFont(LocalKeys::FonteHarmonia); }
    FontSetting FonteLetras() const { return ReadFont(LocalKeys::FonteLetras); }
    FontSetting FonteLetrasParaDatashow() const { return ReadFont(LocalKeys::FonteLetrasParaDatashow); }
    FontSetting FontePesquisa() const { return ReadFont(LocalKeys::FontePesquisa); }
    FontSetting FonteItemLiturgia() const { return ReadFont(LocalKeys::FonteItemLiturgia); }
    FontSetting FonteLetraLiturgia() const { return ReadFont(LocalKeys::FonteLetraLiturgia); }
    FontSetting ReadFont(const FontKeys &keys) const;
    // Hands all six fields to Write, changed or not. To alter one field, start from ReadFont: a
    // fresh FontSetting with only Cor set would put size 10 into [LetrasParaDatashow] in place of
    // its 36.
    void WriteFont(const FontKeys &keys, const FontSetting &font);

    // What the main program itself writes.
    void WriteConfig(const QString &value) { Write(LocalKeys::Config, value); }
    void WriteTipoEstacao(const QString &value) { Write(LocalKeys::TipoEstacao, value); }
    void WriteCaminhoPastaMaqPrincipal(const QString &value) { Write(LocalKeys::CaminhoPastaMaqPrincipal, value); }
    void WriteUltimaVersao(const QString &value) { Write(LocalKeys::UltimaVersao, value); }
    void WriteCopiouINIDaMaqRemota(bool value) { Write(LocalKeys::CopiouINIDaMaqRemota, value); }
    void WriteDataInicAgenda(const QDate &value) { Write(LocalKeys::DataInicAgenda, value); }
    void WriteDataFinalAgenda(const QDate &value) { Write(LocalKeys::DataFinalAgenda, value); }
    // Width and height are written by separate calls. After WriteLargura(180) alone, with no
    // Altura in the file, the picture size reads as 180 by 120.
    void WriteLargura(int value) { Write(LocalKeys::Largura, value); }
    void WriteAltura(int value) { Write(LocalKeys::Altura, value); }
    void WriteNomesAdPartXFunc(int value) { Write(LocalKeys::NomesAdPartXFunc, value); }
};
