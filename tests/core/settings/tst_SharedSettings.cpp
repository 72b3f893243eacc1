/*
 * Checks the typed getters and setters of the settings file that stations share, from single keys
 * to its behaviour with no path. keys_data() and writers_data() build tables that the KeyTable
 * helpers run against settings made by open. The remaining tests deal with rules that span several
 * keys or steps: correction flags, texts of several lines, the order of preference between two
 * keys, and writes that must be refused. Files are made in temporary directories, and relative
 * paths are resolved against a fixed folder.
 */
#include "core/settings/SharedSettings.h"
#include "support/KeyTable.h"

#include <QTest>

using SharedReader = KeyReader<SharedSettings>;
using SharedWriter = KeyWriter<SharedSettings>;
// Declared for the same reason as any type used in a test table column: QTest stores the cells by
// meta type.
Q_DECLARE_METATYPE(SharedReader)
Q_DECLARE_METATYPE(SharedWriter)

namespace {

// Only a prefix for expected paths; nothing is created or read there.
const ProgramFolder Folder(QStringLiteral("/opt/quorvelle"));

// The factory given to the table helpers. The path changes from call to call, the folder does not.
SharedSettings open(const QString &path)
{
    return SharedSettings(path, Folder);
}

// Default of ConfigMesa in its stored form: eleven lines in one ini value, each closed by <QL>,
// the last one too. multiLineValues() counts the lines and compares the last, so a change here
// must be carried over there.
const char *const Mesa = "Gain =<QL>Low Freq.= Hz<QL>Low Level =<QL>Low Mid Freq.= Hz<QL>Low Mid Level =<QL>"
                         "High Mid Freq.= KHz<QL>High Mid Level =<QL>High Freq.= KHz<QL>High Level =<QL>Pan =<QL>"
                         "Volume = <QL>";

} // namespace

// The slots ending in _data feed the slots they are named after; correcoes, multiLineValues and
// noPathReadsDefaultsAndRefusesWrites have no table and run once.
class TestSharedSettings : public QObject
{
    Q_OBJECT

private slots:
    void keys_data();
    void keys();
    void correcoes();
    void multiLineValues();
    void nomeComponentePrefersTheEditorsKey_data();
    void nomeComponentePrefersTheEditorsKey();
    void writers_data();
    void writers();
    void noPathReadsDefaultsAndRefusesWrites();
};

