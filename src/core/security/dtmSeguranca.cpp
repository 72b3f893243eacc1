/*
 * Carries the program from its settings to a logged user: executaInicio reads the settings,
 * applies the guards, opens the database, runs the upgrades and shows the login. A step that
 * cannot go on ends in fim or fimSemMensagem, which set the abort marks and take down the shared
 * mark of a running upgrade. Upgrades run on the principal station, in one phase before the login
 * and one after it; a secondary station only checks that they are done. The login fills the user's
 * code and names, which AbreSessao hands to a TSessao.
 */
#include "core/security/dtmSeguranca.h"

#include "core/db/CheckedNames.h"
#include "core/db/DbError.h"
#include "core/db/DdlRoutines.h"
#include "core/db/JetTransaction.h"
#include "core/db/StoredDate.h"
#include "core/frames/U_OV_Arquivos.h"
#include "core/helpers/AtomicFileWriter.h"
#include "core/schema/UpgradeStep.h"
#include "core/security/AbortFlag.h"
#include "core/security/EsperaDeAcesso.h"
#include "core/security/FileServerClock.h"
#include "core/security/LockFileProbe.h"
#include "core/security/MessageLoginDialog.h"
#include "core/security/MessagePasswordChangeDialog.h"
#include "core/security/PasswordChangeRules.h"
#include "core/security/SignatureCheck.h"
#include "core/security/TPermissoesDoUsuario.h"
#include "core/security/UpgradeRunner.h"
#include "core/services/ClockService.h"
#include "core/services/MessageService.h"
#include "core/services/ProcessService.h"
#include "core/settings/IniFile.h"
#include "core/settings/LocalSettings.h"
#include "core/settings/ProgramFolder.h"
#include "core/settings/SharedSettings.h"
#include "core/startup/QuorvelleVersion.h"
#include "core/users/LastAdministratorGuard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <exception>

const QString TdmSeguranca::kVersao = QuorvelleVersion::Text();
const QString TdmSeguranca::kTituloAplicacao = QuorvelleVersion::ApplicationTitle();

