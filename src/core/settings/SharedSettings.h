/*
 * Describes the settings that the stations of one installation share and gives typed access to
 * them. Each key constant ties a section and a key name to a default, and Table pairs the address
 * of each constant with the form of its value, so that code can walk the keys without naming them.
 * SharedSettings adds named getters and a few writers that hand the matching constant to Read()
 * and Write() of SettingsFile; the reader given at construction settles which default a missing
 * key yields. The class declares no fields of its own. A new key needs its constant, its row in
 * Table and, for use by name, a getter.
 */
#pragma once

#include "core/settings/SettingsFile.h"

#include <QStringList>

// The keys of the shared settings file "QuorvelleRemoto.ini", with the main
// program's defaults and those of the other readers where they differ (the
// settings editor shows prompts where the main program has neutral words). Where a key name recurs in several sections, the
// constant and the accessor carry the section's name in front.
namespace SharedKeys {
using R = SettingsReader;
// [Personalizacao]
inline constexpr TextKey NomeIgreja{"Personalizacao", "NomeIgreja", "Nome da Igreja",
    {{R::Gensetter, "Digite aqui o nome da igreja"}}};
// The first two strings are the section and the key name as they stand in the file. Changing
// either makes values already saved there read as missing, so the default comes back without any
// error. The C++ name of the constant may change freely, provided Table and the accessor follow.
inline constexpr TextKey EndIgreja{"Personalizacao", "EndIgreja", "Endereço da Igreja",
    {{R::Gensetter, "Digite aqui o endereço completo linha a linha incluindo bairro, cidade, UF e CEP"}}};
// The inner braces pair a reader with a default of its own. With TelIgreja absent from the file,
// the main program gets "Telefones da Igreja" and the Gensetter reader gets the prompt "Digite
// aqui o(s) telefone(s) da igreja"; a saved value takes the place of both.
inline constexpr TextKey TelIgreja{"Personalizacao", "TelIgreja", "Telefones da Igreja",
    {{R::Gensetter, "Digite aqui o(s) telefone(s) da igreja"}}};
inline constexpr TextKey FaxIgreja{"Personalizacao", "FaxIgreja", "Fax da Igreja",
    {{R::Gensetter, "Digite aqui o FAX da igreja"}}};
// A missing address reads as the words "Email da Igreja", not as empty text, so a test for
// emptiness does not tell whether an address was ever saved. The same holds for the other e-mail
// keys of this section, whose defaults are words too.
inline constexpr TextKey EmailIgreja{"Personalizacao", "EmailIgreja", "Email da Igreja",
    {{R::Gensetter, "Digite aqui o e-mail da igreja"}}};
inline constexpr TextKey PastorEfetivo{"Personalizacao", "PastorEfetivo", "Nome do Pastor Efetivo da Igreja",
    {{R::Gensetter, "Digite aqui o nome do pastor efetivo da igreja"}}};
inline constexpr TextKey EmailPastorEfetivo{"Personalizacao", "EmailPastorEfetivo", "Email do Pastor Efetivo da Igreja",
    {{R::Gensetter, "Digite aqui o e-mail do pastor efetivo da igreja"}}};
inline constexpr TextKey PastorLicenciado{"Personalizacao", "PastorLicenciado", "Nome do Pastor Licenciado da Igreja",
    {{R::Gensetter, "Digite aqui o nome do pastor auxiliar/licenciado da igreja"}}};
inline constexpr TextKey EmailPastorLicenciado{"Personalizacao", "EmailPastorLicenciado", "Email do Pastor Licenciado da Igreja",
    {{R::Gensetter, "Digite aqui o e-mail do pastor auxiliar/licenciado da igreja"}}};
inline constexpr TextKey NomeContMinMusica{"Personalizacao", "NomeContMinMusica", "Nome do Contato do Ministério de Música da Igreja",
    {{R::Gensetter, "Digite aqui o nome do ministro(a) de música da igreja"}}};
inline constexpr TextKey EmailContMinMusica{"Personalizacao", "EmailContMinMusica", "E-mail do Contato do Ministério de Música da Igreja",
    {{R::Gensetter, "Digite aqui o e-mail do ministro(a) de música da igreja"}}};
inline constexpr TextKey TelContMinMusica{"Personalizacao", "TelContMinMusica", "Telefone do Contato do Ministério de Música da Igreja",
    {{R::Gensetter, "Digite aqui o telefone do ministro(a) de música da igreja"}}};
inline constexpr TextKey FaxContMinMusica{"Personalizacao", "FaxContMinMusica", "Fax do Contato do Ministério de Música da Igreja",
    {{R::Gensetter, "Digite aqui o FAX do ministro(a) de música da igreja"}}};
// The four ContCoordLouvor keys mirror the four ContMinMusica keys (Nome, Email, Tel, Fax). A
// detail added to one contact usually has to be added to the other, in the constants, in Table and
// in the getters.
inline constexpr TextKey NomeContCoordLouvor{"Personalizacao", "NomeContCoordLouvor", "Nome do Contato do Coordenador de Louvor da Igreja",
    {{R::Gensetter, "Digite aqui o nome do coordenador do louvor da igreja"}}};
inline constexpr TextKey EmailContCoordLouvor{"Personalizacao", "EmailContCoordLouvor", "E-mail do Contato do Coordenador de Louvor da Igreja",
    {{R::Gensetter, "Digite aqui o e-mail do coordenador do louvor da igreja"}}};
inline constexpr TextKey TelContCoordLouvor{"Personalizacao", "TelContCoordLouvor", "Telefone do Contato do Coordenador de Louvor da Igreja",
    {{R::Gensetter, "Digite aqui o(s) telefone(s) do coordenador do louvor da igreja"}}};
inline constexpr TextKey FaxContCoordLouvor{"Personalizacao", "FaxContCoordLouvor", "Fax do Contato do Coordenador de Louvor da Igreja",
    {{R::Gensetter, "Digite aqui o FAX do coordenador do louvor da igreja"}}};
inline constexpr TextKey LogoRelatsIgreja{"Personalizacao", "LogoRelatsIgreja", ""};
// Both logos are declared as TextKey, although Table gives them the form File; LocalBackUp is a
// PathKey with the form Folder. The key type chooses the Read() that runs, while the form in Table
// is stated separately, so a change to one does not carry over to the other.
inline constexpr TextKey LogoCarteiraIgreja{"Personalizacao", "LogoCarteiraIgreja", ""};
// [NumAutomatica]
inline constexpr IntKey NumAutomaticaNumId{"NumAutomatica", "NumId", 4};
// The number stored here is an int, unlike the Boolean of the same key name in
// [GeracaoAutomatica]. The section prefix on the constant is what keeps the two apart in C++,
// since both are called CodContrib in the file.
inline constexpr IntKey NumAutomaticaCodContrib{"NumAutomatica", "CodContrib", 4};
inline constexpr IntKey NumAutomaticaNumPat{"NumAutomatica", "NumPat", 5};
// [BD]
inline constexpr PathKey LocalBackUp{"BD", "LocalBackUp", "BackUp"};
// Held as text and not as a BoolKey, although the default is a single letter. Nothing in this
// class limits the value to a fixed set, so code that branches on it must cope with a letter it
// does not know.
inline constexpr TextKey OpcaoBackUp{"BD", "OpcaoBackUp", "S"};
// A file that has never recorded a backup gives 1 January 1900. That is a valid date earlier than
// any real backup, so a calculation of the time elapsed since the last one comes out as very long
// instead of failing on an invalid date.
inline constexpr DateTimeKey UltimoBackUp{"BD", "UltimoBackUp", 1900, 1, 1};
// [Comunicacao]
inline constexpr IntKey IntervaloEnvio{"Comunicacao", "IntervaloEnvio", 3000};
// A number kept as text, so its getter returns a QString and the caller must convert it and handle
// text that is not a number. The default, ten million, fits a 32-bit int, whose limit is
// 2147483647; a larger saved value may not.
inline constexpr TextKey TamCaixaPostal{"Comunicacao", "TamCaixaPostal", "10000000"};
// Whether an e-mail asks its recipient for a read receipt.
inline constexpr BoolKey ConfirmacaoLeitura{"Comunicacao", "ConfirmacaoLeitura", false};
// [ConfigSom]
inline constexpr TextKey ConfigMesa{"ConfigSom", "ConfigMesa",
    "Gain =<QL>Low Freq.= Hz<QL>Low Level =<QL>Low Mid Freq.= Hz<QL>Low Mid Level =<QL>High Mid Freq.= KHz<QL>"
    "High Mid Level =<QL>High Freq.= KHz<QL>High Level =<QL>Pan =<QL>Volume = <QL>"};
// [Orvix]: the maker's support address; an upgrade step writes this default.
inline constexpr TextKey EmailSuporte{"Orvix", "EmailSuporte", "suporte@orvix.com.br"};
// [ConfigDenominacao]
inline constexpr TextKey ConfigDenominacaoNome{"ConfigDenominacao", "Nome", "Convenção Batista Brasileira"};
inline constexpr TextKey Regional{"ConfigDenominacao", "Regional", "Convenção"};
// The default is the same word as that of Associacao in [Vinculos], but the two are independent
// keys. An installation that renames one still sees the old word wherever the other is read.
inline constexpr TextKey Distrital{"ConfigDenominacao", "Distrital", "Associação"};
inline constexpr TextKey Microregiao{"ConfigDenominacao", "Microregiao", "Microregião"};
inline constexpr TextKey ConfigDenominacaoCongregacao{"ConfigDenominacao", "Congregacao", "Congregação"};
// The one Boolean key here whose default depends on the reader. Until a value is saved, the main
// program reads false and the Gensetter reader reads true from the same file; once it is saved,
// both read the saved value.
inline constexpr BoolKey BatismoNoES{"ConfigDenominacao", "BatismoNoES", false, {{R::Gensetter, true}}};
// [ValoresPadrao]
inline constexpr TextKey Pais{"ValoresPadrao", "Pais", "Brasil"};
// Country, state, city and district fall back one by one, not as a set. If a file holds Estado=SP
// and no Cidade, the reads give "SP" together with "Rio de Janeiro", so whoever writes one of them
// should write the others as well.
inline constexpr TextKey Estado{"ValoresPadrao", "Estado", "RJ"};
inline constexpr TextKey Cidade{"ValoresPadrao", "Cidade", "Rio de Janeiro"};
inline constexpr TextKey Bairro{"ValoresPadrao", "Bairro", "Copacabana"};
inline constexpr TextKey ReligAtual{"ValoresPadrao", "ReligAtual", "Batista"};
inline constexpr TextKey MascaraTelefones{"ValoresPadrao", "MascaraTelefones", "()(res) (cel) (com) (rec)"};
inline constexpr TextKey TextoParaCarteiraDeMembro{"ValoresPadrao", "TextoParaCarteiraDeMembro", "Texto para a carteira de membro",
    {{R::Gensetter, "Digite aqui o texto que gostaria que aparecesse na parte de trás da carteira de membro linha a linha"}}};
// [InfosCustomizadas]
inline constexpr TextKey Info1{"InfosCustomizadas", "Info1", "Info1"};
// The default is the key name itself, so an installation that has not named its two custom fields
// sees "Info1" and "Info2" as their captions.
inline constexpr TextKey Info2{"InfosCustomizadas", "Info2", "Info2"};
// [EstiloEndereco]
inline constexpr BoolKey IncluiAntesComp{"EstiloEndereco", "IncluiAntesComp", true};
// The text and its switch, IncluiAntesComp, are separate keys and neither checks the other. This
// one still gives "/" when the switch is false, so the caller has to test the switch before using
// the text.
inline constexpr TextKey TextoAntesComp{"EstiloEndereco", "TextoAntesComp", "/"};
inline constexpr BoolKey IncluiAntesNum{"EstiloEndereco", "IncluiAntesNum", true};
// The default holds a character outside ASCII, as do many others here. Its bytes depend on the
// encoding in which this header is saved and compiled, so saving the file in another encoding
// would alter the words users see without breaking the build.
inline constexpr TextKey TextoAntesNum{"EstiloEndereco", "TextoAntesNum", "Nº"};
inline constexpr BoolKey IncluiAntesCEP{"EstiloEndereco", "IncluiAntesCEP", true};
// None of the three default texts, "/", "Nº" and "CEP:", carries a blank before or after it.
// Spacing around them has to come from the code that builds the address or from the saved value.
inline constexpr TextKey TextoAntesCEP{"EstiloEndereco", "TextoAntesCEP", "CEP:"};
// [Vinculos]
inline constexpr TextKey NomeVinculos{"Vinculos", "NomeVinculos", "Vínculo congregacional"};
inline constexpr TextKey Membro{"Vinculos", "Membro", "Membro"};
// The key name identifies the kind of link and stays fixed, while the value is the word an
// installation chooses for it. Code should therefore compare against what the getter returns and
// not against a literal such as "Congregado", which is only the default.
inline constexpr TextKey Congregado{"Vinculos", "Congregado", "Congregado"};
inline constexpr TextKey Contribuinte{"Vinculos", "Contribuinte", "Contribuinte"};
inline constexpr TextKey FreqEventual{"Vinculos", "FreqEventual", "Freq. Eventual"};
inline constexpr TextKey Visitante{"Vinculos", "Visitante", "Visitante"};
inline constexpr TextKey Familiar{"Vinculos", "Familiar", "Familiar"};
inline constexpr TextKey Desligado{"Vinculos", "Desligado", "Desligado"};
// Key names in this file are written without accents, and only the values have them: the key is
// Excluido, the default word "Excluído". A key name spelled with the accent would be a different
// key.
inline constexpr TextKey Excluido{"Vinculos", "Excluido", "Excluído"};
inline constexpr TextKey Nenhum{"Vinculos", "Nenhum", "Nenhum"};
inline constexpr TextKey NovoConvertido{"Vinculos", "NovoConvertido", "Novo Convertido"};
// The two defaults differ in the accent and the blank: "Vínculo 1" for the main program,
// "Vinculo1" for the Gensetter reader. Until the key is saved, a word obtained through one reader
// does not equal the word obtained through the other.
inline constexpr TextKey Vinculo1{"Vinculos", "Vinculo1", "Vínculo 1",
    {{R::Gensetter, "Vinculo1"}}};
inline constexpr TextKey Vinculo2{"Vinculos", "Vinculo2", "Vínculo 2",
    {{R::Gensetter, "Vinculo2"}}};
inline constexpr TextKey Vinculo3{"Vinculos", "Vinculo3", "Vínculo 3",
    {{R::Gensetter, "Vinculo3"}}};
// The numbered links end here, and WriteVinculo() accepts 1 to 4 to match. A fifth would need a
// constant, a row in Table, a getter and a wider range in that writer.
inline constexpr TextKey Vinculo4{"Vinculos", "Vinculo4", "Vínculo 4",
    {{R::Gensetter, "Vinculo4"}}};
inline constexpr TextKey Ativo{"Vinculos", "Ativo", "Ativo"};
inline constexpr TextKey Fornecedor{"Vinculos", "Fornecedor", "Fornecedor"};
inline constexpr TextKey Associacao{"Vinculos", "Associacao", "Associação"};
inline constexpr TextKey Igreja{"Vinculos", "Igreja", "Igreja"};
// Prefixed because [ConfigDenominacao] has a key named Congregacao too. Both default to
// "Congregação" but are saved separately, so picking the wrong constant goes unnoticed until an
// installation changes one of the two words.
inline constexpr TextKey VinculosCongregacao{"Vinculos", "Congregacao", "Congregação"};
inline constexpr TextKey Convencao{"Vinculos", "Convencao", "Convenção"};
inline constexpr TextKey Seminario{"Vinculos", "Seminario", "Seminário"};
inline constexpr TextKey Missao{"Vinculos", "Missao", "Missão"};
inline constexpr TextKey Outros{"Vinculos", "Outros", "Outros"};
inline constexpr TextKey OrgaoExecutivo{"Vinculos", "OrgaoExecutivo", "Órgão Executivo"};
inline constexpr TextKey OrgaoAuxiliar{"Vinculos", "OrgaoAuxiliar", "Órgão Auxiliar"};
inline constexpr TextKey PontoDePregacao{"Vinculos", "PontoDePregacao", "Ponto de Pregação"};
inline constexpr TextKey Escola{"Vinculos", "Escola", "Escola"};
// [Movimentacao]
inline constexpr TextKey Admissao{"Movimentacao", "Admissao", "Admissão"};
inline constexpr TextKey Demissao{"Movimentacao", "Demissao", "Demissão"};
// [EBD]
inline constexpr BoolKey EBDLicao{"EBD", "Licao", true};
// The EBD prefix separates these switches from those of the same key names in [Celulas]. All the
// EBD ones for Licao, Pontualidade, Biblia, Justificativa and TemasEstudados start as true.
inline constexpr BoolKey EBDPontualidade{"EBD", "Pontualidade", true};
inline constexpr BoolKey EBDBiblia{"EBD", "Biblia", true};
inline constexpr BoolKey EBDJustificativa{"EBD", "Justificativa", true};
// The default includes the leading dot. A file name is the base name followed directly by this
// value, as in "lista" and ".xls" giving "lista.xls"; adding a dot in the caller would give
// "lista..xls".
inline constexpr TextKey ExtensaoPlanilha{"EBD", "ExtensaoPlanilha", ".xls"};
inline constexpr TextKey TipoHistoricoEntregaDeRevistas{"EBD", "TipoHistoricoEntregaDeRevistas", "Entrega de literatura"};
// The name the upgrades give the class-exit history type, for every reader.
inline constexpr TextKey TipoHistoricoSaidaDeTreinamento{"EBD", "TipoHistoricoSaidaDeTreinamento",
                                                         "Saída de turma de escola bíblica/treinamento"};
// This key and the other TipoHistorico keys give a type by its wording and not by a number.
// Anything matched against it depends on the exact text, accents included, so changing the word
// here does not change text already stored elsewhere.
inline constexpr TextKey TipoHistoricoFimDeAtividadeEmTreinamento{"EBD", "TipoHistoricoFimDeAtividadeEmTreinamento", "Fim de atividade em turma de escola bíblica"};
// SharedSettings has no getter named after this key; it is reached by passing the constant to
// Read() or by walking Table. The same goes for HistPreReq and IncluiProfessoresNaListaDePresenca
// below.
inline constexpr BoolKey EBDTemasEstudados{"EBD", "TemasEstudados", true};
inline constexpr TextKey HistPreReq{"EBD", "HistPreReq", "Início em turma"};
inline constexpr BoolKey IncluiProfessoresNaListaDePresenca{"EBD", "IncluiProfessoresNaListaDePresenca", false};
// [Celulas]
inline constexpr TextKey NomeSingular{"Celulas", "NomeSingular", "Pequeno Grupo"};
// The plural is saved on its own and is not derived from the singular. A file with
// NomeSingular=Célula and no NomePlural would show "Célula" in one place and "Pequenos Grupos" in
// another, so both should be written together.
inline constexpr TextKey NomePlural{"Celulas", "NomePlural", "Pequenos Grupos"};
// Kept as plain text with a one-letter default. The getter does not restrict it to known letters,
// so the reading code needs an answer for an unexpected one.
inline constexpr TextKey Genero{"Celulas", "Genero", "M"};
// The word for a participant is NomeComponente; earlier editors wrote it
// under NomeComponenteDeCelula, which is still read (see NomeComponente()).
inline constexpr TextKey NomeComponente{"Celulas", "NomeComponente", "Participante"};
// This is the key to which NomeComponente() gives precedence. Writing only the NomeComponente key
// does not change the word shown in an installation that has a word stored here.
inline constexpr TextKey NomeComponenteDeCelula{"Celulas", "NomeComponenteDeCelula", ""};
inline constexpr BoolKey CelulasLicao{"Celulas", "Licao", false};
// One default for every reader: what a church that never saved the editor has always seen.
inline constexpr BoolKey CelulasPontualidade{"Celulas", "Pontualidade", true};
// In this section the switches for Licao, Biblia, Justificativa and TemasEstudados default to
// false, while their [EBD] namesakes default to true; Pontualidade is true in both. With an empty
// file, CelulasBiblia() gives false and EBDBiblia() gives true, so swapping the prefixes changes
// behaviour.
inline constexpr BoolKey CelulasBiblia{"Celulas", "Biblia", false};
inline constexpr BoolKey CelulasJustificativa{"Celulas", "Justificativa", false};
inline constexpr TextKey TipoHistoricoSaidaDeCelula{"Celulas", "TipoHistoricoSaidaDeCelula", "Saída de célula"};
inline constexpr TextKey TipoHistoricoFimDeAtividadeEmCelula{"Celulas", "TipoHistoricoFimDeAtividadeEmCelula", "Fim de atividade em célula"};
inline constexpr BoolKey CelulasTemasEstudados{"Celulas", "TemasEstudados", false};
// [Controle]
inline constexpr BoolKey JaConfigurou{"Controle", "JaConfigurou", false};
// [Financeiro]
inline constexpr TextKey PlanoDeContasDizimos{"Financeiro", "PlanoDeContasDizimos", "Dízimos"};
inline constexpr BoolKey IncluiCodigoNoPlanoDeContas{"Financeiro", "IncluiCodigoNoPlanoDeContas", false};
// True by default, unlike the other three Boolean keys of [Financeiro]. A file saved before this
// key existed therefore counts as having it switched on.
inline constexpr BoolKey ContasSinteticasComLancamentos{"Financeiro", "ContasSinteticasComLancamentos", true};
inline constexpr BoolKey CCPaiComLancamentos{"Financeiro", "CCPaiComLancamentos", false};
inline constexpr BoolKey MostraTransfRelatCC{"Financeiro", "MostraTransfRelatCC", false};
inline constexpr TextKey OrdemContribuinte{"Financeiro", "OrdemContribuinte", "Nome"};
inline constexpr TextKey PlanoDeContasOfertas{"Financeiro", "PlanoDeContasOfertas", "Ofertas"};
// [Atualizacoes]: the main program assumes no version.
inline constexpr TextKey UltimaVersao{"Atualizacoes", "UltimaVersao", "", {{R::Upfetcher, "00:00:00"}}};
// A missing key means that no update is under way. The flag is kept in the shared file and not in
// memory, so it outlives the program that set it and can be seen through the other stations.
inline constexpr BoolKey BDSendoAtualizado{"Atualizacoes", "BDSendoAtualizado", false};
// [GeracaoAutomatica]
inline constexpr BoolKey GeracaoAutomaticaNumId{"GeracaoAutomatica", "NumId", false};
// The three flags of this section reuse the key names NumId, CodContrib and NumPat of
// [NumAutomatica], where they hold integers. The two accessors are easy to confuse:
// NumAutomaticaCodContrib() used as a condition compiles, and its default of 4 counts as true,
// whereas GeracaoAutomaticaCodContrib() gives false.
inline constexpr BoolKey GeracaoAutomaticaCodContrib{"GeracaoAutomatica", "CodContrib", false};
inline constexpr BoolKey GeracaoAutomaticaNumPat{"GeracaoAutomatica", "NumPat", false};
// [ImportacaoMusicas]
inline constexpr BoolKey ImportouTemasKTV{"ImportacaoMusicas", "ImportouTemasKTV", false};
// Each part of the music import has its own flag, and a missing one reads as not done. An import
// that stops halfway thus leaves some flags true and others false, and the parts already marked
// can be told from those still to do.
inline constexpr BoolKey ImportouLeiturasKTV{"ImportacaoMusicas", "ImportouLeiturasKTV", false};
inline constexpr BoolKey ImportouInfoMusicasKTV{"ImportacaoMusicas", "ImportouInfoMusicasKTV", false};
inline constexpr BoolKey ImportouArquivosMusicaisKTV{"ImportacaoMusicas", "ImportouArquivosMusicaisKTV", false};
inline constexpr BoolKey ImportouAutoresKTV{"ImportacaoMusicas", "ImportouAutoresKTV", false};
inline constexpr BoolKey ImportouComparativoKTVXCC{"ImportacaoMusicas", "ImportouComparativoKTVXCC", false};
inline constexpr BoolKey ImportouComparativoCongXFac{"ImportacaoMusicas", "ImportouComparativoCongXFac", false};
inline constexpr BoolKey CopiouArquivosCD{"ImportacaoMusicas", "CopiouArquivosCD", false};
inline constexpr BoolKey ImportouTabelasAuxiliaresKTV{"ImportacaoMusicas", "ImportouTabelasAuxiliaresKTV", false};
// Separate from CopiouArquivosCD so that the state between the two steps can be recorded: files
// copied but not yet extracted is CopiouArquivosCD true with this one false.
inline constexpr BoolKey ExtraiuArquivosCopiados{"ImportacaoMusicas", "ExtraiuArquivosCopiados", false};
// The logins, ";"-separated, that may change imported partner-hymnal content (empty: nobody).
inline constexpr TextKey UsuariosEdicaoImportados{"ImportacaoMusicas", "UsuariosEdicaoImportados", ""};
// [Seguranca]: the salts of the password digests, the same for every station.
// The former salt has a built-in default; the installation's own is chosen once.
inline constexpr TextKey SalSenhas{"Seguranca", "SalSenhas", "Quorvelle/Usuarios.Senha/2026"};
// A salt is part of the input of a digest, so the same password gives a different digest under a
// different salt. Once passwords have been stored with this value, replacing or losing it means
// that they no longer match what users type.
inline constexpr TextKey SalInstalacao{"Seguranca", "SalInstalacao", ""};
// [RodadasDeAcesso] and [EsperaDeAcesso]: one key per login name, the rounds
// of wrong passwords and the moment the login may be tried again.
inline constexpr const char *RodadasDeAcesso = "RodadasDeAcesso";
// A plain section name and not a key constant, because the key under it is a login known only at
// run time. The same login is the key in [RodadasDeAcesso], so the two entries that belong to one
// user are found by using one name in both sections.
inline constexpr const char *EsperaDeAcesso = "EsperaDeAcesso";
// [Correcoes]: one flag per upgrade step, named by the step, and "Refazer",
// the steps to run again.
inline constexpr const char *Correcoes = "Correcoes";
// Every key of the file but those named at run time: the upgrade flags of
// [Correcoes], named by the upgrade steps, and the login names of
// [RodadasDeAcesso] and [EsperaDeAcesso].
inline constexpr KeyEntry Table[] = {
    {&NomeIgreja, ValueForm::Text},
    {&EndIgreja, ValueForm::MultiLineText},
    {&TelIgreja, ValueForm::Text},
    {&FaxIgreja, ValueForm::Text},
    {&EmailIgreja, ValueForm::Text},
    {&PastorEfetivo, ValueForm::Text},
    {&EmailPastorEfetivo, ValueForm::Text},
    {&PastorLicenciado, ValueForm::Text},
    {&EmailPastorLicenciado, ValueForm::Text},
    {&NomeContMinMusica, ValueForm::Text},
    {&EmailContMinMusica, ValueForm::Text},
    {&TelContMinMusica, ValueForm::Text},
    {&FaxContMinMusica, ValueForm::Text},
    {&NomeContCoordLouvor, ValueForm::Text},
    {&EmailContCoordLouvor, ValueForm::Text},
    {&TelContCoordLouvor, ValueForm::Text},
    {&FaxContCoordLouvor, ValueForm::Text},
    {&LogoRelatsIgreja, ValueForm::File},
    {&LogoCarteiraIgreja, ValueForm::File},
    {&NumAutomaticaNumId, ValueForm::Integer},
    {&NumAutomaticaCodContrib, ValueForm::Integer},
    {&NumAutomaticaNumPat, ValueForm::Integer},
    {&LocalBackUp, ValueForm::Folder},
    {&OpcaoBackUp, ValueForm::Text},
    {&UltimoBackUp, ValueForm::DateTime},
    {&IntervaloEnvio, ValueForm::Integer},
    {&TamCaixaPostal, ValueForm::Text},
    {&ConfirmacaoLeitura, ValueForm::Boolean},
    {&ConfigMesa, ValueForm::MultiLineText},
    {&EmailSuporte, ValueForm::Text},
    {&ConfigDenominacaoNome, ValueForm::Text},
    {&Regional, ValueForm::Text},
    {&Distrital, ValueForm::Text},
    {&Microregiao, ValueForm::Text},
    {&ConfigDenominacaoCongregacao, ValueForm::Text},
    {&BatismoNoES, ValueForm::Boolean},
    {&Pais, ValueForm::Text},
    {&Estado, ValueForm::Text},
    {&Cidade, ValueForm::Text},
    {&Bairro, ValueForm::Text},
    {&ReligAtual, ValueForm::Text},
    {&MascaraTelefones, ValueForm::Text},
    {&TextoParaCarteiraDeMembro, ValueForm::MultiLineText},
    {&Info1, ValueForm::Text},
    {&Info2, ValueForm::Text},
    {&IncluiAntesComp, ValueForm::Boolean},
    {&TextoAntesComp, ValueForm::Text},
    {&IncluiAntesNum, ValueForm::Boolean},
    {&TextoAntesNum, ValueForm::Text},
    {&IncluiAntesCEP, ValueForm::Boolean},
    {&TextoAntesCEP, ValueForm::Text},
    {&NomeVinculos, ValueForm::Text},
    {&Membro, ValueForm::Text},
    {&Congregado, ValueForm::Text},
    {&Contribuinte, ValueForm::Text},
    {&FreqEventual, ValueForm::Text},
    {&Visitante, ValueForm::Text},
    {&Familiar, ValueForm::Text},
    {&Desligado, ValueForm::Text},
    {&Excluido, ValueForm::Text},
    {&Nenhum, ValueForm::Text},
    {&NovoConvertido, ValueForm::Text},
    {&Vinculo1, ValueForm::Text},
    {&Vinculo2, ValueForm::Text},
    {&Vinculo3, ValueForm::Text},
    {&Vinculo4, ValueForm::Text},
    {&Ativo, ValueForm::Text},
    {&Fornecedor, ValueForm::Text},
    {&Associacao, ValueForm::Text},
    {&Igreja, ValueForm::Text},
    {&VinculosCongregacao, ValueForm::Text},
    {&Convencao, ValueForm::Text},
    {&Seminario, ValueForm::Text},
    {&Missao, ValueForm::Text},
    {&Outros, ValueForm::Text},
    {&OrgaoExecutivo, ValueForm::Text},
    {&OrgaoAuxiliar, ValueForm::Text},
    {&PontoDePregacao, ValueForm::Text},
    {&Escola, ValueForm::Text},
    {&Admissao, ValueForm::Text},
    {&Demissao, ValueForm::Text},
    {&EBDLicao, ValueForm::Boolean},
    {&EBDPontualidade, ValueForm::Boolean},
    {&EBDBiblia, ValueForm::Boolean},
    {&EBDJustificativa, ValueForm::Boolean},
    {&ExtensaoPlanilha, ValueForm::Text},
    {&TipoHistoricoEntregaDeRevistas, ValueForm::Text},
    {&TipoHistoricoSaidaDeTreinamento, ValueForm::Text},
    {&TipoHistoricoFimDeAtividadeEmTreinamento, ValueForm::Text},
    {&EBDTemasEstudados, ValueForm::Boolean},
    {&HistPreReq, ValueForm::Text},
    {&IncluiProfessoresNaListaDePresenca, ValueForm::Boolean},
    {&NomeSingular, ValueForm::Text},
    {&NomePlural, ValueForm::Text},
    {&Genero, ValueForm::Text},
    {&NomeComponente, ValueForm::Text},
    {&NomeComponenteDeCelula, ValueForm::Text},
    {&CelulasLicao, ValueForm::Boolean},
    {&CelulasPontualidade, ValueForm::Boolean},
    {&CelulasBiblia, ValueForm::Boolean},
    {&CelulasJustificativa, ValueForm::Boolean},
    {&TipoHistoricoSaidaDeCelula, ValueForm::Text},
    {&TipoHistoricoFimDeAtividadeEmCelula, ValueForm::Text},
    {&CelulasTemasEstudados, ValueForm::Boolean},
    {&JaConfigurou, ValueForm::Boolean},
    {&PlanoDeContasDizimos, ValueForm::Text},
    {&IncluiCodigoNoPlanoDeContas, ValueForm::Boolean},
    {&ContasSinteticasComLancamentos, ValueForm::Boolean},
    {&CCPaiComLancamentos, ValueForm::Boolean},
    {&MostraTransfRelatCC, ValueForm::Boolean},
    {&OrdemContribuinte, ValueForm::Text},
    {&PlanoDeContasOfertas, ValueForm::Text},
    {&UltimaVersao, ValueForm::Text},
    {&BDSendoAtualizado, ValueForm::Boolean},
    {&GeracaoAutomaticaNumId, ValueForm::Boolean},
    {&GeracaoAutomaticaCodContrib, ValueForm::Boolean},
    {&GeracaoAutomaticaNumPat, ValueForm::Boolean},
    {&ImportouTemasKTV, ValueForm::Boolean},
    {&ImportouLeiturasKTV, ValueForm::Boolean},
    {&ImportouInfoMusicasKTV, ValueForm::Boolean},
    {&ImportouArquivosMusicaisKTV, ValueForm::Boolean},
    {&ImportouAutoresKTV, ValueForm::Boolean},
    {&ImportouComparativoKTVXCC, ValueForm::Boolean},
    {&ImportouComparativoCongXFac, ValueForm::Boolean},
    {&CopiouArquivosCD, ValueForm::Boolean},
    {&ImportouTabelasAuxiliaresKTV, ValueForm::Boolean},
    {&ExtraiuArquivosCopiados, ValueForm::Boolean},
    {&UsuariosEdicaoImportados, ValueForm::Text},
    {&SalSenhas, ValueForm::Text},
    {&SalInstalacao, ValueForm::Text},
};
} // namespace SharedKeys