// One row per key and getter. In every text row the stored sample differs from the default, so a
// getter that ignored the file could not pass. When a default changes in the settings class, its
// row here has to change with it.
void TestSharedSettings::keys_data()
{
    addKeyColumns<SharedSettings>();
    using S = SharedSettings;
    const char *P = "Personalizacao";
    textRow<S>(P, "NomeIgreja", &S::NomeIgreja, "Nome da Igreja", "Igreja Batista Central");
    // This getter returns the text with its <QL> marks still in it; splitting into lines is left
    // to EndIgrejaLinhas(), tested in multiLineValues().
    textRow<S>(P, "EndIgreja", &S::EndIgreja, "Endereço da Igreja", "Rua A, 10<QL>Centro<QL>");
    textRow<S>(P, "TelIgreja", &S::TelIgreja, "Telefones da Igreja", "(21) 5555-0000");
    textRow<S>(P, "FaxIgreja", &S::FaxIgreja, "Fax da Igreja", "(21) 5555-0001");
    textRow<S>(P, "EmailIgreja", &S::EmailIgreja, "Email da Igreja", "igreja@example.org");
    textRow<S>(P, "PastorEfetivo", &S::PastorEfetivo, "Nome do Pastor Efetivo da Igreja", "Pr. João");
    textRow<S>(P, "EmailPastorEfetivo", &S::EmailPastorEfetivo, "Email do Pastor Efetivo da Igreja", "joao@example.org");
    textRow<S>(P, "PastorLicenciado", &S::PastorLicenciado, "Nome do Pastor Licenciado da Igreja", "Pr. José");
    textRow<S>(P, "EmailPastorLicenciado", &S::EmailPastorLicenciado, "Email do Pastor Licenciado da Igreja", "jose@example.org");
    textRow<S>(P, "NomeContMinMusica", &S::NomeContMinMusica, "Nome do Contato do Ministério de Música da Igreja", "Ana");
    textRow<S>(P, "EmailContMinMusica", &S::EmailContMinMusica, "E-mail do Contato do Ministério de Música da Igreja", "ana@example.org");
    textRow<S>(P, "TelContMinMusica", &S::TelContMinMusica, "Telefone do Contato do Ministério de Música da Igreja", "1");
    textRow<S>(P, "FaxContMinMusica", &S::FaxContMinMusica, "Fax do Contato do Ministério de Música da Igreja", "2");
    textRow<S>(P, "NomeContCoordLouvor", &S::NomeContCoordLouvor, "Nome do Contato do Coordenador de Louvor da Igreja", "Bia");
    textRow<S>(P, "EmailContCoordLouvor", &S::EmailContCoordLouvor, "E-mail do Contato do Coordenador de Louvor da Igreja", "bia@example.org");
    textRow<S>(P, "TelContCoordLouvor", &S::TelContCoordLouvor, "Telefone do Contato do Coordenador de Louvor da Igreja", "3");
    textRow<S>(P, "FaxContCoordLouvor", &S::FaxContCoordLouvor, "Fax do Contato do Coordenador de Louvor da Igreja", "4");
    textRow<S>(P, "LogoRelatsIgreja", &S::LogoRelatsIgreja, "", "/srv/logo.jpg");
    textRow<S>(P, "LogoCarteiraIgreja", &S::LogoCarteiraIgreja, "", "/srv/carteira.bmp");

    // NumId, CodContrib and NumPat are numbers here and flags in GeracaoAutomatica, so their
    // getters start with the section name. Mixing up the sections would confuse a number with a
    // switch.
    intRow<S>("NumAutomatica", "NumId", &S::NumAutomaticaNumId, 4);
    intRow<S>("NumAutomatica", "CodContrib", &S::NumAutomaticaCodContrib, 4);
    intRow<S>("NumAutomatica", "NumPat", &S::NumAutomaticaNumPat, 5);

    // The default lies below Folder, so the full path is what must come back.
    pathRow<S>("BD", "LocalBackUp", &S::LocalBackUp, QStringLiteral("/opt/quorvelle/BackUp"));
    textRow<S>("BD", "OpcaoBackUp", &S::OpcaoBackUp, "S", "I");
    // A missing date reads as midnight on 1 January 1900, a valid value and not a null one. The
    // stored form is day first with seconds, so the sample is 5 March at 18:20.
    addKeyRow<S>("BD", "UltimoBackUp", [](const S &s) { return QVariant(s.UltimoBackUp()); },
                 QDateTime(QDate(1900, 1, 1), QTime(0, 0)), "05/03/2026 18:20:00",
                 QDateTime(QDate(2026, 3, 5), QTime(18, 20)));
    intRow<S>("Comunicacao", "IntervaloEnvio", &S::IntervaloEnvio, 3000);
    // Kept as text although it consists of digits, so the row compares strings and no number is
    // formed.
    textRow<S>("Comunicacao", "TamCaixaPostal", &S::TamCaixaPostal, "10000000", "10485760");
    textRow<S>("ConfigSom", "ConfigMesa", &S::ConfigMesa, Mesa, "Gain =<QL>");
    textRow<S>("Orvix", "EmailSuporte", &S::EmailSuporte, "suporte@orvix.com.br", "outro@example.org");

    const char *D = "ConfigDenominacao";
    textRow<S>(D, "Nome", &S::ConfigDenominacaoNome, "Convenção Batista Brasileira", "Igreja Metodista");
    textRow<S>(D, "Regional", &S::Regional, "Convenção", "Região");
    textRow<S>(D, "Distrital", &S::Distrital, "Associação", "Distrito");
    textRow<S>(D, "Microregiao", &S::Microregiao, "Microregião", "Setor");
    // Congregacao also occurs in Vinculos, with the same default. Only the stored sample, Missão
    // here and x there, can reveal a getter that reads the wrong section.
    textRow<S>(D, "Congregacao", &S::ConfigDenominacaoCongregacao, "Congregação", "Missão");
    boolRow<S>(D, "BatismoNoES", &S::BatismoNoES, false);

    const char *V = "ValoresPadrao";
    textRow<S>(V, "Pais", &S::Pais, "Brasil", "Portugal");
    textRow<S>(V, "Estado", &S::Estado, "RJ", "SP");
    textRow<S>(V, "Cidade", &S::Cidade, "Rio de Janeiro", "São Paulo");
    textRow<S>(V, "Bairro", &S::Bairro, "Copacabana", "Sé");
    textRow<S>(V, "ReligAtual", &S::ReligAtual, "Batista", "Presbiteriana");
    textRow<S>(V, "MascaraTelefones", &S::MascaraTelefones, "()(res) (cel) (com) (rec)", "(res)");
    // The sample holds two lines, and this getter must return it unsplit, marks included.
    textRow<S>(V, "TextoParaCarteiraDeMembro", &S::TextoParaCarteiraDeMembro, "Texto para a carteira de membro", "a<QL>b<QL>");
    textRow<S>("InfosCustomizadas", "Info1", &S::Info1, "Info1", "Dizimista");
    textRow<S>("InfosCustomizadas", "Info2", &S::Info2, "Info2", "Voluntário");

    const char *E = "EstiloEndereco";
    boolRow<S>(E, "IncluiAntesComp", &S::IncluiAntesComp, true);
    textRow<S>(E, "TextoAntesComp", &S::TextoAntesComp, "/", "-");
    boolRow<S>(E, "IncluiAntesNum", &S::IncluiAntesNum, true);
    textRow<S>(E, "TextoAntesNum", &S::TextoAntesNum, "Nº", ",");
    boolRow<S>(E, "IncluiAntesCEP", &S::IncluiAntesCEP, true);
    textRow<S>(E, "TextoAntesCEP", &S::TextoAntesCEP, "CEP:", "CEP");

    const char *B = "Vinculos";
    // Most samples in this section are just x: all that matters is that the text cannot be taken
    // for the default.
    textRow<S>(B, "NomeVinculos", &S::NomeVinculos, "Vínculo congregacional", "Vínculo");
    textRow<S>(B, "Membro", &S::Membro, "Membro", "Membro ativo");
    textRow<S>(B, "Congregado", &S::Congregado, "Congregado", "x");
    textRow<S>(B, "Contribuinte", &S::Contribuinte, "Contribuinte", "x");
    textRow<S>(B, "FreqEventual", &S::FreqEventual, "Freq. Eventual", "x");
    textRow<S>(B, "Visitante", &S::Visitante, "Visitante", "x");
    textRow<S>(B, "Familiar", &S::Familiar, "Familiar", "x");
    textRow<S>(B, "Desligado", &S::Desligado, "Desligado", "x");
    textRow<S>(B, "Excluido", &S::Excluido, "Excluído", "x");
    textRow<S>(B, "Nenhum", &S::Nenhum, "Nenhum", "x");
    textRow<S>(B, "NovoConvertido", &S::NovoConvertido, "Novo Convertido", "x");
    textRow<S>(B, "Vinculo1", &S::Vinculo1, "Vínculo 1", "Missionário");
    textRow<S>(B, "Vinculo2", &S::Vinculo2, "Vínculo 2", "x");
    textRow<S>(B, "Vinculo3", &S::Vinculo3, "Vínculo 3", "x");
    textRow<S>(B, "Vinculo4", &S::Vinculo4, "Vínculo 4", "x");
    textRow<S>(B, "Ativo", &S::Ativo, "Ativo", "x");
    textRow<S>(B, "Fornecedor", &S::Fornecedor, "Fornecedor", "x");
    textRow<S>(B, "Associacao", &S::Associacao, "Associação", "x");
    textRow<S>(B, "Igreja", &S::Igreja, "Igreja", "x");
    textRow<S>(B, "Congregacao", &S::VinculosCongregacao, "Congregação", "x");
    textRow<S>(B, "Convencao", &S::Convencao, "Convenção", "x");
    textRow<S>(B, "Seminario", &S::Seminario, "Seminário", "x");
    textRow<S>(B, "Missao", &S::Missao, "Missão", "x");
    textRow<S>(B, "Outros", &S::Outros, "Outros", "x");
    textRow<S>(B, "OrgaoExecutivo", &S::OrgaoExecutivo, "Órgão Executivo", "x");
    textRow<S>(B, "OrgaoAuxiliar", &S::OrgaoAuxiliar, "Órgão Auxiliar", "x");
    textRow<S>(B, "PontoDePregacao", &S::PontoDePregacao, "Ponto de Pregação", "x");
    textRow<S>(B, "Escola", &S::Escola, "Escola", "x");
    textRow<S>("Movimentacao", "Admissao", &S::Admissao, "Admissão", "Entrada");
    textRow<S>("Movimentacao", "Demissao", &S::Demissao, "Demissão", "Saída");

    // The same four key names return under Celulas with other defaults. All four are true here,
    // while only Pontualidade is true there, so for the other three a getter aimed at the wrong
    // section already fails on its default.
    boolRow<S>("EBD", "Licao", &S::EBDLicao, true);
    boolRow<S>("EBD", "Pontualidade", &S::EBDPontualidade, true);
    boolRow<S>("EBD", "Biblia", &S::EBDBiblia, true);
    boolRow<S>("EBD", "Justificativa", &S::EBDJustificativa, true);
    textRow<S>("EBD", "ExtensaoPlanilha", &S::ExtensaoPlanilha, ".xls", ".xlsx");
    textRow<S>("EBD", "TipoHistoricoEntregaDeRevistas", &S::TipoHistoricoEntregaDeRevistas, "Entrega de literatura", "x");
    // The sample is the beginning of the default, which checks that a stored text wins even when
    // it is close to the built-in one.
    textRow<S>("EBD", "TipoHistoricoSaidaDeTreinamento", &S::TipoHistoricoSaidaDeTreinamento,
               "Saída de turma de escola bíblica/treinamento", "Saída de turma de escola bíblica");
    textRow<S>("EBD", "TipoHistoricoFimDeAtividadeEmTreinamento", &S::TipoHistoricoFimDeAtividadeEmTreinamento,
               "Fim de atividade em turma de escola bíblica", "x");

    const char *C = "Celulas";
    textRow<S>(C, "NomeSingular", &S::NomeSingular, "Pequeno Grupo", "Célula");
    textRow<S>(C, "NomePlural", &S::NomePlural, "Pequenos Grupos", "Células");
    textRow<S>(C, "Genero", &S::Genero, "M", "F");
    // This row and the next each store one key alone. NomeComponente() also looks at
    // NomeComponenteDeCelula, and which of them wins is tested with both present in
    // nomeComponentePrefersTheEditorsKey().
    textRow<S>(C, "NomeComponente", &S::NomeComponente, "Participante", "Membro da célula");
    // Unlike NomeComponente(), this getter reports its own key only, so a missing key gives empty
    // text and not Participante.
    textRow<S>(C, "NomeComponenteDeCelula", &S::NomeComponenteDeCelula, "", "Integrante");
    boolRow<S>(C, "Licao", &S::CelulasLicao, false);
    boolRow<S>(C, "Pontualidade", &S::CelulasPontualidade, true);
    boolRow<S>(C, "Biblia", &S::CelulasBiblia, false);
    boolRow<S>(C, "Justificativa", &S::CelulasJustificativa, false);
    textRow<S>(C, "TipoHistoricoSaidaDeCelula", &S::TipoHistoricoSaidaDeCelula, "Saída de célula", "x");
    textRow<S>(C, "TipoHistoricoFimDeAtividadeEmCelula", &S::TipoHistoricoFimDeAtividadeEmCelula,
               "Fim de atividade em célula", "x");

    boolRow<S>("Controle", "JaConfigurou", &S::JaConfigurou, false);
    const char *F = "Financeiro";
    textRow<S>(F, "PlanoDeContasDizimos", &S::PlanoDeContasDizimos, "Dízimos", "Dizimos e ofertas");
    boolRow<S>(F, "IncluiCodigoNoPlanoDeContas", &S::IncluiCodigoNoPlanoDeContas, false);
    boolRow<S>(F, "ContasSinteticasComLancamentos", &S::ContasSinteticasComLancamentos, true);
    boolRow<S>(F, "CCPaiComLancamentos", &S::CCPaiComLancamentos, false);
    boolRow<S>(F, "MostraTransfRelatCC", &S::MostraTransfRelatCC, false);
    textRow<S>(F, "OrdemContribuinte", &S::OrdemContribuinte, "Nome", "NumId");
    textRow<S>(F, "PlanoDeContasOfertas", &S::PlanoDeContasOfertas, "Ofertas", "Ofertas gerais");

    // Called without an argument, the getter gives empty text for a missing version. A lambda is
    // used because the getter can be called with or without a fallback, and the lambda settles
    // which call is made.
    addKeyRow<S>("Atualizacoes", "UltimaVersao", [](const S &s) { return QVariant(s.UltimaVersao()); }, QString(),
                 "3.13.02", QStringLiteral("3.13.02"));
    // Same key read with a fallback: a missing version now gives 00:00:00, while a stored one
    // still wins. The last argument sets the row apart from the one above, which has the same
    // section and key.
    addKeyRow<S>("Atualizacoes", "UltimaVersao",
                 [](const S &s) { return QVariant(s.UltimaVersao(QStringLiteral("00:00:00"))); },
                 QStringLiteral("00:00:00"), "3.13.01", QStringLiteral("3.13.01"), " (updater)");
    boolRow<S>("Atualizacoes", "BDSendoAtualizado", &S::BDSendoAtualizado, false);
    boolRow<S>("GeracaoAutomatica", "NumId", &S::GeracaoAutomaticaNumId, false);
    boolRow<S>("GeracaoAutomatica", "CodContrib", &S::GeracaoAutomaticaCodContrib, false);
    boolRow<S>("GeracaoAutomatica", "NumPat", &S::GeracaoAutomaticaNumPat, false);

    // Every flag in this section is false when its key is missing, so a new file counts as having
    // none of these steps done.
    const char *K = "ImportacaoMusicas";
    boolRow<S>(K, "ImportouTemasKTV", &S::ImportouTemasKTV, false);
    boolRow<S>(K, "ImportouLeiturasKTV", &S::ImportouLeiturasKTV, false);
    boolRow<S>(K, "ImportouInfoMusicasKTV", &S::ImportouInfoMusicasKTV, false);
    boolRow<S>(K, "ImportouArquivosMusicaisKTV", &S::ImportouArquivosMusicaisKTV, false);
    boolRow<S>(K, "ImportouAutoresKTV", &S::ImportouAutoresKTV, false);
    boolRow<S>(K, "ImportouComparativoKTVXCC", &S::ImportouComparativoKTVXCC, false);
    boolRow<S>(K, "ImportouComparativoCongXFac", &S::ImportouComparativoCongXFac, false);
    boolRow<S>(K, "CopiouArquivosCD", &S::CopiouArquivosCD, false);
    boolRow<S>(K, "ImportouTabelasAuxiliaresKTV", &S::ImportouTabelasAuxiliaresKTV, false);
    boolRow<S>(K, "ExtraiuArquivosCopiados", &S::ExtraiuArquivosCopiados, false);
}