namespace {

const QString kIniLocal = QStringLiteral("Quorvelle.ini");
const QString kIniRemoto = QStringLiteral("QuorvelleRemoto.ini");
const QString kIniLocalAnterior = QStringLiteral("QuorvelleVersaoAnterior.ini");
const QString kIniRemotoAnterior = QStringLiteral("QuorvelleRemotoVersaoAnterior.ini");
const QString kBDAnterior = QStringLiteral("QuorvelleVersaoAnterior.mdb");
const QString kCopiaLdb = QStringLiteral("QuorvelleLDB.ldb");
const QString kAtualizador = QStringLiteral("Upfetcher");
const QString kTituloPrimeiraExecucao = QStringLiteral("QUORVELLE 3.0");
const QString kSecaoDatasSenhas = QStringLiteral("SenhasAlteradas");
constexpr int kSemEntidadePai = -10000;
constexpr int kOutrasEquipes = -9998;

QString s(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

QString withSlash(QString folder)
{
    // An empty folder stays empty: a slash alone would turn a folder that was not set into the
    // root of the disk.
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString exceptionText(const std::exception &e)
{
    // DbError and IniFileError carry their own text; other exceptions show what(), read as UTF-8.
    // An exception type with a message of its own needs a case here, or the user sees only its
    // what().
    if (const auto *db = dynamic_cast<const DbError *>(&e))
        return db->message();
    if (const auto *ini = dynamic_cast<const IniFileError *>(&e))
        return ini->message();
    return QString::fromUtf8(e.what());
}

// The folders of [Liturgia] and [Pastas].
constexpr PathKey kPastas[] = {
    LocalKeys::Pasta, LocalKeys::PastaModelos, LocalKeys::Harmonias, LocalKeys::Partituras,
    LocalKeys::Letras, LocalKeys::GravacoesDigitalizadas, LocalKeys::ArranjosMusicais,
    LocalKeys::Fotos, LocalKeys::Cartas, LocalKeys::ModelosPlanilhas, LocalKeys::Planilhas,
};


// Permissions whose administrators' grant holds from "Outras Equipes", and
// those that hold from the root team.
constexpr int kPermissoesOutrasEquipes[] = {38, 40, 41, 160};
constexpr int kPermissoesDaRaiz[] = {85, 120, 5, 6, 86};

} // namespace

TdmSeguranca::TdmSeguranca(const QString &programFolder, const AppServices &services,
                           QObject *parent)
    : QObject(parent),
      m_programFolder(withSlash(QDir::cleanPath(programFolder))),
      m_services(services),
      m_digest(std::make_unique<PasswordDigest>())
{
    m_pastaDoExecutavel = m_programFolder;
    // These values stand for a station without a local settings file, since leIniLocal returns
    // early in that case and leaves them alone.
    const LocalSettings defaults{QString(), ProgramFolder(m_programFolder)};
    m_caminhoBD = defaults.Default(LocalKeys::Caminho);
    for (const PathKey &pasta : kPastas)
        m_pastas.insert(QString::fromLatin1(pasta.key), defaults.Default(pasta));
}

TdmSeguranca::~TdmSeguranca() = default;

QString TdmSeguranca::CaminhoIniLocal() const
{
    return naPasta(kIniLocal);
}

QString TdmSeguranca::naPasta(const QString &fileName) const
{
    return m_programFolder + fileName;
}

QString TdmSeguranca::naPastaDoBD(const QString &fileName) const
{
    // The folder follows m_caminhoBD, so a path that changes during the start-up also changes
    // where the lock file's copy and the database's backup go.
    return QFileInfo(m_caminhoBD).dir().filePath(fileName);
}

void TdmSeguranca::erroBox(const QString &message)
{
    messages().MessageDlg(message, MessageService::DlgType::Error, MessageService::mbOK);
}

// Returns false every time, so that a step can write "return fim(...)" and stop the chain in
// executaInicio.
bool TdmSeguranca::fim(const QString &message)
{
    messages().ShowMessage(message);
    return fimSemMensagem();
}

bool TdmSeguranca::fimSemMensagem()
{
    // Two marks are set: m_aborted is what the steps of this object test after calls that return
    // nothing, such as ExibeLogin, and AbortFlag can be read without having this object.
    m_aborted = true;
    AbortFlag::Set();
    // A principal station that stops does not keep the others out.
    if (m_marcouAtualizacao) {
        // Cleared before the write so that a second call does not try again. A failed write is
        // passed over in silence: the program is already ending and the user has been told why.
        m_marcouAtualizacao = false;
        try {
            m_iniRemoto->WriteBDSendoAtualizado(false);
        } catch (const std::exception &) {
        }
    }
    return false;
}

// ---------------------------------------------------------------- start-up

void TdmSeguranca::DataModuleCreate()
{
    // A dialog, probe or clock that was set beforehand is kept, and a default is made only for an
    // empty place. The default objects are owned here, while one set from outside is used through
    // a plain pointer and must live as long as it is used.
    if (!m_loginDialog) {
        m_defaultLoginDialog = std::make_unique<MessageLoginDialog>(messages(), kTituloAplicacao);
        m_loginDialog = m_defaultLoginDialog.get();
    }
    if (!m_passwordDialog) {
        m_defaultPasswordDialog = std::make_unique<MessagePasswordChangeDialog>(*this);
        m_passwordDialog = m_defaultPasswordDialog.get();
    }
    if (!m_lockProbe) {
        m_defaultLockProbe = std::make_unique<LockFileProbe>(m_db);
        m_lockProbe = m_defaultLockProbe.get();
    }
    if (!m_serverClock) {
        m_defaultServerClock = std::make_unique<FileServerClock>();
        m_serverClock = m_defaultServerClock.get();
    }
    // Catches what the steps let through, such as a failed write of the upgrade mark in
    // copiasVersaoAnterior, and ends the program with the exception's text.
    try {
        executaInicio();
    } catch (const std::exception &e) {
        fim(QStringLiteral("Erro: ") + exceptionText(e));
    }
}

bool TdmSeguranca::executaInicio()
{
    if (!leIniLocal())
        return false;
    // The copy is made once for each station: copiaIniDaMaqPrincipal writes the flag that
    // leIniLocal reads into m_copiouIni at the next start.
    if (m_config == QStringLiteral("R") && m_tipoEstacao == QStringLiteral("S") && !m_copiouIni
        && !copiaIniDaMaqPrincipal())
        return false;
    // Must come after the local settings are final, because the shared file's path is built from
    // the station type and the principal station's folder. The steps that follow use m_iniRemoto,
    // which this call creates.
    localizaIniRemoto();
    CopiaAtualizador();
    // The order carries meaning: leIniRemoto works out m_todasCorrecoes, which both guards read;
    // the guards come before the database is opened; and the database's own record of its upgrades
    // can be asked only once it is open. The first step that fails stops the rest.
    if (!leIniRemoto() || !guardasDaEstacaoSecundaria() || !guardaDoArquivoDeBloqueio()
        || !abreConexao() || !verificaRegistroDoBanco() || !avisaSomenteLeitura())
        return false;
    // The version is noted once the checks above have passed, and only in a settings file that
    // already exists.
    LocalSettings local{ProgramFolder(m_programFolder)};
    if (local.exists())
        local.WriteUltimaVersao(kVersao);
    // m_todasCorrecoes is not changed by the first phase, even when its steps succeed. The same
    // test therefore holds again after the login and lets the second phase run in this start;
    // setting the flag in between would skip that phase and leave the shared mark standing.
    if (principalComPendencias() && (!copiasVersaoAnterior() || !rodaCorrecoes(true)))
        return false;
    // ExibeLogin returns nothing, so a login that was given up is known only by m_aborted.
    ExibeLogin();
    if (m_aborted)
        return false;
    if (principalComPendencias() && !rodaCorrecoes(false))
        return false;
    // Comes after the second phase, because the steps of that phase can add permissions the new
    // group does not hold yet.
    completaGrupoDaPrimeiraExecucao();
    if (!limpaMarcaDeAtualizacao())
        return false;
    return true;
}

bool TdmSeguranca::leIniLocal()
{
    const LocalSettings local{ProgramFolder(m_programFolder)};
    // A missing file is no error here: the defaults put in place by the constructor stand.
    if (!local.exists())
        return true;
    try {
        m_caminhoBD = local.Caminho();
        m_config = local.Config();
        m_tipoEstacao = local.TipoEstacao();
        m_copiouIni = local.CopiouINIDaMaqRemota();
        m_forma = local.Forma();
        m_pastaMaqPrincipal = local.CaminhoPastaMaqPrincipal();
        for (const PathKey &pasta : kPastas) {
            QString value = local.Read(pasta);
            // Folders of the Liturgia section get a closing slash, so /dados/letras is kept as
            // /dados/letras/. Values of other sections stay as they were read.
            if (qstrcmp(pasta.section, "Liturgia") == 0)
                value = withSlash(value);
            m_pastas.insert(QString::fromLatin1(pasta.key), value);
        }
    } catch (const std::exception &e) {
        return fim(s("Arquivo de configurações não encontrado! Erro: ") + exceptionText(e));
    }
    return true;
}

bool TdmSeguranca::copiaIniDaMaqPrincipal()
{
    const QString remoto = QDir(m_pastaMaqPrincipal).filePath(kIniLocal);
    const QString local = CaminhoIniLocal();
    if (!QFile::exists(remoto))
        return fim(s("O arquivo de configurações locais da máquina principal não foi encontrado!"));
    // Removing the old file first lets a file that is in use be reported with its own message,
    // apart from a copy that fails.
    if (QFile::exists(local) && !QFile::remove(local))
        return fim(s("O arquivo de configurações locais não pôde ser excluído! Verifique se ele "
                     "está em uso, feche-o e tente novamente."));
    if (!CopiaArquivo(remoto, local))
        return fim(s("O arquivo de configurações locais da máquina principal não pôde ser copiado "
                     "para esta máquina. "));
    try {
        // The copied file describes the principal station, so what belongs to this one is written
        // back over it: the principal station's folder, the station type and the Config value, the
        // first and the last still held in memory from the file just replaced. Without this the
        // next start would take this station for the principal one.
        LocalSettings copia{ProgramFolder(m_programFolder)};
        m_caminhoBD = copia.Caminho();
        copia.WriteCopiouINIDaMaqRemota(true);
        copia.WriteCaminhoPastaMaqPrincipal(m_pastaMaqPrincipal);
        copia.WriteTipoEstacao(QStringLiteral("S"));
        copia.WriteConfig(m_config);
        m_copiouIni = true;
    } catch (const std::exception &e) {
        return fim(s("Arquivo de configurações não encontrado! Erro: ") + exceptionText(e));
    }
    return true;
}

void TdmSeguranca::localizaIniRemoto()
{
    const ProgramFolder folder(m_programFolder);
    // The path can come back empty, and the objects below are made all the same. Later steps
    // therefore test m_caminhoIniRemoto or the file's existence before they rely on the shared
    // settings.
    m_caminhoIniRemoto = folder.SharedSettingsPath(m_tipoEstacao, m_pastaMaqPrincipal);
    m_iniRemoto = std::make_unique<SharedSettings>(m_caminhoIniRemoto, folder);
    // The waits after failed logins work on the shared settings, so they are not tied to the
    // station where the passwords were typed.
    m_espera = std::make_unique<EsperaDeAcesso>(m_iniRemoto->ini());
    // Without the shared file the digest object made by the constructor stays in use.
    if (!m_caminhoIniRemoto.isEmpty() && m_iniRemoto->exists())
        m_digest = std::make_unique<PasswordDigest>(salSenhas(), salInstalacao());
}

// Every station must digest passwords with the same salts: they live in the
// shared file. The salt of the digests stored before is a setting with a
// built-in default.
QString TdmSeguranca::salSenhas() const
{
    return m_iniRemoto->Read(SharedKeys::SalSenhas);
}

QString TdmSeguranca::salInstalacao() const
{
    return m_iniRemoto->Read(SharedKeys::SalInstalacao);
}

// The installation's own salt is chosen once, before the first login, by the
// principal station. A secondary station never writes one (two stations
// choosing at once would leave digests no salt gives back); until it finds
// one it stores the former form, which every station accepts. A new salt is
// never chosen over digests made with a lost one: they would all stop
// matching, so the administrator is told to put the shared file back.
void TdmSeguranca::preparaSalInstalacao()
{
    // Asks whether the key exists in the file, not what Read returns, so that a default can not
    // pass for a salt that was really chosen.
    if (!ehPrincipal() || m_caminhoIniRemoto.isEmpty() || !m_iniRemoto->exists()
        || m_iniRemoto->ini().ValueExists(QLatin1String(SharedKeys::SalInstalacao.section),
                                          QLatin1String(SharedKeys::SalInstalacao.key)))
        return;
    // Digests made with the installation's salt begin with kMarca. One of them in the table while
    // the file has no salt means that the salt was lost, not that it was never chosen.
    if (m_db.Scalar(QStringLiteral("SELECT Count(*) FROM Usuarios WHERE Left(Senha, 1) = :m"),
                    {{QStringLiteral("m"), QString(QLatin1Char(PasswordDigest::kMarca))}})
            .toInt()
        > 0) {
        messages().ShowMessage(s("O valor que protege as senhas desta instalação não foi encontrado no arquivo "
                                 "de configurações compartilhado (\"%1\"). As senhas trocadas desde a instalação "
                                 "não serão aceitas até que esse arquivo seja restaurado de uma cópia.")
                                   .arg(m_caminhoIniRemoto));
        return;
    }
    try {
        m_iniRemoto->Write(SharedKeys::SalInstalacao, PasswordDigest::NewInstallationSalt());
    } catch (const IniFileError &) {
        return; // unwritable: new passwords keep the former form for this run
    }
    // The digest object works with the salts it was given when built, so it is built again. This
    // has to happen before the login loop, where the first run stores the master's digest.
    m_digest = std::make_unique<PasswordDigest>(salSenhas(), salInstalacao());
}

// The updater of a secondary station follows the principal station's copy,
// but only a copy whose signature checks out against this station's key.
void TdmSeguranca::CopiaAtualizador()
{
    // The early returns leave this station's updater as it is, and nothing in this method stops
    // the start-up.
    if (m_caminhoIniRemoto.isEmpty() || !QFile::exists(m_caminhoIniRemoto))
        return;
    const QDir pastaRemota = QFileInfo(m_caminhoIniRemoto).absoluteDir();
    // When the shared file lies in the program's own folder there is no other copy to follow.
    // Canonical paths resolve links, so one folder reached by two routes is still recognised.
    if (pastaRemota.canonicalPath() == QDir(m_programFolder).canonicalPath())
        return;
    const QString origem = pastaRemota.filePath(kAtualizador);
    const QString destino = naPasta(kAtualizador);
    const QFileInfo infoOrigem(origem);
    // The times are compared for equality, not for age: an older file on the principal station is
    // also taken, which lets a station follow it back to an earlier updater. A missing local
    // updater has no valid time and so differs from the source.
    if (!infoOrigem.isFile() || infoOrigem.lastModified() == QFileInfo(destino).lastModified())
        return;
    const QString chave = SignatureCheck::ChavePublica(CaminhoIniLocal(), m_programFolder);
    const QString assinatura = SignatureCheck::SignaturePath(origem);
    // The copy is checked, not the shared folder's file, which could change in between.
    AtomicFileWriter::CopyFile(origem, destino, [&](const QString &copia) {
        return SignatureCheck::Verify(copia, assinatura, chave);
    });
}

bool TdmSeguranca::leIniRemoto()
{
    m_flagKeys = m_upgrades ? m_upgrades->FlagKeys() : QStringList();
    // Starts as false so that a return before the flags are read leaves the upgrades counted as
    // pending.
    m_todasCorrecoes = false;
    if (m_caminhoIniRemoto.isEmpty())
        return m_tipoEstacao != QStringLiteral("S")
               || fim(SharedSettings::MensagemSemPastaPrincipal() + s(" O QUORVELLE será fechado."));
    if (!m_iniRemoto->exists())
        return iniRemotoAusente();
    try {
        SharedSettings &shared = *m_iniRemoto;
        if (ehPrincipal())
            shared.WriteUltimaVersao(kVersao);
        m_opcaoBackUp = shared.OpcaoBackUp();
        // One flag that is false or missing makes the whole result false and later flags can not
        // bring it back: true, missing, true gives true, false, false. With no upgrade runner the
        // list is empty and the result stays true.
        m_todasCorrecoes = true;
        for (const QString &key : std::as_const(m_flagKeys)) {
            m_todasCorrecoes =
                shared.ini().ReadBool(QString::fromLatin1(SharedKeys::Correcoes), key, false)
                && m_todasCorrecoes;
        }
        m_numId = shared.NumAutomaticaNumId();
        m_codContrib = shared.NumAutomaticaCodContrib();
        m_numPat = shared.NumAutomaticaNumPat();
    } catch (const std::exception &e) {
        return fim(s("Arquivo de configurações remoto não encontrado! Erro: ") + exceptionText(e));
    }
    return true;
}

// Without the shared file nothing tells which upgrades the database went
// through: the station is told that the file is missing, not what would
// fail for want of it (the backup of that file, the secondary's guard).
bool TdmSeguranca::iniRemotoAusente()
{
    if (!ehPrincipal())
        return fim(SharedSettings::MensagemInacessivel(m_caminhoIniRemoto));
    return fim(s("O arquivo de configurações remoto do QUORVELLE (\"%1\") não foi encontrado! Sem ele não é "
                 "possível saber quais atualizações o banco de dados já recebeu. O QUORVELLE será fechado! "
                 "Consulte a Orvix para a solução deste problema.")
                   .arg(m_caminhoIniRemoto));
}

bool TdmSeguranca::guardasDaEstacaoSecundaria()
{
    if (m_tipoEstacao != QStringLiteral("S"))
        return true;
    // A secondary station does not run upgrades itself, so pending ones end its start here.
    if (!m_todasCorrecoes)
        return fim(s("O banco de dados do QUORVELLE não foi atualizado pela máquina principal! É "
                     "importante que o QUORVELLE seja executado na máquina principal antes de ser "
                     "utilizado por esta estação para que a atualização do banco de dados seja "
                     "realizada."));
    // Flags that are all true are not enough: the principal station takes the mark down in
    // limpaMarcaDeAtualizacao, after the last step has run, so a station that starts in between
    // must still wait.
    if (m_iniRemoto->BDSendoAtualizado())
        return fim(s("O arquivo de banco de dados está sendo atualizado pela máquina principal. O "
                     "QUORVELLE será fechado. Tente novamente dentro de alguns minutos."));
    return true;
}

bool TdmSeguranca::guardaDoArquivoDeBloqueio()
{
    // Only a principal station that is about to upgrade needs the others out. The probe stands
    // last in the condition, so an ordinary start does not look at the lock file at all.
    if (m_todasCorrecoes || !ehPrincipal() || !m_lockProbe->HeldElsewhere(m_caminhoBD))
        return true;
    // The text editor is given this copy, which lies beside the database under its own name, and
    // not the lock file in use.
    const QString copia = naPastaDoBD(kCopiaLdb);
    if (m_lockProbe->CopyHolders(m_caminhoBD, copia)) {
        messages().ShowMessage(s(
            "As atualizações necessárias não poderão ser realizadas no banco de dados até que "
            "todos os usuários fechem o QUORVELLE! Avise a todos os usuários para fecharem o "
            "QUORVELLE e tente novamente mais tarde. Após o QUORVELLE ser fechado, você verá em "
            "seguida os usuários que estão utilizando-o no Notepad. Caso queira ver com mais "
            "clareza todas as máquinas/usuários, clique no menu \"Formatar/Quebra automática de "
            "linha\""));
        m_services.processes->OpenInTextEditor(copia);
    }
    return fimSemMensagem();
}

bool TdmSeguranca::abreConexao()
{
    // A missing file gets one more chance: the check may lead to another path, which is then read
    // again from the local settings. An answer of false ends the program, and no further message
    // is added here.
    if (m_verificacaoDoBanco && !QFileInfo(m_caminhoBD).isFile()) {
        if (!m_verificacaoDoBanco())
            return fimSemMensagem();
        m_caminhoBD = LocalSettings{ProgramFolder(m_programFolder)}.Caminho();
    }
    // The database of this system has no password of its own: access is
    // the login's and the file system's.
    try {
        m_db.Open(m_caminhoBD);
    } catch (const DbError &e) {
        return fim(s("Não foi possível abrir o banco de dados do QUORVELLE: ") + e.message());
    }
    // Needs the open connection. contextoDasCorrecoes and executaSemTransacao use m_ddl without
    // testing it, so neither may run before this point.
    m_ddl = std::make_unique<DdlRoutines>(m_db, messages());
    return true;
}

// A database put back from an older copy keeps its own record of the steps
// it went through: the flags alone would let it run unconverted.
bool TdmSeguranca::verificaRegistroDoBanco()
{
    // The database is asked only when the flags say that everything is done; with pending flags
    // the upgrade runs anyway.
    if (!m_todasCorrecoes || !m_upgrades
        || !m_upgrades->PendingInDatabase(m_db, m_iniRemoto->ini()))
        return true;
    // Turning the result back to false sends the principal station through the upgrade in this
    // same start. Both guards had passed while it was true, so they are asked again: a secondary
    // station now stops, and the principal one makes sure that nobody else holds the database.
    m_todasCorrecoes = false;
    return guardasDaEstacaoSecundaria() && guardaDoArquivoDeBloqueio();
}

// A database the station may not write opens for reading only: the user is
// told before the login, and upgrades, which must write, cannot run on it.
bool TdmSeguranca::avisaSomenteLeitura()
{
    if (!m_db.IsReadOnly())
        return true;
    const QString permissao = s(" Peça ao administrador do computador que permita a gravação no arquivo e na "
                                "sua pasta e abra o QUORVELLE novamente.");
    // Only a pending upgrade makes a read-only database a reason to stop. In the other cases the
    // user is warned and goes on, able to consult but not to save.
    if (principalComPendencias())
        return fim(s("O banco de dados \"%1\" está somente para leitura e precisa ser atualizado para esta "
                     "versão do QUORVELLE.").arg(m_caminhoBD) + permissao);
    messages().ShowMessage(s("O banco de dados \"%1\" está somente para leitura: o arquivo ou a sua pasta não "
                             "permite gravação. O QUORVELLE será aberto apenas para consulta e nenhuma alteração "
                             "poderá ser salva.").arg(m_caminhoBD) + permissao);
    return true;
}

bool TdmSeguranca::principalComPendencias() const
{
    return ehPrincipal() && !m_todasCorrecoes;
}

// The copies from before an upgrade are taken once: a restart of an upgrade
// that has not come to its end keeps them, since the files now hold what the
// interrupted upgrade left.
bool TdmSeguranca::copiasVersaoAnterior()
{
    const QString consulte = s(" O QUORVELLE será fechado! Consulte a Orvix para a solução deste "
                               "problema.");
    const bool emAndamento = m_upgrades && m_upgrades->UpgradeUnfinished(m_db);
    // The shared settings are copied before the mark is written to them, so the copy does not
    // carry a raised mark that would keep the secondary stations out if it were put back.
    if (!emAndamento && !copiaConfiguracoes(naPasta(kIniRemoto), naPasta(kIniRemotoAnterior)))
        return fim(s("O backup do arquivo de inicialização remoto do QUORVELLE não pôde ser "
                     "copiado.") + consulte);
    // Raised before the remaining copies and the steps, so that a secondary station starting
    // meanwhile is turned away. It is raised for a resumed upgrade too.
    m_iniRemoto->WriteBDSendoAtualizado(true);
    // From here on fimSemMensagem takes the mark down if a copy or a step ends the program. Set
    // only after the write, since a write that throws leaves nothing to take down.
    m_marcouAtualizacao = true;
    if (emAndamento)
        return true;
    if (!copiaConfiguracoes(CaminhoIniLocal(), naPasta(kIniLocalAnterior)))
        return fim(s("O backup do arquivo de inicialização local do QUORVELLE não pôde ser "
                     "copiado.") + consulte);
    if (!copiaBancoDeDados(naPastaDoBD(kBDAnterior)))
        return fim(s("O backup do banco de dados do QUORVELLE não pôde ser realizado! Sem este "
                     "backup não é seguro fazer as atualizações para a versão 2.0.") + consulte);
    return true;
}

// A settings file that does not read as one (empty, binary, without a single
// section) never takes the place of the good copy taken before.
bool TdmSeguranca::copiaConfiguracoes(const QString &origem, const QString &destino)
{
    QFile arquivo(origem);
    if (!arquivo.open(QIODevice::ReadOnly))
        return false;
    const QByteArray texto = arquivo.readAll();
    // Looks for a section header at the start of some line, with blanks allowed before it:
    // "[Pastas]" matches, while an empty file or a line such as "Pasta=x" does not.
    static const QRegularExpression secao(QStringLiteral("^\\s*\\[[^\\]\\r\\n]+\\]"),
                                          QRegularExpression::MultilineOption);
    const bool legivel = !texto.contains('\0') && secao.match(QString::fromUtf8(texto)).hasMatch();
    // True here means that a usable copy exists, although nothing was copied. With no earlier copy
    // to protect, even a file that does not read as settings is copied as it is.
    if (!legivel && QFile::exists(destino))
        return true;
    return CopiaArquivo(origem, destino);
}

// The database is open: it is copied through the layer's online backup,
// never as a file another station may be writing.
bool TdmSeguranca::copiaBancoDeDados(const QString &destino)
{
    try {
        // A failure is returned as false and not thrown, so that copiasVersaoAnterior can end the
        // start with its own message before any upgrade step has run.
        m_db.BackupTo(destino);
        return true;
    } catch (const DbError &) {
        return false;
    }
}

UpgradeContext &TdmSeguranca::contextoDasCorrecoes()
{
    // Built at first use, because it needs m_ddl and the shared settings, and then kept for both
    // phases of the upgrade.
    if (!m_contexto) {
        m_contexto.reset(new UpgradeContext{m_db, *m_ddl, m_iniRemoto->ini(), messages(),
                                            m_programFolder});
        m_contexto->progress = [this](const QString &flag, int index, int total) {
            // Noted even when nobody listens to the progress; rodaCorrecoes reads it to know
            // whether there is a line to clear.
            m_mostrouProgresso = true;
            if (m_avisoDeProgresso)
                m_avisoDeProgresso(TextoDeProgresso(flag, index, total));
        };
    }
    return *m_contexto;
}

QString TdmSeguranca::TextoDeProgresso(const QString &flag, int index, int total)
{
    // For the flag "Passo", index 2 and total 5 the text is "Atualizando o banco de dados (Passo:
    // 2 de 5)...".
    return QStringLiteral("Atualizando o banco de dados (%1: %2 de %3)...").arg(flag).arg(index).arg(total);
}

bool TdmSeguranca::rodaCorrecoes(bool beforeLogin)
{
    if (!m_upgrades)
        return true;
    // The steps after the login know who runs them (the author of the notes
    // step 307 moves) and copy their report to the clipboard (step 3012).
    UpgradeContext &contexto = contextoDasCorrecoes();
    // Filled in again at each phase because the context is reused: before the login
    // m_userNameLogado has not been set yet, and after it the name is known.
    contexto.userName = m_userNameLogado;
    contexto.clipboard = m_services.clipboard;
    const bool ok = beforeLogin ? m_upgrades->RunBeforeLogin(contexto) : m_upgrades->RunAfterLogin(contexto);
    // The last step's line would otherwise stay on the splash through the login.
    if (m_mostrouProgresso && m_avisoDeProgresso)
        m_avisoDeProgresso(QString());
    m_mostrouProgresso = false;
    // A failed step has already shown its own message, so the program ends without a second one.
    return ok || fimSemMensagem();
}

bool TdmSeguranca::limpaMarcaDeAtualizacao()
{
    // With all flags true from the start this run raised no mark, so there is none to take down.
    if (m_todasCorrecoes || m_caminhoIniRemoto.isEmpty() || !m_iniRemoto->exists())
        return true;
    try {
        m_iniRemoto->WriteBDSendoAtualizado(false);
        // Cleared only after the write has succeeded. If the write throws, fim below still finds
        // the flag set and tries once more to take the mark down.
        m_marcouAtualizacao = false;
    } catch (const std::exception &e) {
        return fim(s("Arquivo de configurações remoto não encontrado! Erro: ") + exceptionText(e));
    }
    return true;
}

// ------------------------------------------------------------------ login

int TdmSeguranca::contaUsuarios()
{
    return m_db.Scalar(QStringLiteral("SELECT Count(*) FROM Usuarios")).toInt();
}

bool TdmSeguranca::usuarioExiste(const QString &userName)
{
    return m_db.Scalar(QStringLiteral("SELECT Count(*) FROM Usuarios WHERE UserName = :u"),
                       {{QStringLiteral("u"), userName}})
               .toInt()
           > 0;
}

void TdmSeguranca::ExibeLogin()
{
    const LocalSettings local{ProgramFolder(m_programFolder)};
    // The limits must be read before the loop: on a first run perguntaSenhaMestre checks the
    // master's new password against them inside it.
    m_minLen = local.MinLen();
    m_maxLen = local.MaxLen();
    m_trocaObrigatoria = local.TrocaObrigatoria();
    preparaSalInstalacao();
    m_loginEmAndamento = true;
    loginLoop();
    m_loginEmAndamento = false;
    if (m_aborted)
        return;
    // A new user's first password is his user name, which everyone knows:
    // it serves only to choose his own.
    if (m_senhaInicial)
        exigeTrocaDeSenha(s("Este é o seu primeiro acesso: sua senha inicial é o seu nome de usuário. Por "
                            "motivos de segurança você precisa escolher uma nova senha."));
    else if (senhaExpirou())
        exigeTrocaDeSenha(s("O prazo máximo de expiração de sua senha atual se esgotou. Por motivos de "
                            "segurança você precisa alterar a sua senha."));
}

// Offers the password change up to three times; without a change the
// program ends.
void TdmSeguranca::exigeTrocaDeSenha(const QString &motivo)
{
    messages().ShowMessage(motivo);
    for (int vez = 0; vez < 3; ++vez) {
        if (AlteraSenha())
            return;
    }
    fimSemMensagem();
}

void TdmSeguranca::loginLoop()
{
    // Counts the passwords tried for users that exist; an unknown name asks again without
    // counting. After the first wrong password the count is 1 and the error is shown, at 2 the
    // warning is added, and at 3 encerraTentativas ends the login without a fourth window.
    int tentativas = 0;
    m_bloqueado = false;
    bool logado = false;
    QString usuario;
    while (!logado) {
        // ValidaLogin sets this for a blocked or waiting user after telling him so. Leaving here
        // keeps the message about a wrong password from following.
        if (m_bloqueado)
            break;
        if (tentativas > 0)
            erroBox(s("Senha inválida!"));
        if (tentativas == 2)
            erroBox(s("Cuidado, após a terceira tentativa de acesso com \r\nsenha inválida, seu "
                      "acesso será bloqueado."));
        if (tentativas == 3) {
            encerraTentativas(usuario);
            return;
        }
        // Taken anew in each round, and before CriaUsuarioMestre, which stamps the rows of the
        // first run with it.
        m_horaLogin = DataHoraSistema();
        // Only the principal station may fill an empty database. The call costs little in later
        // rounds, since it returns as soon as the table has a user.
        if (ehPrincipal()) {
            CriaUsuarioMestre();
            if (m_aborted)
                return;
        }
        // Nobody enters without a password: the window is shown even when
        // the database has a single user.
        QString senha;
        const LoginDialog::Result resultado = m_loginDialog->Execute(usuario, senha);
        // Closing the window without confirming ends the program; no reason is shown because the
        // user chose it.
        if (resultado != LoginDialog::Result::Ok) {
            fimSemMensagem();
            return;
        }
        if (!usuarioExiste(usuario)) {
            messages().ShowMessage(s("Usuário \"") + usuario + s("\" não encontrado!"));
            continue;
        }
        ++tentativas;
        logado = ValidaLogin(usuario, senha);
    }
    if (m_bloqueado)
        fimSemMensagem();
}

// Three wrong passwords block the user typed last, but not the last one who
// can administer security: blocking him would lock the office out of its own
// administration for good, so his login waits instead.
void TdmSeguranca::encerraTentativas(const QString &usuario)
{
    if (m_espera && ehUltimoAdministrador(usuario)) {
        const QDateTime ate = m_espera->RegistraRodada(usuario, DataHoraSistema());
        erroBox(s("Você atingiu o número máximo de tentativas de acesso com senha inválida. Como \"%1\" é o "
                  "último usuário que administra a segurança, seu acesso não será bloqueado, mas só poderá ser "
                  "tentado novamente a partir de %2.")
                    .arg(usuario, horaDaEspera(ate)));
    } else {
        erroBox(s("Você atingiu o número máximo de tentativas de acesso com \r\nsenha "
                  "inválida. Seu acesso está bloqueado. Entre em contato \r\ncom o suporte "
                  "técnico para desbloqueá-lo."));
        // This is the value that ValidaLogin tests, so the block holds on every station that uses
        // this database.
        m_db.Execute(QStringLiteral("UPDATE Usuarios SET Bloqueado = 'S' WHERE UserName = :u"),
                     {{QStringLiteral("u"), usuario}});
    }
    fimSemMensagem();
}

bool TdmSeguranca::ehUltimoAdministrador(const QString &userName)
{
    const QVariant codigo = m_db.Scalar(QStringLiteral("SELECT CodParticipante FROM Usuarios WHERE UserName = :u"),
                                        {{QStringLiteral("u"), userName}});
    // Asks what blocking this user would lead to, which covers both what he may do and who else
    // could do it. A name without a row answers false.
    return !codigo.isNull()
           && LastAdministratorGuard(m_db).DeixariaSemAdministrador({.usuarioBloqueado = codigo.toInt()});
}

QString TdmSeguranca::horaDaEspera(const QDateTime &ate)
{
    return ate.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
}

// Checks the block, then the wait, then the password. The fields of the logged user are written
// only after the password has matched, so a failed attempt leaves them as they were.
bool TdmSeguranca::ValidaLogin(const QString &userName, const QString &password)
{
    const JetRecordset usuario = m_db.Query(
        QStringLiteral("SELECT CodParticipante, Senha, Bloqueado FROM Usuarios WHERE UserName = :u"),
        {{QStringLiteral("u"), userName}});
    if (usuario.IsEmpty()) {
        messages().ShowMessage(s("Usuário não encontrado!"));
        return false;
    }
    if (usuario.value(0, QStringLiteral("Bloqueado")).toString() == QStringLiteral("S")) {
        messages().ShowMessage(s("Seu acesso está bloqueado!. Entre em contato com o administrador "
                                 "da segurança e solicite a ele o desbloqueio."));
        // Tells loginLoop to stop asking; a plain false would be taken for a wrong password and
        // offer another try.
        m_bloqueado = true;
        return false;
    }
    // While the wait runs no password is even compared.
    const QDateTime ate = m_espera ? m_espera->Ate(userName, DataHoraSistema()) : QDateTime();
    if (ate.isValid()) {
        messages().ShowMessage(s("Após três tentativas de acesso com senha inválida, o acesso do usuário \"%1\" só "
                                 "poderá ser tentado novamente a partir de %2.")
                                   .arg(userName, horaDaEspera(ate)));
        m_bloqueado = true;
        return false;
    }
    if (!m_digest->Matches(usuario.value(0, QStringLiteral("Senha")).toString(), userName, password))
        return false;
    // A correct password closes the user's wait record, so that earlier failed rounds no longer
    // count against him.
    if (m_espera)
        m_espera->Encerra(userName);
    // Both texts go through Normalize first, so a password that differs from the user name only in
    // what Normalize evens out still counts as the initial one and must be changed.
    m_senhaInicial = PasswordDigest::Normalize(password) == PasswordDigest::Normalize(userName);
    // The user's code holds even when the person's row is missing.
    m_codigoUsuarioLogado = usuario.value(0, QStringLiteral("CodParticipante")).toInt();
    m_userNameLogado = userName;
    m_nomeUsuarioLogado =
        m_db.Scalar(QStringLiteral("SELECT Nome FROM Participantes WHERE Codigo = :c"),
                    {{QStringLiteral("c"), m_codigoUsuarioLogado}})
            .toString();
    return true;
}

bool TdmSeguranca::senhaExpirou()
{
    // A limit of zero or less turns the expiry off.
    if (m_trocaObrigatoria <= 0)
        return false;
    // The creation date reads back as a date-time, not as the text it is
    // stored as; both dates are compared by their own fields.
    QDateTime desde = StoredDate::wallClock(DataTrocaSenha(m_userNameLogado));
    // No date of change is found when the shared settings have none for this user or can not be
    // used; the user's creation date then stands in for it.
    if (!desde.isValid()) {
        desde = StoredDate::wallClock(m_db.Scalar(QStringLiteral("SELECT DataCriacao FROM Usuarios WHERE UserName = :u"),
                                                  {{QStringLiteral("u"), m_userNameLogado}}));
    }
    // A password is still good on the last day of the limit: with a limit of 90, 90 days pass and
    // 91 do not. When neither date is known the password counts as expired.
    return !desde.isValid() || desde.daysTo(StoredDate::wallClock(DataHoraSistema())) > m_trocaObrigatoria;
}

QDateTime TdmSeguranca::DataTrocaSenha(const QString &userName) const
{
    if (!m_iniRemoto || m_caminhoIniRemoto.isEmpty())
        return QDateTime();
    return m_iniRemoto->ini().ReadDateTime(kSecaoDatasSenhas, userName, QDateTime());
}

void TdmSeguranca::RegistraTrocaSenha(const QString &userName)
{
    // Counted before the return below, because AlteraSenha learns from this number that a password
    // was changed, even when the date can not be stored.
    ++m_trocasDeSenha;
    if (!m_iniRemoto || m_caminhoIniRemoto.isEmpty() || !m_iniRemoto->exists())
        return;
    try {
        m_iniRemoto->ini().WriteDateTime(kSecaoDatasSenhas, userName, DataHoraSistema());
    } catch (const IniFileError &) {
        // Without the date the expiry counts from the user's creation.
    }
}

bool TdmSeguranca::AlteraSenha()
{
    // The dialog's answer alone does not prove a change. The counter does: 0 before and 1 after
    // means that RegistraTrocaSenha ran, while an equal number means that no password was stored.
    const int antes = m_trocasDeSenha;
    if (!m_passwordDialog->Execute(m_userNameLogado))
        return false;
    if (m_trocasDeSenha != antes)
        return true;
    messages().ShowMessage(s("O usuário não foi localizado e a senha não pôde ser trocada."));
    return false;
}

QString TdmSeguranca::perguntaNome(const QString &prompt, const QString &proposal,
                                   const QString &refusal)
{
    for (;;) {
        // Each round starts again from the proposal, so that the comparison below can tell whether
        // the user typed something.
        QString resposta = proposal;
        messages().InputQuery(kTituloPrimeiraExecucao, prompt, resposta);
        // A proposal left as it was counts as no answer, whichever button closed the window. The
        // question then comes back until the user types a name or agrees to stop. After a stop the
        // text returned is empty and m_aborted is set: callers must test m_aborted, not the text.
        if (resposta != proposal)
            return resposta;
        if (messages().MessageDlg(refusal, MessageService::DlgType::Confirmation,
                                  MessageService::mbYes | MessageService::mbNo)
            == MessageService::mrYes) {
            fimSemMensagem();
            return QString();
        }
    }
}

// No installation ships a password: the master chooses one, typed twice.
QString TdmSeguranca::perguntaSenhaMestre()
{
    for (;;) {
        // Declared inside the loop so that both entries start empty after a refusal.
        QString senha;
        QString confirmacao;
        // Cancelling the first question skips the second, and cancelling either one leads to the
        // offer to stop.
        const bool respondeu =
            messages().InputQuery(kTituloPrimeiraExecucao,
                                  s("Escolha a senha do usuário mestre (\"master\"):"), senha, true)
            && messages().InputQuery(kTituloPrimeiraExecucao, s("Confirme a senha do usuário mestre:"),
                                     confirmacao, true);
        if (!respondeu) {
            if (messages().MessageDlg(s("Você não escolheu uma senha para o usuário mestre! Deseja "
                                        "interromper e continuar em um outro momento?"),
                                      MessageService::DlgType::Confirmation,
                                      MessageService::mbYes | MessageService::mbNo)
                == MessageService::mrYes) {
                fimSemMensagem();
                return QString();
            }
            continue;
        }
        // The entries are judged by the shared password rules, with the limits that ExibeLogin
        // read. An entry that is not accepted starts the loop again.
        if (PasswordChangeRules::CheckEntries(messages(), senha, confirmacao, m_minLen, m_maxLen)
                .accepted)
            return senha;
    }
}

void TdmSeguranca::CriaUsuarioMestre()
{
    if (contaUsuarios() > 0)
        return;
    // All of the first run or nothing of it.
    try {
        // Leaving this block without Commit, by a return or by an exception, undoes the rows
        // written so far. The name that CriaEquipeIgreja writes to the shared settings lies
        // outside the transaction; the next first run asks for it again and writes over it.
        JetTransaction transaction(m_db);
        const int raiz = CriaEquipeIgreja();
        if (m_aborted)
            return;
        // Must be set before CriaGrupoAdministradores, which writes this code as the starting team
        // of the group's permissions.
        m_codigoEquipeRaiz = raiz;
        const QString nome = perguntaNome(
            s("Entre com o nome completo do usuário mestre (gestor da segurança):"),
            QStringLiteral("Seu nome"),
            s("Você não entrou com um nome de usuário válido! Deseja interromper e continuar em "
              "um outro momento?"));
        if (m_aborted)
            return;
        // The questions are asked before the person and the user are inserted, and each is
        // followed by a test of m_aborted, so giving up leaves no half-made master behind.
        const QString senha = perguntaSenhaMestre();
        if (m_aborted)
            return;
        const qint64 codigo = insereParticipanteMestre(nome);
        // The digest takes the user name as well as the password, so the name given to it must be
        // the one stored in the row; with another spelling the login could fail.
        m_db.Execute(QStringLiteral(
                         "INSERT INTO Usuarios (CodParticipante, UserName, Autentica, DataCriacao, "
                         "Senha, Bloqueado, UserNameCriador) VALUES (:c, 'master', 'N', :t, :s, "
                         "'N', 'sistema')"),
                     {{QStringLiteral("c"), codigo},
                      {QStringLiteral("t"), m_horaLogin},
                      {QStringLiteral("s"), m_digest->Digest(QStringLiteral("master"), senha)}});
        messages().ShowMessage(s(
            "Todas as informações necessárias para a operação do QUORVELLE encontram-se no Help, "
            "que poderá ser acesado através da tecla <F1> ou do menu \"Help\". Caso queira "
            "conhecer apenas a operação do KTV Digital, clique no menu \"Help\", procure o item "
            "\"Conteúdo da Ajuda\" e localize, ao final da página, como utilizar cada "
            "funcionalidade do KTV Digital."));
        CriaGrupoAdministradores();
        transaction.Commit();
        // Comes after Commit because the date goes to the shared settings, where a rollback would
        // not reach it.
        RegistraTrocaSenha(QStringLiteral("master"));
    } catch (const std::exception &e) {
        fim(QStringLiteral("Erro:") + exceptionText(e));
    }
}

qint64 TdmSeguranca::insereParticipanteMestre(const QString &nome)
{
    const QString colunas = QStringLiteral(
        "Nome, NomeEmail, Sexo, TipoPessoa, Tel, TamCaixaPostal, Congrega, CodVinculo, Ativo");
    const QString valores = s(":n, :e, 'M', 'F', 'não informado', 10000000, 'L', 'M', 'S'");
    // The short name is the first word of the full one, and leading blanks are skipped: "  Nome
    // Completo" gives "Nome".
    const QVariantMap params{{QStringLiteral("n"), nome},
                             {QStringLiteral("e"), nome.section(QLatin1Char(' '), 0, 0,
                                                                QString::SectionSkipEmpty)}};
    // Since its upgrade the people table takes its codes from the program.
    try {
        // The first attempt lets the table number the row. It has a transaction of its own inside
        // the one opened by CriaUsuarioMestre, so that its failure can be put aside and the second
        // form tried.
        JetTransaction transaction(m_db);
        m_db.Execute(QStringLiteral("INSERT INTO Participantes (%1) VALUES (%2)").arg(colunas, valores),
                     params);
        // Read right after the insert, before another insert can change what the connection
        // reports as its last code.
        const qint64 codigo = m_db.LastInsertCode();
        transaction.Commit();
        return codigo;
    } catch (const DbError &) {
    }
    // Reached when the first form was refused: the code is then supplied here, one above the
    // highest. A highest code of 41 gives 42, and an empty table gives 1 because its null maximum
    // reads as 0.
    const qint64 codigo = RetornaMaxCodTabela(QStringLiteral("Participantes")) + 1;
    QVariantMap comCodigo = params;
    comCodigo.insert(QStringLiteral("c"), codigo);
    m_db.Execute(QStringLiteral("INSERT INTO Participantes (Codigo, %1) VALUES (:c, %2)")
                     .arg(colunas, valores),
                 comCodigo);
    return codigo;
}

int TdmSeguranca::CriaEquipeIgreja()
{
    const QString nome = perguntaNome(
        s("Entre com o nome de sua igreja/seminário ou entidade usuária do QUORVELLE:"),
        QStringLiteral("Nome"),
        s("Você não entrou com um nome de igreja/seminário ou entidade válido! Deseja "
          "interromper e continuar em um outro momento?"));
    // A return of 0 goes with m_aborted set, and the caller tests that flag before it uses the
    // code.
    if (m_aborted)
        return 0;
    if (!QFile::exists(CaminhoIniLocal())) {
        fim(s("Arquivo de configurações não encontrado!"));
        return 0;
    }
    const QString personalizacao = QStringLiteral("Personalizacao");
    bool gravou = false;
    try {
        if (!m_caminhoIniRemoto.isEmpty() && m_iniRemoto->exists()) {
            m_iniRemoto->WriteNomeIgreja(nome);
            // The name is read back and compared, so a write that did not take effect is caught as
            // well as one that throws. Blanks around the typed name do not count as a difference.
            gravou = m_iniRemoto->ini().ReadString(personalizacao, QStringLiteral("NomeIgreja"), QString())
                     == nome.trimmed();
        }
    } catch (const std::exception &) {
        gravou = false;
    }
    if (!gravou) {
        fim(s("Falha ao carregar arquivo remoto de configurações para inclusão do nome da igreja!"));
        return 0;
    }
    m_db.Execute(QStringLiteral("INSERT INTO Equipes (Nome, TipoEquipe, CodEquipePai, Externa) "
                                "VALUES (:n, 'O', 0, 'N')"),
                 {{QStringLiteral("n"), nome}});
    const int raiz = int(m_db.LastInsertCode());
    // Teams stored with -9999 as their parent are hung under the new root. The new row itself was
    // inserted with 0 and is therefore not caught by this update.
    m_db.Execute(QStringLiteral("UPDATE Equipes SET CodEquipePai = :r WHERE CodEquipePai = -9999"),
                 {{QStringLiteral("r"), raiz}});
    // The rows of CentroDeCusto and PlanoDeContas keep -9999 as their CodPai; the update above
    // touches only Equipes.
    m_db.Execute(QStringLiteral("INSERT INTO CentroDeCusto (CodUsu, CodEntidade, DataCadastro, "
                                "Status, CodPai, Tipo) VALUES ('0', :r, :t, 'A', -9999, 'E')"),
                 {{QStringLiteral("r"), raiz}, {QStringLiteral("t"), m_horaLogin}});
    const char *const contas[][2] = {{"1", "ATIVO"}, {"2", "PASSIVO"}, {"3", "RECEITAS"}, {"4", "DESPESAS"}};
    for (const auto &conta : contas) {
        m_db.Execute(QStringLiteral("INSERT INTO PlanoDeContas (CodUsu, Nome, CodPai, CodReduzido) "
                                    "VALUES (:c, :n, -9999, Null)"),
                     {{QStringLiteral("c"), QString::fromLatin1(conta[0])},
                      {QStringLiteral("n"), QString::fromLatin1(conta[1])}});
    }
    return raiz;
}

bool TdmSeguranca::executaSemTransacao(const QString &statement, const QVariantMap &params)
{
    return m_ddl->ExecutaConsultaSemTransacao(statement, params);
}

void TdmSeguranca::CriaGrupoAdministradores()
{
    const QString administradores = QStringLiteral("Administradores");
    // When a group of this name exists nothing is changed, and m_grupoDaPrimeiraExecucao keeps its
    // value.
    if (m_db.Scalar(QStringLiteral("SELECT Count(*) FROM Grupos WHERE Nome = :n"),
                    {{QStringLiteral("n"), administradores}})
            .toInt()
        > 0)
        return;
    m_db.Execute(QStringLiteral("INSERT INTO Grupos (Nome, Descricao, DataCriacao, UserName) "
                                "VALUES (:n, :d, :t, 'sistema')"),
                 {{QStringLiteral("n"), administradores},
                  {QStringLiteral("d"), QStringLiteral("Possuem todos os direitos de acesso no QUORVELLE 3.0")},
                  {QStringLiteral("t"), m_horaLogin}});
    const qint64 grupo = m_db.LastInsertCode();
    // When CriaUsuarioMestre calls this, the master is the only user, so the maximum is simply his
    // code.
    const QVariant usuario = m_db.Scalar(QStringLiteral("SELECT Max(CodParticipante) FROM Usuarios"));
    m_db.Execute(QStringLiteral("INSERT INTO GruposXUsuarios (CodGrupo, CodUsuario, DataCriacao) "
                                "VALUES (:g, :u, :t)"),
                 {{QStringLiteral("g"), grupo}, {QStringLiteral("u"), usuario},
                  {QStringLiteral("t"), m_horaLogin}});
    // Kept for completaGrupoDaPrimeiraExecucao, which grants again after the second phase of the
    // upgrades.
    m_grupoDaPrimeiraExecucao = grupo;
    concedeTodasAsPermissoes(grupo);
    // These updates change rows that must already exist, so they come after
    // concedeTodasAsPermissoes. They replace the starting point it chose with the one the two
    // lists ask for.
    const QString ajusta = QStringLiteral(
        "UPDATE GruposXPermissoes SET APartirDe = :a WHERE CodGrupo = :g AND CodPermissao = :p");
    for (int permissao : kPermissoesOutrasEquipes) {
        executaSemTransacao(ajusta, {{QStringLiteral("a"), kOutrasEquipes},
                                     {QStringLiteral("g"), grupo},
                                     {QStringLiteral("p"), permissao}});
    }
    for (int permissao : kPermissoesDaRaiz) {
        executaSemTransacao(ajusta, {{QStringLiteral("a"), m_codigoEquipeRaiz},
                                     {QStringLiteral("g"), grupo},
                                     {QStringLiteral("p"), permissao}});
    }
}

// An active grant of every enabled permission: the missing ones are added and
// the placeholders an upgrade step wrote ("N") are turned on.
void TdmSeguranca::concedeTodasAsPermissoes(qint64 grupo)
{
    const QVariantMap params{{QStringLiteral("g"), grupo},
                             {QStringLiteral("t"), m_horaLogin},
                             {QStringLiteral("r"), m_codigoEquipeRaiz}};
    // A permission whose APartirDe is 'E' starts from the root team and any other gets Null: with
    // root 7, the first stores 7 in the group's row.
    const QString aPartirDe = QStringLiteral("IIf(p.APartirDe = 'E', :r, Null)");
    // Only placeholders are touched. A row that already says 'S' keeps its APartirDe, so the
    // starting points set by CriaGrupoAdministradores survive the second call after the login.
    // Rows with an extinction date are left alone as well.
    m_db.Execute(QStringLiteral("UPDATE GruposXPermissoes SET Permite = 'S', APartirDe = "
                                "(SELECT %1 FROM Permissoes p WHERE p.Codigo = GruposXPermissoes.CodPermissao) "
                                "WHERE CodGrupo = :g AND Permite = 'N' AND DataExtincaoPerm IS NULL AND CodPermissao IN "
                                "(SELECT Codigo FROM Permissoes WHERE Habilitada = 'S')")
                     .arg(aPartirDe),
                 params);
    // NOT EXISTS looks for a row of this permission and group whatever its contents, so a second
    // call adds no duplicates and does not grant again what an existing row refuses.
    m_db.Execute(QStringLiteral("INSERT INTO GruposXPermissoes (CodPermissao, CodGrupo, Permite, APartirDe, "
                                "DataCriacaoPerm, UserNameCriacao) SELECT p.Codigo, :g, 'S', %1, :t, 'sistema' "
                                "FROM Permissoes p WHERE p.Habilitada = 'S' AND NOT EXISTS (SELECT * FROM "
                                "GruposXPermissoes x WHERE x.CodPermissao = p.Codigo AND x.CodGrupo = :g)")
                     .arg(aPartirDe),
                 params);
}

// The steps after the first login add permissions with placeholders for the
// groups that exist; the group of this first run keeps holding all of them.
void TdmSeguranca::completaGrupoDaPrimeiraExecucao()
{
    // Zero means that this run created no group, as in an ordinary start.
    if (m_grupoDaPrimeiraExecucao == 0)
        return;
    // The update and the insert stand or fall together, so an error does not leave the group with
    // part of the new permissions.
    JetTransaction transaction(m_db);
    concedeTodasAsPermissoes(m_grupoDaPrimeiraExecucao);
    transaction.Commit();
}

// --------------------------------------------------------- data services

const JetRecordset &TdmSeguranca::OpenQryGeneric(const QString &sql, const QVariantMap &params)
{
    // Emptied first, so that a query that throws leaves no rows of the previous one behind. The
    // reference returned is to this one shared set: the next call replaces the rows under whoever
    // still holds it.
    m_qryGeneric = JetRecordset();
    m_qryGeneric = m_db.Query(sql, params);
    return m_qryGeneric;
}

const JetRecordset &TdmSeguranca::OpenADSAuxiliar(const QString &sql, const QVariantMap &params)
{
    // A second set apart from the generic one, so that opening one does not disturb rows still
    // being read from the other.
    m_adsAuxiliar = JetRecordset();
    m_adsAuxiliar = m_db.Query(sql, params);
    return m_adsAuxiliar;
}

int TdmSeguranca::ExecCmdGeneric(const QString &sql, const QVariantMap &params)
{
    return m_db.Execute(sql, params);
}

int TdmSeguranca::RetornaMaxCodTabela(const QString &table)
{
    // A table without rows gives a null maximum, which is returned as 0. The table name can not be
    // a parameter, so it goes through CheckedNames.
    return m_db.Scalar(QStringLiteral("SELECT Max(Codigo) AS MaxCod FROM %1").arg(CheckedNames::BracketedTable(m_db, table)))
        .toInt();
}

// Stations agree on the time of the computer that holds the database: an
// offset from its clock is read once, from a file written beside the
// database, and the local clock is never set.
QDateTime TdmSeguranca::DataHoraSistema() const
{
    if (!m_offsetConhecido && m_serverClock && m_db.IsOpen()) {
        // Set before the attempt, so that a server that gives no valid time is not asked again at
        // each call; the program then goes on without a measured offset. While the database is
        // closed nothing is noted, and a later call can still measure.
        m_offsetConhecido = true;
        const QString pasta = QFileInfo(m_caminhoBD).absolutePath();
        if (m_serverClock->IsNetworkFolder(pasta)) {
            const QDateTime servidor = m_serverClock->ServerNow(pasta);
            // If this computer says 10:00:00 and the server 10:02:30, the offset is 150000 ms and
            // is added to each later reading of the local clock.
            if (servidor.isValid())
                m_offsetMs = m_services.clock->Now().msecsTo(servidor);
        }
    }
    return m_services.clock->Now().addMSecs(m_offsetMs);
}

QString TdmSeguranca::DigestSenha(const QString &userName, const QString &senha) const
{
    return m_digest->Digest(userName, senha);
}

std::unique_ptr<TSessao> TdmSeguranca::AbreSessao()
{
    // Call this after the login: the three values are the ones ValidaLogin stored.
    TSessao::UsuarioLogado usuario{m_codigoUsuarioLogado, m_userNameLogado, m_nomeUsuarioLogado};
    auto permissoes = std::make_unique<TPermissoesDoUsuario>(m_db, messages(), m_codigoUsuarioLogado);
    // The permissions are loaded before the session is handed over, so the first question already
    // finds the user's set.
    permissoes->Recarrega();
    // Both functions capture this object, and the session also refers to its connection, so
    // TdmSeguranca must outlive every session it opens.
    TSessao::Servicos servicos{[this] { return DataHoraSistema(); },
                               [this](const QString &userName, const QString &senha) { return DigestSenha(userName, senha); }};
    return std::make_unique<TSessao>(m_db, messages(), std::move(usuario), std::move(permissoes),
                                     std::move(servicos));
}

int TdmSeguranca::CodigoEntidadePai(const QString &table, const QString &parentColumn, int code)
{
    const JetRecordset rs = m_db.Query(
        QStringLiteral("SELECT %1 FROM %2 WHERE Codigo = :c")
            .arg(CheckedNames::BracketedColumn(m_db, table, parentColumn), CheckedNames::BracketedTable(m_db, table)),
        {{QStringLiteral("c"), code}});
    // A code without a row gives -10000, which sets it apart from a row whose parent is 0 or null,
    // both returned as 0.
    return rs.IsEmpty() ? kSemEntidadePai : rs.value(0, 0).toInt();
}

bool TdmSeguranca::ExecAndWait(const QString &arquivo, const QString &parametros)
{
    // The single text is split into arguments as on a command line: a part in double quotes stays
    // together with its spaces, and an empty text gives no arguments.
    return U_OV_Arquivos::ExecAndWait(*m_services.processes, arquivo, QProcess::splitCommand(parametros));
}

bool TdmSeguranca::CopiaArquivo(const QString &origem, const QString &destino)
{
    return AtomicFileWriter::CopyFile(origem, destino);
}