// The shared settings file of the installation, on the principal station.
class SharedSettings : public SettingsFile
{
public:
    // path: ProgramFolder::SharedSettingsPath(); empty when the station has
    // none (every read then gives its default and every write fails).
    SharedSettings(const QString &path, const ProgramFolder &folder, SettingsReader reader = SettingsReader::Main);
    // What a station is told when it cannot reach the shared file at path.
    static QString MensagemInacessivel(const QString &path);
    // What a secondary station is told when its local settings do not name
    // the principal station's folder (the program's own ending follows).
    static QString MensagemSemPastaPrincipal();

    // The SharedKeys:: prefix is required in these getters. Inside the class the plain name
    // NomeIgreja means the member function, which hides the constant of the same name. The getters
    // keep no copy of what they read; each call goes to Read() again.
    QString NomeIgreja() const { return Read(SharedKeys::NomeIgreja); }
    QString EndIgreja() const { return Read(SharedKeys::EndIgreja); }
    // Splits the single stored string into the lines of the address. The three keys that Table
    // marks as MultiLineText each have such a Linhas getter next to the one that returns the raw
    // text; use the raw one to edit or save, and this one to lay out or print.
    QStringList EndIgrejaLinhas() const { return IniFile::SplitLines(EndIgreja()); }
    QString TelIgreja() const { return Read(SharedKeys::TelIgreja); }
    QString FaxIgreja() const { return Read(SharedKeys::FaxIgreja); }
    QString EmailIgreja() const { return Read(SharedKeys::EmailIgreja); }
    QString PastorEfetivo() const { return Read(SharedKeys::PastorEfetivo); }
    QString EmailPastorEfetivo() const { return Read(SharedKeys::EmailPastorEfetivo); }
    QString PastorLicenciado() const { return Read(SharedKeys::PastorLicenciado); }
    QString EmailPastorLicenciado() const { return Read(SharedKeys::EmailPastorLicenciado); }
    QString NomeContMinMusica() const { return Read(SharedKeys::NomeContMinMusica); }
    QString EmailContMinMusica() const { return Read(SharedKeys::EmailContMinMusica); }
    QString TelContMinMusica() const { return Read(SharedKeys::TelContMinMusica); }
    QString FaxContMinMusica() const { return Read(SharedKeys::FaxContMinMusica); }
    QString NomeContCoordLouvor() const { return Read(SharedKeys::NomeContCoordLouvor); }
    QString EmailContCoordLouvor() const { return Read(SharedKeys::EmailContCoordLouvor); }
    QString TelContCoordLouvor() const { return Read(SharedKeys::TelContCoordLouvor); }
    QString FaxContCoordLouvor() const { return Read(SharedKeys::FaxContCoordLouvor); }
    QString LogoRelatsIgreja() const { return Read(SharedKeys::LogoRelatsIgreja); }
    QString LogoCarteiraIgreja() const { return Read(SharedKeys::LogoCarteiraIgreja); }