void TestSharedSettings::keys()
{
    checkKeyRow<SharedSettings>(open);
}

// A correction is a flag whose key name is supplied by the caller, kept in the Correcoes section
// and false until written. The test marks three of four names and then collects the ones still
// unset, which must leave just the last.
void TestSharedSettings::correcoes()
{
    QTemporaryDir dir;
    SharedSettings shared = open(dir.filePath(QStringLiteral("QuorvelleRemoto.ini")));
    const QStringList flags{QStringLiteral("BD1"), QStringLiteral("Versao20"), QStringLiteral("Versao2116"),
                            QStringLiteral("Versao3013")};
    for (const QString &flag : flags)
        QVERIFY(!shared.Correcao(flag));
    // mid(0, 3) takes BD1, Versao20 and Versao2116 and leaves Versao3013 unwritten.
    for (const QString &flag : flags.mid(0, 3))
        shared.WriteCorrecao(flag);
    // The keys come back in the order they were written. The missing fourth name also shows that
    // asking for a flag, as the loop above did, does not create it.
    QCOMPARE(shared.ini().ReadSection(QStringLiteral("Correcoes")), flags.mid(0, 3));
    QStringList pending;
    for (const QString &flag : flags)
        if (!shared.Correcao(flag))
            pending << flag;
    QCOMPARE(pending, QStringList{QStringLiteral("Versao3013")});
    // Reads the raw text past the typed getter, to fix the stored form of a set flag as 1.
    QCOMPARE(shared.ini().ReadString(QStringLiteral("Correcoes"), QStringLiteral("BD1"), QString()), QStringLiteral("1"));
}

