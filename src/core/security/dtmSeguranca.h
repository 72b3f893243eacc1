#pragma once

#include "core/db/JetConnection.h"
#include "core/db/JetRecordset.h"
#include "core/security/PasswordDigest.h"
#include "core/services/AppServices.h"
#include "core/security/TSessao.h"

#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>

class DatabaseLockProbe;
class DdlRoutines;
class EsperaDeAcesso;
class FileServerClock;
class IniFile;
class LoginDialog;
class MessageService;
class PasswordChangeDialog;
class SharedSettings;
class UpgradeRunner;
struct UpgradeContext;

// The security data module: the whole start-up before the main window (local
// and shared settings, the station guards, the one database connection, the
// copies before an upgrade, the upgrade steps, the login) and the data
// services every other module uses on that connection.
class TdmSeguranca : public QObject
{
    Q_OBJECT

public:
    static const QString kVersao;          // "3.13.02"
    static const QString kTituloAplicacao; // "QUORVELLE 3.13.02"

    TdmSeguranca(const QString &programFolder, const AppServices &services,
                 QObject *parent = nullptr);
    ~TdmSeguranca() override;

    // What start-up uses of the outside; each has a default for the real
    // program and is replaced by the tests. The module does not own them.
    void SetUpgradeRunner(UpgradeRunner *runner) { m_upgrades = runner; }
    void SetLoginDialog(LoginDialog *dialog) { m_loginDialog = dialog; }
    void SetPasswordChangeDialog(PasswordChangeDialog *dialog) { m_passwordDialog = dialog; }
    void SetDatabaseLockProbe(DatabaseLockProbe *probe) { m_lockProbe = probe; }
    void SetFileServerClock(FileServerClock *clock) { m_serverClock = clock; }
    // Where a long upgrade tells which step it is running (the splash window).
    void SetAvisoDeProgresso(std::function<void(const QString &)> aviso) { m_avisoDeProgresso = std::move(aviso); }
    // What runs when the database file the local settings name is not there,
    // before the connection is opened (the connection module's check, which
    // may start the local settings editor); false ends the start-up.
    void SetVerificacaoDoBanco(std::function<bool()> verifica) { m_verificacaoDoBanco = std::move(verifica); }
    static QString TextoDeProgresso(const QString &flag, int index, int total);

    // The start-up; a fatal path shows its message and sets the abort flag.
    void DataModuleCreate();
    // Whether this module's start-up or login ended the program.
    bool Abortou() const { return m_aborted; }

    // Settings and station (set during start-up).
    QString ArquiteturaConfig() const { return m_config; }
    QString ArquiteturaTipoEstacao() const { return m_tipoEstacao; }
    bool CopiouINIDaMaqRemota() const { return m_copiouIni; }
    QString Forma() const { return m_forma; }
    QString PastaMaqPrincipal() const { return m_pastaMaqPrincipal; }
    QString PastaDoExecutavel() const { return m_pastaDoExecutavel; }
    QString OpcaoBackUp() const { return m_opcaoBackUp; }
    void SetOpcaoBackUp(const QString &value) { m_opcaoBackUp = value; }
    QString CaminhoBD() const { return m_caminhoBD; }
    QString CaminhoIniLocal() const;
    QString CaminhoIniRemoto() const { return m_caminhoIniRemoto; }
    bool TodasCorrecoesFeitas() const { return m_todasCorrecoes; }
    int NumId() const { return m_numId; }
    int CodContrib() const { return m_codContrib; }
    int NumPat() const { return m_numPat; }
    // [Liturgia] Pasta/PastaModelos and the [Pastas] keys, by key name.
    QString Pasta(const QString &key) const { return m_pastas.value(key); }

    // The logged user.
    int CodigoUsuarioLogado() const { return m_codigoUsuarioLogado; }
    void SetCodigoUsuarioLogado(int code) { m_codigoUsuarioLogado = code; }
    QString UserNameLogado() const { return m_userNameLogado; }
    QString NomeUsuarioLogado() const { return m_nomeUsuarioLogado; }
    bool LoginEmAndamento() const { return m_loginEmAndamento; }
    bool AlterandoSenha() const { return m_alterandoSenha; }
    void SetAlterandoSenha(bool value) { m_alterandoSenha = value; }
    int MinLen() const { return m_minLen; }
    int MaxLen() const { return m_maxLen; }
    int TrocaObrigatoria() const { return m_trocaObrigatoria; }
    int CodigoEquipeRaiz() const { return m_codigoEquipeRaiz; }
    // The session of the user just logged in: the connection, the user, his
    // permission set read from the grants, the server time and the digest.
    // The module must outlive it.
    std::unique_ptr<TSessao> AbreSessao();

    // Login and first run.
    void ExibeLogin();
    bool ValidaLogin(const QString &userName, const QString &password);
    void CriaUsuarioMestre();
    int CriaEquipeIgreja();
    void CriaGrupoAdministradores();
    bool AlteraSenha();
    const PasswordDigest &digest() const { return *m_digest; }
    // When the user last chose a password (for the expiry); invalid if never.
    QDateTime DataTrocaSenha(const QString &userName) const;
    void RegistraTrocaSenha(const QString &userName);

