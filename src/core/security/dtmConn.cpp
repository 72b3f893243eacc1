/*
 * Makes sure that the database file named by the local settings is there before the program goes
 * on. VerificaBanco reads the path and, while caminhoValido refuses it, asks the user, runs
 * Locsetter through ConfiguraSistema and reads the settings again. Its ways out with false have
 * set m_terminate first, so the caller need only stop. DataModuleCreate then moves an already open
 * connection to the path if it changed.
 */
#include "core/security/dtmConn.h"

#include "core/db/DbError.h"
#include "core/security/dtmSeguranca.h"
#include "core/services/MessageService.h"
#include "core/settings/LocalSettings.h"
#include "core/settings/ProgramFolder.h"

#include <QFile>
#include <QFileInfo>

namespace {

QString s(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

TdmConn::TdmConn(TdmSeguranca &seguranca, QObject *parent)
    : QObject(parent), m_seguranca(seguranca)
{
}

QString TdmConn::iniLocal() const
{
    return ProgramFolder(m_pastaDoExecutavel).LocalSettingsPath();
}

void TdmConn::DataModuleCreate()
{
    // The connection stays open: this layer has no data set that would
    // reopen it. It follows the path below when Locsetter changed it.
    if (VerificaBanco())
        reabreConexao();
}

bool TdmConn::VerificaBanco()
{
    // The folder must be set before the settings are loaded, because iniLocal builds the file's
    // path from it.
    m_pastaDoExecutavel = m_seguranca.PastaDoExecutavel();
    CarregaInfoBasicasIni();
    // The path is still empty when the first load found no settings file; CarregaInfoBasicasIni
    // has then already told the user.
    if (m_caminhoBD.isEmpty()) {
        terminate();
        return false;
    }
    MessageService &messages = m_seguranca.messages();
    // This branch is for a database that is already in place while the settings say that they were
    // not yet configured. The editor runs once here; a path that does not pass afterwards is left
    // to the loop below.
    if (!m_jaConfigurou && QFileInfo(m_caminhoBD).isFile()
        && m_caminhoBD.toUpper().contains(QStringLiteral("QUORVELLE.MDB"))) {
        messages.ShowMessage(s(
            "O programa de configuração do Quorvelle ainda não foi executado na sua máquina! O "
            "preenchimento dos dados neste aplicativo poderá ser realizado agora ao mais tarde "
            "utilizando-se o menu Ferramentas/Configuração. Caso pretenda usar o KTV Digital, é "
            "importante que informe neste aplicativo a versão do Acrobat Reader que será usada para "
            "visualizar as partituras. Neste caso, você poderá utilizar a versão 6.0 (padrão e única "
            "que roda no Windows 98/Me) ou 7.0 (2000/NT/XP/2003)."));
        if (!ConfiguraSistema())
            return false;
        CarregaInfoBasicasIni();
    }
    // The loop ends with a path that passes, a refusal by the user or a failure of the editor. The
    // settings are read again in each round because Locsetter writes to the file, not to this
    // object.
    while (!caminhoValido()) {
        const QString pergunta =
            m_jaConfigurou
                ? s("O arquivo de banco de dados não foi encontrado na pasta definida na "
                    "configuração do Quorvelle (\"") + m_caminhoBD
                      + s("\", impedindo o seu funcionamento! O programa de configuração do Quorvelle "
                          "poderá ser aberto agora novamente para escolha do seu caminho. Caso deseje, "
                          "clique na aba \"Banco de Dados\" e altere seu caminho clicando no botão "
                          "\"...\" ao lado da caixa de texto com o nome \"Caminho do Banco de "
                          "Dados\".Deseja configurar o caminho do banco de dados do Quorvelle agora?")
                : s("O programa de configuração do Quorvelle ainda não foi executado na sua máquina! "
                    "O preenchimento dos dados neste aplicativo é fundamental para o seu correto "
                    "funcionamento. Algumas informações deverão ser preenchidas obrigatoriamente, "
                    "enquanto outras poderão ser incluídas no momento desejado através da função "
                    "\"Configurações\" contida no menu Ferramentas ou no botão correspondente na "
                    "barra de ferramentas. Caso você não configure agora o programa não irá "
                    "funcionar porque o caminho do arquivo de banco de dados não foi encontrado na "
                    "pasta padrão \"") + m_caminhoBD
                      + s("\", contida no arquivo de inicialização do sistema! Deseja configurar o "
                          "Quorvelle agora?");
        if (messages.MessageDlg(pergunta, MessageService::DlgType::Confirmation,
                                MessageService::mbYes | MessageService::mbNo)
            != MessageService::mrYes) {
            terminate();
            return false;
        }
        if (!ConfiguraSistema())
            return false;
        CarregaInfoBasicasIni();
    }
    return true;
}

// The check is on the file's full path: a database whose folder or name
// lacks the product's word is refused, whatever it holds.
bool TdmConn::caminhoValido() const
{
    // The word may stand anywhere in the path, in capitals or not: /dados/Quorvelle/base.mdb
    // passes if the file exists, /dados/base.mdb does not.
    return QFileInfo(m_caminhoBD).isFile()
           && m_caminhoBD.toUpper().contains(QStringLiteral("QUORVELLE"));
}

void TdmConn::reabreConexao()
{
    JetConnection &db = m_seguranca.adcSeguranca();
    // A closed connection is left closed. QFileInfo compares locations and not text, so two
    // spellings of the same path do not cause a reopening.
    if (!db.IsOpen() || QFileInfo(db.path()) == QFileInfo(m_caminhoBD))
        return;
    try {
        db.Open(m_caminhoBD);
    } catch (const DbError &e) {
        m_seguranca.messages().ShowMessage(s("Não foi possível abrir o banco de dados do QUORVELLE: ")
                                           + e.message());
        terminate();
    }
}

bool TdmConn::ConfiguraSistema()
{
    MessageService &messages = m_seguranca.messages();
    // The file name is joined straight to the folder, which must therefore end with a slash.
    const QString locsetter = m_pastaDoExecutavel + LocsetterFileName();
    if (!QFileInfo(locsetter).isFile()) {
        messages.ShowMessage(s("Falha ao executar aplicativo de configurações! O programa \"") + locsetter
                             + s("\" não foi encontrado."));
        terminate();
        return false;
    }
    if (!m_seguranca.ExecAndWait(locsetter, QString())) {
        messages.ShowMessage(s("Falha ao executar aplicativo de configurações!"));
        terminate();
        return false;
    }
    // Tested after the editor has closed: CarregaInfoBasicasIni would only show a message for a
    // missing file and keep the old path, and the loop in VerificaBanco would go on with it.
    if (!QFile::exists(iniLocal())) {
        messages.ShowMessage(s("Arquivo de configurações não encontrado! Erro: o arquivo \"") + iniLocal()
                             + s("\" não existe."));
        terminate();
        return false;
    }
    return true;
}

void TdmConn::CarregaInfoBasicasIni()
{
    // Without the file the path and the flag keep their earlier values.
    if (!QFile::exists(iniLocal())) {
        m_seguranca.messages().ShowMessage(s("Arquivo de configurações inexistente!"));
        return;
    }
    const LocalSettings local{ProgramFolder(m_pastaDoExecutavel)};
    m_caminhoBD = local.Caminho();
    m_jaConfigurou = local.JaConfigurou();
}