    // Returns the number as Read() gives it, with no range check here. A caller that uses it as a
    // width or a count should decide for itself what to do with zero or a negative value typed
    // into the file.
    int NumAutomaticaNumId() const { return Read(SharedKeys::NumAutomaticaNumId); }
    int NumAutomaticaCodContrib() const { return Read(SharedKeys::NumAutomaticaCodContrib); }
    int NumAutomaticaNumPat() const { return Read(SharedKeys::NumAutomaticaNumPat); }

    // Goes through the Read() for a PathKey, unlike the logo getters above, which read plain text.
    // Although each returns a QString, the key type decides how the value is treated, so do not
    // swap the constant for a TextKey with the same strings.
    QString LocalBackUp() const { return Read(SharedKeys::LocalBackUp); }
    QString OpcaoBackUp() const { return Read(SharedKeys::OpcaoBackUp); }
    QDateTime UltimoBackUp() const { return Read(SharedKeys::UltimoBackUp); }
    int IntervaloEnvio() const { return Read(SharedKeys::IntervaloEnvio); }
    bool ConfirmacaoLeitura() const { return Read(SharedKeys::ConfirmacaoLeitura); }
    QString TamCaixaPostal() const { return Read(SharedKeys::TamCaixaPostal); }
    QString ConfigMesa() const { return Read(SharedKeys::ConfigMesa); }
    QString UsuariosEdicaoImportados() const { return Read(SharedKeys::UsuariosEdicaoImportados); }
    // The default text ends each of its eleven entries, from "Gain =" to "Volume = ", with the
    // marker <QL>, the last one included. Keep the marker when changing that default, since this
    // getter relies on the text being divisible into lines.
    QStringList ConfigMesaLinhas() const { return IniFile::SplitLines(ConfigMesa()); }
    QString EmailSuporte() const { return Read(SharedKeys::EmailSuporte); }