// Follows texts between their stored form, where <QL> closes each line, and the lists returned by
// the getters ending in Linhas. The rule throughout is that a closing mark ends the last line and
// does not begin an empty one.
void TestSharedSettings::multiLineValues()
{
    QTemporaryDir dir;
    SharedSettings shared = open(dir.filePath(QStringLiteral("QuorvelleRemoto.ini")));
    // A text without any mark counts as one line.
    QCOMPARE(shared.EndIgrejaLinhas(), QStringList{QStringLiteral("Endereço da Igreja")});
    // Eleven marks give eleven lines, not twelve, since nothing follows the last mark. The next
    // check also shows that the blank at the end of a line is kept.
    QCOMPARE(shared.ConfigMesaLinhas().size(), 11);
    QCOMPARE(shared.ConfigMesaLinhas().last(), QStringLiteral("Volume = "));
    // JoinLines puts a mark after every line, the last included, so two lines give two marks, and
    // splitting the result returns the same two lines.
    shared.Write(SharedKeys::EndIgreja, IniFile::JoinLines({QStringLiteral("Rua A, 10"), QStringLiteral("Centro")}));
    QCOMPARE(shared.EndIgreja(), QStringLiteral("Rua A, 10<QL>Centro<QL>"));
    QCOMPARE(shared.EndIgrejaLinhas(), QStringList({QStringLiteral("Rua A, 10"), QStringLiteral("Centro")}));
    // This text goes in with line feeds and not with marks. An ini value occupies a single line of
    // the file, so the breaks must survive in another form; the final line feed adds no third
    // line.
    shared.Write(SharedKeys::TextoParaCarteiraDeMembro, QStringLiteral("Linha 1\nLinha 2\n"));
    QCOMPARE(shared.TextoParaCarteiraDeMembroLinhas(), QStringList({QStringLiteral("Linha 1"), QStringLiteral("Linha 2")}));
}