    // Shared data services on the one connection; values are always bound.
    JetConnection &adcSeguranca() { return m_db; }
    MessageService &messages() const { return *m_services.messages; }
    const AppServices &services() const { return m_services; }
    const JetRecordset &OpenQryGeneric(const QString &sql, const QVariantMap &params = {});
    const JetRecordset &OpenADSAuxiliar(const QString &sql, const QVariantMap &params = {});
    const JetRecordset &qryGeneric() const { return m_qryGeneric; }
    const JetRecordset &adsAuxiliar() const { return m_adsAuxiliar; }
    int ExecCmdGeneric(const QString &sql, const QVariantMap &params = {});
    int RetornaMaxCodTabela(const QString &table);
    QDateTime DataHoraSistema() const;
    QString DigestSenha(const QString &userName, const QString &senha) const;
    int CodigoEntidadePai(const QString &table, const QString &parentColumn, int code);
    bool ExecAndWait(const QString &arquivo, const QString &parametros);
    static bool CopiaArquivo(const QString &origem, const QString &destino);

private:
    // Every fatal path: the message (when there is one), the abort flag and
    // the upgrading mark cleared when this run had set it. Returns false so
    // that a step can end with "return fim(...)".
    bool fim(const QString &message);
    bool fimSemMensagem();
    bool executaInicio();
    bool leIniLocal();
    bool copiaIniDaMaqPrincipal();
    void localizaIniRemoto();
    QString salSenhas() const;
    QString salInstalacao() const;
    void preparaSalInstalacao();
    void CopiaAtualizador();
    bool leIniRemoto();
    bool guardasDaEstacaoSecundaria();
    bool guardaDoArquivoDeBloqueio();
    bool abreConexao();
    bool verificaRegistroDoBanco();
    bool iniRemotoAusente();
    bool avisaSomenteLeitura();
    bool copiasVersaoAnterior();
    bool copiaBancoDeDados(const QString &destino);
    static bool copiaConfiguracoes(const QString &origem, const QString &destino);
    bool rodaCorrecoes(bool beforeLogin);
    bool limpaMarcaDeAtualizacao();
    bool senhaExpirou();
    void exigeTrocaDeSenha(const QString &motivo);
    bool principalComPendencias() const;
    bool ehPrincipal() const { return m_tipoEstacao == QStringLiteral("P"); }
    QString naPasta(const QString &fileName) const;
    QString naPastaDoBD(const QString &fileName) const;
    UpgradeContext &contextoDasCorrecoes();
    void erroBox(const QString &message);

    void loginLoop();
    void encerraTentativas(const QString &usuario);
    bool ehUltimoAdministrador(const QString &userName);
    static QString horaDaEspera(const QDateTime &ate);
    bool usuarioExiste(const QString &userName);
    bool executaSemTransacao(const QString &statement, const QVariantMap &params);
    void concedeTodasAsPermissoes(qint64 grupo);
    void completaGrupoDaPrimeiraExecucao();
    QString perguntaNome(const QString &prompt, const QString &proposal,
                         const QString &refusal);
    QString perguntaSenhaMestre();
    qint64 insereParticipanteMestre(const QString &nome);
    int contaUsuarios();

    QString m_programFolder;
    AppServices m_services;
    JetConnection m_db;
    std::unique_ptr<PasswordDigest> m_digest;

    UpgradeRunner *m_upgrades = nullptr;
    LoginDialog *m_loginDialog = nullptr;
    PasswordChangeDialog *m_passwordDialog = nullptr;
    DatabaseLockProbe *m_lockProbe = nullptr;
    FileServerClock *m_serverClock = nullptr;
    bool m_mostrouProgresso = false;
    std::function<void(const QString &)> m_avisoDeProgresso;
    std::function<bool()> m_verificacaoDoBanco;
    std::unique_ptr<LoginDialog> m_defaultLoginDialog;
    std::unique_ptr<PasswordChangeDialog> m_defaultPasswordDialog;
    std::unique_ptr<DatabaseLockProbe> m_defaultLockProbe;
    std::unique_ptr<FileServerClock> m_defaultServerClock;

    QString m_config = QStringLiteral("M");
    QString m_tipoEstacao = QStringLiteral("P");
    bool m_copiouIni = false;
    QString m_forma = QStringLiteral("W");
    QString m_pastaMaqPrincipal;
    QString m_pastaDoExecutavel;
    QString m_opcaoBackUp = QStringLiteral("S");
    QString m_caminhoBD;
    QString m_caminhoIniRemoto;
    QMap<QString, QString> m_pastas;
    QStringList m_flagKeys;
    bool m_todasCorrecoes = false;
    bool m_marcouAtualizacao = false;
    int m_numId = 4;
    int m_codContrib = 4;
    int m_numPat = 5;

    int m_codigoUsuarioLogado = 0;
    QString m_userNameLogado;
    QString m_nomeUsuarioLogado;
    bool m_loginEmAndamento = false;
    bool m_alterandoSenha = false;
    int m_minLen = 6;
    int m_maxLen = 10;
    int m_trocaObrigatoria = 0;
    int m_codigoEquipeRaiz = 0;
    qint64 m_grupoDaPrimeiraExecucao = 0; // the administrators' group made by this run
    QDateTime m_horaLogin;

    bool m_bloqueado = false;
    bool m_senhaInicial = false; // the user logged in with his user name as password
    int m_trocasDeSenha = 0;
    bool m_aborted = false;

    std::unique_ptr<DdlRoutines> m_ddl;
    std::unique_ptr<SharedSettings> m_iniRemoto;
    std::unique_ptr<EsperaDeAcesso> m_espera;
    std::unique_ptr<UpgradeContext> m_contexto;

    // The file server's offset is read once, at the first stamp.
    mutable bool m_offsetConhecido = false;
    mutable qint64 m_offsetMs = 0;

    JetRecordset m_qryGeneric;
    JetRecordset m_adsAuxiliar;
};