    QString ConfigDenominacaoNome() const { return Read(SharedKeys::ConfigDenominacaoNome); }
    QString Regional() const { return Read(SharedKeys::Regional); }
    QString Distrital() const { return Read(SharedKeys::Distrital); }
    QString Microregiao() const { return Read(SharedKeys::Microregiao); }
    QString ConfigDenominacaoCongregacao() const { return Read(SharedKeys::ConfigDenominacaoCongregacao); }
    // The answer for a missing key follows the reader passed to the constructor. An object built
    // without that argument uses SettingsReader::Main and so gives false.
    bool BatismoNoES() const { return Read(SharedKeys::BatismoNoES); }

    QString Pais() const { return Read(SharedKeys::Pais); }
    QString Estado() const { return Read(SharedKeys::Estado); }
    QString Cidade() const { return Read(SharedKeys::Cidade); }
    QString Bairro() const { return Read(SharedKeys::Bairro); }
    QString ReligAtual() const { return Read(SharedKeys::ReligAtual); }
    QString MascaraTelefones() const { return Read(SharedKeys::MascaraTelefones); }
    QString TextoParaCarteiraDeMembro() const { return Read(SharedKeys::TextoParaCarteiraDeMembro); }
    QStringList TextoParaCarteiraDeMembroLinhas() const { return IniFile::SplitLines(TextoParaCarteiraDeMembro()); }
    QString Info1() const { return Read(SharedKeys::Info1); }
    QString Info2() const { return Read(SharedKeys::Info2); }