// Sets out the order of preference: NomeComponenteDeCelula, then NomeComponente, then the built-in
// Participante. A preferred key that is present but empty counts as not set, so the last row ends
// at the default because the older key is missing too.
void TestSharedSettings::nomeComponentePrefersTheEditorsKey_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");
    QTest::newRow("neither") << QByteArray() << "Participante";
    QTest::newRow("old key only") << QByteArray("[Celulas]\nNomeComponente=Membro\n") << "Membro";
    QTest::newRow("editor's key") << QByteArray("[Celulas]\nNomeComponente=Membro\nNomeComponenteDeCelula=Integrante\n")
                                  << "Integrante";
    QTest::newRow("editor's key empty") << QByteArray("[Celulas]\nNomeComponenteDeCelula=\n") << "Participante";
}

// The content is written as raw bytes, which keeps a key with an empty value distinct from a
// missing key. The file is closed before open() reads it.
void TestSharedSettings::nomeComponentePrefersTheEditorsKey()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("QuorvelleRemoto.ini"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    QCOMPARE(open(path).NomeComponente(), expected);
}

// Each row performs one write, then names the exact text expected under a section and key and the
// value its getter must return. Checking the text as well as the value catches a setter and getter
// that agree with each other on a wrong form.
void TestSharedSettings::writers_data()
{
    addWriterColumns<SharedSettings>();
    using S = SharedSettings;
    // Stored texts are decoded as UTF-8, which the accented ones, such as Missionário, depend on.
    const auto row = [](const char *name, SharedWriter write, const char *section, const char *key, const char *stored,
                        SharedReader read, const QVariant &value) {
        addWriterRow<SharedSettings>(name, write, section, key, QString::fromUtf8(stored), read, value);
    };
    // Builds the row for a bool setter: write true, expect the text 1 and read true back. The
    // flags passed to it default to false, so true can only come from the file. The inner lambdas
    // copy the member pointers because they run later, when the parameters of this call are gone.
    const auto flag = [&](const char *name, void (S::*write)(bool), const char *section, const char *key,
                          bool (S::*read)() const) {
        row(name, [write](S &s) { (s.*write)(true); }, section, key, "1",
            [read](const S &s) { return QVariant((s.*read)()); }, true);
    };
    row("NomeIgreja", [](S &s) { s.WriteNomeIgreja(QStringLiteral("Igreja da Paz")); }, "Personalizacao",
        "NomeIgreja", "Igreja da Paz", [](const S &s) { return QVariant(s.NomeIgreja()); },
        QStringLiteral("Igreja da Paz"));
    row("UltimaVersao", [](S &s) { s.WriteUltimaVersao(QStringLiteral("3.13.02")); }, "Atualizacoes", "UltimaVersao",
        "3.13.02", [](const S &s) { return QVariant(s.UltimaVersao()); }, QStringLiteral("3.13.02"));
    flag("BDSendoAtualizado", &S::WriteBDSendoAtualizado, "Atualizacoes", "BDSendoAtualizado", &S::BDSendoAtualizado);
    // Writing false must store 0. The getter would return false for a missing key as well, so the
    // stored text is what this row really tests.
    row("BDSendoAtualizado cleared", [](S &s) { s.WriteBDSendoAtualizado(false); }, "Atualizacoes",
        "BDSendoAtualizado", "0", [](const S &s) { return QVariant(s.BDSendoAtualizado()); }, false);
    // Hours, minutes and seconds are padded to two digits: 9:05:07 is stored as 09:05:07.
    row("UltimoBackUp", [](S &s) { s.WriteUltimoBackUp(QDateTime(QDate(2026, 12, 31), QTime(9, 5, 7))); }, "BD",
        "UltimoBackUp", "31/12/2026 09:05:07", [](const S &s) { return QVariant(s.UltimoBackUp()); },
        QDateTime(QDate(2026, 12, 31), QTime(9, 5, 7)));
    // The setter selects its key by a number from 1 to 4, while reading has a getter for each key.
    // The lambdas copy n because they run after the loop has ended; a reference would point to a
    // variable that no longer exists.
    for (int n = 1; n <= 4; ++n) {
        static const char *const keys[] = {"Vinculo1", "Vinculo2", "Vinculo3", "Vinculo4"};
        row(keys[n - 1], [n](S &s) { s.WriteVinculo(n, QStringLiteral("Missionário")); }, "Vinculos", keys[n - 1],
            "Missionário",
            [n](const S &s) {
                // Reads all four values and picks element n - 1, the same index used for the key
                // names: n = 3 compares Vinculo3. A number mapped to the wrong key would leave
                // this one at its default.
                const QString values[] = {s.Vinculo1(), s.Vinculo2(), s.Vinculo3(), s.Vinculo4()};
                return QVariant(values[n - 1]);
            },
            QStringLiteral("Missionário"));
    }
    // These row names include the section because the bare key names also belong to NumAutomatica.
    flag("GeracaoAutomatica NumId", &S::WriteGeracaoAutomaticaNumId, "GeracaoAutomatica", "NumId",
         &S::GeracaoAutomaticaNumId);
    flag("GeracaoAutomatica CodContrib", &S::WriteGeracaoAutomaticaCodContrib, "GeracaoAutomatica", "CodContrib",
         &S::GeracaoAutomaticaCodContrib);
    flag("GeracaoAutomatica NumPat", &S::WriteGeracaoAutomaticaNumPat, "GeracaoAutomatica", "NumPat",
         &S::GeracaoAutomaticaNumPat);
    const char *K = "ImportacaoMusicas";
    flag("ImportouTemasKTV", &S::WriteImportouTemasKTV, K, "ImportouTemasKTV", &S::ImportouTemasKTV);
    flag("ImportouLeiturasKTV", &S::WriteImportouLeiturasKTV, K, "ImportouLeiturasKTV", &S::ImportouLeiturasKTV);
    flag("ImportouInfoMusicasKTV", &S::WriteImportouInfoMusicasKTV, K, "ImportouInfoMusicasKTV",
         &S::ImportouInfoMusicasKTV);
    flag("ImportouArquivosMusicaisKTV", &S::WriteImportouArquivosMusicaisKTV, K, "ImportouArquivosMusicaisKTV",
         &S::ImportouArquivosMusicaisKTV);
    flag("ImportouAutoresKTV", &S::WriteImportouAutoresKTV, K, "ImportouAutoresKTV", &S::ImportouAutoresKTV);
    flag("ImportouComparativoKTVXCC", &S::WriteImportouComparativoKTVXCC, K, "ImportouComparativoKTVXCC",
         &S::ImportouComparativoKTVXCC);
    flag("ImportouComparativoCongXFac", &S::WriteImportouComparativoCongXFac, K, "ImportouComparativoCongXFac",
         &S::ImportouComparativoCongXFac);
    flag("CopiouArquivosCD", &S::WriteCopiouArquivosCD, K, "CopiouArquivosCD", &S::CopiouArquivosCD);
    // Goes through Write with a key constant. The text equals the default of the key, so reading
    // it back would succeed even with nothing written; the check of the stored text carries the
    // row.
    row("generic writer (upgrade step)",
        [](S &s) { s.Write(SharedKeys::TipoHistoricoSaidaDeTreinamento, QStringLiteral("Saída de turma de escola bíblica/treinamento")); },
        "EBD", "TipoHistoricoSaidaDeTreinamento", "Saída de turma de escola bíblica/treinamento",
        [](const S &s) { return QVariant(s.TipoHistoricoSaidaDeTreinamento()); },
        QStringLiteral("Saída de turma de escola bíblica/treinamento"));
}

void TestSharedSettings::writers()
{
    checkWriterRow<SharedSettings>(open);
}

// Covers settings with no path, which is what SharedSettingsPath() returns for an S station
// without a folder. Reads must still give defaults, so a caller can show values, while a write
// must throw and not lose the value silently.
void TestSharedSettings::noPathReadsDefaultsAndRefusesWrites()
{
    SharedSettings none(QString(), Folder);
    QVERIFY(!none.exists());
    QCOMPARE(none.NomeIgreja(), QStringLiteral("Nome da Igreja"));
    QVERIFY(!none.Correcao(QStringLiteral("BD1")));
    QVERIFY_THROWS_EXCEPTION(IniFileError, none.WriteUltimaVersao(QStringLiteral("3.13.02")));
    // An empty path with the lock suffix added would name a file called just .lock in the working
    // folder. The refused write must not leave one behind.
    QVERIFY(!QFile::exists(QStringLiteral(".lock")));
}

// No GUI application is created, and the moc output is included below because the test class has
// no header of its own.
QTEST_GUILESS_MAIN(TestSharedSettings)
#include "tst_SharedSettings.moc"