    bool IncluiAntesComp() const { return Read(SharedKeys::IncluiAntesComp); }
    QString TextoAntesComp() const { return Read(SharedKeys::TextoAntesComp); }
    // Answers only whether the text is wanted. Pair it with TextoAntesNum(), which returns its
    // text whatever this switch says.
    bool IncluiAntesNum() const { return Read(SharedKeys::IncluiAntesNum); }
    QString TextoAntesNum() const { return Read(SharedKeys::TextoAntesNum); }
    bool IncluiAntesCEP() const { return Read(SharedKeys::IncluiAntesCEP); }
    QString TextoAntesCEP() const { return Read(SharedKeys::TextoAntesCEP); }

    QString NomeVinculos() const { return Read(SharedKeys::NomeVinculos); }
    QString Membro() const { return Read(SharedKeys::Membro); }
    QString Congregado() const { return Read(SharedKeys::Congregado); }
    QString Contribuinte() const { return Read(SharedKeys::Contribuinte); }
    QString FreqEventual() const { return Read(SharedKeys::FreqEventual); }
    QString Visitante() const { return Read(SharedKeys::Visitante); }
    QString Familiar() const { return Read(SharedKeys::Familiar); }
    QString Desligado() const { return Read(SharedKeys::Desligado); }
    QString Excluido() const { return Read(SharedKeys::Excluido); }
    QString Nenhum() const { return Read(SharedKeys::Nenhum); }
    QString NovoConvertido() const { return Read(SharedKeys::NovoConvertido); }
    QString Vinculo1() const { return Read(SharedKeys::Vinculo1); }
    QString Vinculo2() const { return Read(SharedKeys::Vinculo2); }
    QString Vinculo3() const { return Read(SharedKeys::Vinculo3); }
    QString Vinculo4() const { return Read(SharedKeys::Vinculo4); }
    QString Ativo() const { return Read(SharedKeys::Ativo); }
    QString Fornecedor() const { return Read(SharedKeys::Fornecedor); }
    QString Associacao() const { return Read(SharedKeys::Associacao); }
    QString Igreja() const { return Read(SharedKeys::Igreja); }
    QString VinculosCongregacao() const { return Read(SharedKeys::VinculosCongregacao); }
    QString Convencao() const { return Read(SharedKeys::Convencao); }
    QString Seminario() const { return Read(SharedKeys::Seminario); }
    QString Missao() const { return Read(SharedKeys::Missao); }
    QString Outros() const { return Read(SharedKeys::Outros); }
    QString OrgaoExecutivo() const { return Read(SharedKeys::OrgaoExecutivo); }
    QString OrgaoAuxiliar() const { return Read(SharedKeys::OrgaoAuxiliar); }
    QString PontoDePregacao() const { return Read(SharedKeys::PontoDePregacao); }
    QString Escola() const { return Read(SharedKeys::Escola); }
    QString Admissao() const { return Read(SharedKeys::Admissao); }
    QString Demissao() const { return Read(SharedKeys::Demissao); }

    bool EBDLicao() const { return Read(SharedKeys::EBDLicao); }
    bool EBDPontualidade() const { return Read(SharedKeys::EBDPontualidade); }
    bool EBDBiblia() const { return Read(SharedKeys::EBDBiblia); }
    bool EBDJustificativa() const { return Read(SharedKeys::EBDJustificativa); }
    QString ExtensaoPlanilha() const { return Read(SharedKeys::ExtensaoPlanilha); }
    QString TipoHistoricoEntregaDeRevistas() const { return Read(SharedKeys::TipoHistoricoEntregaDeRevistas); }
    QString TipoHistoricoSaidaDeTreinamento() const { return Read(SharedKeys::TipoHistoricoSaidaDeTreinamento); }
    QString TipoHistoricoFimDeAtividadeEmTreinamento() const
    {
        return Read(SharedKeys::TipoHistoricoFimDeAtividadeEmTreinamento);
    }

    QString NomeSingular() const { return Read(SharedKeys::NomeSingular); }
    QString NomePlural() const { return Read(SharedKeys::NomePlural); }
    QString Genero() const { return Read(SharedKeys::Genero); }
    // The word the settings editor stores (NomeComponenteDeCelula) when it has
    // stored one, so that the word edited there reaches the reports; else the
    // older key NomeComponente.
    QString NomeComponente() const;
    // Gives the stored value of this one key with no fallback to the other. For the word to show
    // users, call NomeComponente(), which chooses between the two keys; this getter suits code
    // that needs to know what this key itself holds.
    QString NomeComponenteDeCelula() const { return Read(SharedKeys::NomeComponenteDeCelula); }
    bool CelulasLicao() const { return Read(SharedKeys::CelulasLicao); }
    bool CelulasPontualidade() const { return Read(SharedKeys::CelulasPontualidade); }
    bool CelulasBiblia() const { return Read(SharedKeys::CelulasBiblia); }
    bool CelulasJustificativa() const { return Read(SharedKeys::CelulasJustificativa); }
    QString TipoHistoricoSaidaDeCelula() const { return Read(SharedKeys::TipoHistoricoSaidaDeCelula); }
    QString TipoHistoricoFimDeAtividadeEmCelula() const { return Read(SharedKeys::TipoHistoricoFimDeAtividadeEmCelula); }

    bool JaConfigurou() const { return Read(SharedKeys::JaConfigurou); }
    QString PlanoDeContasDizimos() const { return Read(SharedKeys::PlanoDeContasDizimos); }
    bool IncluiCodigoNoPlanoDeContas() const { return Read(SharedKeys::IncluiCodigoNoPlanoDeContas); }
    bool ContasSinteticasComLancamentos() const { return Read(SharedKeys::ContasSinteticasComLancamentos); }
    bool CCPaiComLancamentos() const { return Read(SharedKeys::CCPaiComLancamentos); }
    bool MostraTransfRelatCC() const { return Read(SharedKeys::MostraTransfRelatCC); }
    QString OrdemContribuinte() const { return Read(SharedKeys::OrdemContribuinte); }
    QString PlanoDeContasOfertas() const { return Read(SharedKeys::PlanoDeContasOfertas); }

    // The only getter that lets the caller supply a default. It passes def to the two-argument
    // Read() even when the argument is left out, in which case def is a null QString, so calling
    // it bare is not the same call as Read(SharedKeys::UltimaVersao).
    QString UltimaVersao(const QString &def = QString()) const { return Read(SharedKeys::UltimaVersao, def); }
    bool BDSendoAtualizado() const { return Read(SharedKeys::BDSendoAtualizado); }
    bool GeracaoAutomaticaNumId() const { return Read(SharedKeys::GeracaoAutomaticaNumId); }
    bool GeracaoAutomaticaCodContrib() const { return Read(SharedKeys::GeracaoAutomaticaCodContrib); }
    bool GeracaoAutomaticaNumPat() const { return Read(SharedKeys::GeracaoAutomaticaNumPat); }

    bool ImportouTemasKTV() const { return Read(SharedKeys::ImportouTemasKTV); }
    bool ImportouLeiturasKTV() const { return Read(SharedKeys::ImportouLeiturasKTV); }
    bool ImportouInfoMusicasKTV() const { return Read(SharedKeys::ImportouInfoMusicasKTV); }
    bool ImportouArquivosMusicaisKTV() const { return Read(SharedKeys::ImportouArquivosMusicaisKTV); }
    bool ImportouAutoresKTV() const { return Read(SharedKeys::ImportouAutoresKTV); }
    bool ImportouComparativoKTVXCC() const { return Read(SharedKeys::ImportouComparativoKTVXCC); }
    bool ImportouComparativoCongXFac() const { return Read(SharedKeys::ImportouComparativoCongXFac); }
    bool CopiouArquivosCD() const { return Read(SharedKeys::CopiouArquivosCD); }
    bool ImportouTabelasAuxiliaresKTV() const { return Read(SharedKeys::ImportouTabelasAuxiliaresKTV); }
    bool ExtraiuArquivosCopiados() const { return Read(SharedKeys::ExtraiuArquivosCopiados); }

    // The upgrade flags of [Correcoes] (named by the steps); a missing flag
    // is a pending step.
    bool Correcao(const QString &flag) const;
    // Leaving out done marks the step as finished, so call it after the step has succeeded. If the
    // flag were set first and the step then failed, Correcao() would report it as done and it
    // would not count as pending. Passing false makes the step pending again.
    void WriteCorrecao(const QString &flag, bool done = true);

    // What the main program itself writes (the upgrade steps and the settings
    // editor write the other keys through Write(SharedKeys::...)).
    void WriteNomeIgreja(const QString &value) { Write(SharedKeys::NomeIgreja, value); }
    // Like the other writers here it returns nothing, so the caller gets no sign from the call
    // itself that the file could not be written, as happens when the object was built with an
    // empty path.
    void WriteUltimaVersao(const QString &value) { Write(SharedKeys::UltimaVersao, value); }
    // Meant to be called in pairs, true before the work and false after it. If the program ends
    // between the two calls, the file keeps true and every later read reports an update in
    // progress until someone writes false, so the second call must also be reached on the failure
    // paths.
    void WriteBDSendoAtualizado(bool value) { Write(SharedKeys::BDSendoAtualizado, value); }
    // Write this once the backup has been completed. Recording the time beforehand would make a
    // failed backup look like a recent one, and it would also replace the 1900 default that marks
    // a file with no backup recorded.
    void WriteUltimoBackUp(const QDateTime &value) { Write(SharedKeys::UltimoBackUp, value); }
    // n from 1 to 4.
    void WriteVinculo(int n, const QString &value);
    // Takes the on/off flag and not the number of the same key name in [NumAutomatica]. Passing an
    // int compiles because C++ converts it: a call with 4 would store true, and the 4 would be
    // lost.
    void WriteGeracaoAutomaticaNumId(bool value) { Write(SharedKeys::GeracaoAutomaticaNumId, value); }
    void WriteGeracaoAutomaticaCodContrib(bool value) { Write(SharedKeys::GeracaoAutomaticaCodContrib, value); }
    void WriteGeracaoAutomaticaNumPat(bool value) { Write(SharedKeys::GeracaoAutomaticaNumPat, value); }
    // Set each import flag only when its own part has finished, since the flags are written one at
    // a time and not as a group. Writing false makes that part count as not imported again and
    // leaves the others as they are.
    void WriteImportouTemasKTV(bool value) { Write(SharedKeys::ImportouTemasKTV, value); }
    void WriteImportouLeiturasKTV(bool value) { Write(SharedKeys::ImportouLeiturasKTV, value); }
    void WriteImportouInfoMusicasKTV(bool value) { Write(SharedKeys::ImportouInfoMusicasKTV, value); }
    void WriteImportouArquivosMusicaisKTV(bool value) { Write(SharedKeys::ImportouArquivosMusicaisKTV, value); }
    void WriteImportouAutoresKTV(bool value) { Write(SharedKeys::ImportouAutoresKTV, value); }
    void WriteImportouComparativoKTVXCC(bool value) { Write(SharedKeys::ImportouComparativoKTVXCC, value); }
    void WriteImportouComparativoCongXFac(bool value) { Write(SharedKeys::ImportouComparativoCongXFac, value); }
    // The last of the import flags with a writer of its own. ImportouTabelasAuxiliaresKTV and
    // ExtraiuArquivosCopiados have only getters in this class and are set by passing their
    // constants to Write().
    void WriteCopiouArquivosCD(bool value) { Write(SharedKeys::CopiouArquivosCD, value); }
};
