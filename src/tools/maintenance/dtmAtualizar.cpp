#include "tools/maintenance/dtmAtualizar.h"

#include "core/helpers/AtomicFileWriter.h"
#include "core/security/SignatureCheck.h"
#include "core/services/MessageService.h"
#include "core/services/ProcessService.h"
#include "core/settings/LocalSettings.h"
#include "core/settings/SharedSettings.h"
#include "tools/maintenance/VersaoDoSistema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <zip.h>

namespace {


// The folder keys that the setup program may overwrite, written back after it.
const QList<QPair<QString, QString>> &chavesDasPastas()
{
    static const QList<QPair<QString, QString>> chaves = {
        {"BD", "Caminho"},          {"Liturgia", "Pasta"},  {"Liturgia", "PastaModelos"},
        {"Pastas", "Harmonias"},    {"Pastas", "Partituras"}, {"Pastas", "Letras"},
        {"Pastas", "GravacoesDigitalizadas"}, {"Pastas", "ArranjosMusicais"}, {"Pastas", "Fotos"}};
    return chaves;
}

QString q(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString semIniRemoto()
{
    return QStringLiteral("O arquivo \"QuorvelleRemoto.ini\" não pôde ser encontrado impedindo o processo de "
                          "atualização e a verificação da versão instalada. Favor avisar ao administrador de rede ou "
                          "entrar em contato com a Orvix.");
}

QString naoExecutou()
{
    return QStringLiteral("O programa de instalação do QUORVELLE não pôde ser executado!O QUORVELLE tentará ser aberto. "
                          "Caso haja algum problema, entre em contato com a Orvix.");
}

QString assinaturaRecusada(const QString &arquivo)
{
    return QStringLiteral("A assinatura de %1 não confere com a chave pública das atualizações configurada neste "
                          "computador (Atualizacoes, ChavePublica). Por segurança, nada deste arquivo foi executado e "
                          "a atualização não foi feita. Entre em contato com a Orvix.")
        .arg(q(arquivo));
}

QDateTime dataDe(const QString &arquivo)
{
    return QFileInfo(arquivo).lastModified();
}

} // namespace

TdmAtualizar::TdmAtualizar(Contexto contexto) : m_ctx(std::move(contexto)) {}

TdmAtualizar::~TdmAtualizar() = default;

void TdmAtualizar::S(const QString &texto)
{
    if (m_ctx.status)
        m_ctx.status(texto);
}

void TdmAtualizar::iniciaPrincipal()
{
    m_ctx.processes->Start(naPasta(Principal()), {}, m_ctx.programFolder);
}

void TdmAtualizar::perguntaSeInicia(const QString &texto)
{
    if (m_ctx.messages->MessageDlg(texto, MessageService::DlgType::Confirmation,
                                   MessageService::mbYes | MessageService::mbNo)
        == MessageService::mrYes)
        iniciaPrincipal();
}

QString TdmAtualizar::TextoDoProgresso(qint64 recebidos, qint64 total)
{
    const QLocale ptBR(QLocale::Portuguese, QLocale::Brazil);
    if (total < 1024)
        return QStringLiteral("%1 bytes de %2 bytes").arg(recebidos).arg(total);
    const bool mega = total > 1048575;
    const double divisor = mega ? 1048576.0 : 1024.0;
    const QString unidade = mega ? QStringLiteral("MB") : QStringLiteral("KB");
    return QStringLiteral("%1 %2 de %3 %2")
        .arg(ptBR.toString(recebidos / divisor, 'f', 2), unidade, ptBR.toString(total / divisor, 'f', 2));
}

void TdmAtualizar::lePreferencias()
{
    const ProgramFolder folder(m_ctx.programFolder);
    const LocalSettings settings(folder, SettingsReader::Upfetcher);
    const IniFile &local = settings.ini();
    m_config = settings.Config();
    m_tipoEstacao = m_config == QLatin1String("R") ? settings.TipoEstacao() : QStringLiteral("P");
    m_caminhoPastaMaqPrincipal = settings.CaminhoPastaMaqPrincipal();
    m_forma = settings.Forma();
    m_iniRemoto = folder.UpdaterSharedSettingsPath(m_caminhoPastaMaqPrincipal);
    // The download server and how it is reached are the updater's own keys.
    m_servidor = settings.Read(LocalKeys::Servidor).trimmed();
    while (m_servidor.endsWith(QLatin1Char('/')))
        m_servidor.chop(1);
    m_sitesDeConexao = settings.Read(LocalKeys::SitesConexao).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString &site : m_sitesDeConexao)
        site = site.trimmed();
    m_chavePublica = SignatureCheck::ChavePublica(folder.LocalSettingsPath(), m_ctx.programFolder);
    DownloadHttps::Opcoes opcoes;
    const QString ca = settings.Read(LocalKeys::CertificadosCA).trimmed();
    opcoes.certificadosCA = ca.isEmpty() || QDir::isAbsolutePath(ca) ? ca : folder.filePath(ca);
    opcoes.segundosSemDados = qMax(1, settings.Read(LocalKeys::TempoLimite));
    m_download = std::make_unique<DownloadHttps>(opcoes);
    m_pastas.clear();
    for (const auto &[secao, chave] : chavesDasPastas()) {
        if (local.ValueExists(secao, chave))
            m_pastas.insert(secao + QLatin1Char('/') + chave, local.ReadString(secao, chave, QString()));
    }
}

void TdmAtualizar::FormCreate()
{
    lePreferencias();
    if (m_forma == QLatin1String("M")) {
        iniciaPrincipal();
        return;
    }
    if (m_config == QLatin1String("R") && m_tipoEstacao == QLatin1String("S")) {
        AtualizaPelaMaquinaPrincipal();
        return;
    }
    caminhoDaWeb();
    QFile::remove(naPasta(TextoDaVersao()));
}

bool TdmAtualizar::estacaoPrincipal() const
{
    return m_config == QLatin1String("M") || (m_config == QLatin1String("R") && m_tipoEstacao == QLatin1String("P"));
}

// -------------------------------------------------------- station path

void TdmAtualizar::AtualizaPelaMaquinaPrincipal()
{
    const QDateTime principal = dataDe(naPasta(Principal()));
    const QDateTime financeiro = dataDe(naPasta(Financeiro()));
    const QString instalador = QDir(m_caminhoPastaMaqPrincipal).filePath(Instalador());
    const ProgramFolder folder(m_ctx.programFolder);
    const QString local = LocalSettings(folder, SettingsReader::Upfetcher).UltimaVersao();
    const SharedSettings remoto(m_iniRemoto, folder, SettingsReader::Upfetcher);
    if (!remoto.exists()) {
        m_ctx.messages->ShowMessage(semIniRemoto());
        return;
    }
    const QString versaoPrincipal = remoto.Read(SharedKeys::UltimaVersao);
    if (!VersaoDoSistema::MaisNova(versaoPrincipal, local)) {
        iniciaPrincipal();
        return;
    }
    if (!QFileInfo(instalador).isFile()) {
        m_ctx.messages->ShowMessage(QStringLiteral(
            "O arquivo \"SetupQUORVELLE3\" não existe na pasta que contém o banco de dados do QUORVELLE ou o "
            "computador que contém o banco de dados não está ligado. Como a máquina principal possui uma versão do "
            "QUORVELLE mais atual que a sua, você não poderá utilizar o QUORVELLE até que sua máquina seja "
            "atualizada. Favor avisar ao administrador de rede ou entrar em contato com a Orvix."));
        return;
    }
    // The program that runs is a copy in this computer's own temporary
    // folder, checked after it was copied: the shared folder's file could be
    // changed between the check and the run.
    const QString copia = QDir(pastaTemporaria()).filePath(Instalador());
    if (!copiaVerificada(instalador, copia)) {
        m_ctx.messages->ShowMessage(assinaturaRecusada(instalador));
        return;
    }
    m_ctx.messages->ShowMessage(QStringLiteral("Como a sua versão atual do QUORVELLE é a ") + local
                                + QStringLiteral(" e a versão da máquina principal é a ") + versaoPrincipal
                                + QStringLiteral(", o QUORVELLE será atualizado neste momento."));
    if (m_ctx.processes->RunAndWait(copia, {}, QFileInfo(instalador).absolutePath()) < 0) {
        m_ctx.messages->ShowMessage(naoExecutou());
        iniciaPrincipal();
        return;
    }
    gravaVersaoInstalada(versaoPrincipal, true);
    if (dataDe(naPasta(Principal())) > principal || dataDe(naPasta(Financeiro())) > financeiro) {
        m_ctx.messages->ShowMessage(QStringLiteral("O QUORVELLE foi atualizado com sucesso!"));
        return;
    }
    perguntaSeInicia(QStringLiteral("O programa de instalação do QUORVELLE foi executado, mas a versão do programa "
                                    "atual continua sendo a mesma que o anterior. Deseja abrir o QUORVELLE neste "
                                    "momento?"));
}

QString TdmAtualizar::pastaTemporaria() const
{
    return m_ctx.pastaTemporaria.isEmpty() ? QDir::tempPath() : m_ctx.pastaTemporaria;
}

bool TdmAtualizar::copiaVerificada(const QString &instalador, const QString &copia)
{
    QFile::remove(copia);
    return AtomicFileWriter::CopyFile(instalador, copia)
           && SignatureCheck::Verify(copia, SignatureCheck::SignaturePath(instalador), m_chavePublica)
           && QFile::setPermissions(copia, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The version in the local file, and the folder keys as they were read at
// start (the setup program may have written its own file).
void TdmAtualizar::gravaVersaoInstalada(const QString &versao, bool comPastaPrincipal)
{
    LocalSettings local(ProgramFolder(m_ctx.programFolder), SettingsReader::Upfetcher);
    try {
        local.WriteUltimaVersao(versao);
        if (comPastaPrincipal)
            local.WriteCaminhoPastaMaqPrincipal(m_caminhoPastaMaqPrincipal);
        for (auto it = m_pastas.cbegin(); it != m_pastas.cend(); ++it)
            local.ini().WriteString(it.key().section(QLatin1Char('/'), 0, 0), it.key().section(QLatin1Char('/'), 1),
                                    it.value());
    } catch (const IniFileError &error) {
        m_ctx.messages->ShowMessage(QStringLiteral("A nova versão foi instalada, mas as configurações locais não "
                                                   "puderam ser gravadas: ")
                                    + error.message());
    }
}

// ------------------------------------------------------------ web path

QString TdmAtualizar::enderecoDe(const QString &arquivo) const
{
    return m_servidor + QStringLiteral("/downloads/") + arquivo;
}

bool TdmAtualizar::conectado()
{
    const QStringList sites = m_sitesDeConexao.isEmpty() ? QStringList{m_servidor} : m_sitesDeConexao;
    return m_download->Alcanca(sites);
}

void TdmAtualizar::caminhoDaWeb()
{
    if (!DownloadHttps::EnderecoSeguro(enderecoDe(TextoDaVersao()))) {
        perguntaSeInicia(QStringLiteral("O endereço do servidor de atualizações (%1) não é um endereço seguro "
                                        "(https://) ou não foi configurado (Atualizacoes, Servidor). Não é possível "
                                        "verificar se existe uma atualização. Deseja iniciar o QUORVELLE neste "
                                        "momento?")
                             .arg(q(m_servidor)));
        return;
    }
    if (!conectado()) {
        perguntaSeInicia(QStringLiteral(
            "Sua conexão não está ativa. Não é possível avaliar se o QUORVELLE possui alguma atualização disponível. "
            "Caso deseje verificar se existe alguma atualização disponível, conecte seu computador à Internet e tente "
            "novamente. Deseja iniciar o QUORVELLE neste momento?"));
        return;
    }
    S(QStringLiteral("Verificando nova versão no site da Orvix..."));
    if (m_ctx.animacao)
        m_ctx.animacao(true);
    const DownloadHttps::Retorno r = m_download->Texto(enderecoDe(TextoDaVersao()));
    if (m_ctx.animacao)
        m_ctx.animacao(false);
    if (r.resultado == DownloadHttps::Resultado::Cancelado)
        return;
    if (r.resultado == DownloadHttps::Resultado::NaoEncontrado) {
        m_ctx.messages->ShowMessage(
            QStringLiteral("O arquivo ") + q(enderecoDe(TextoDaVersao()))
            + QStringLiteral(" não foi encontrado no site da Orvix. O aplicativo de atualização automática será "
                             "fechado e você poderá utilizar sua versão atual do QUORVELLE. Pedimos que reporte este "
                             "fato a Orvix."));
        iniciaPrincipal();
        return;
    }
    if (!r.ok()) {
        falhaAoBaixar(r, enderecoDe(TextoDaVersao()), false);
        return;
    }
    VerificaVersaoNoSite(QString::fromUtf8(r.corpo).left(255).trimmed());
}

// An error of the server or of the connection: told, and the current version offered.
bool TdmAtualizar::falhaAoBaixar(const DownloadHttps::Retorno &r, const QString &url, bool comoNaoEncontrado)
{
    const QString motivo = comoNaoEncontrado && r.resultado == DownloadHttps::Resultado::NaoEncontrado
                               ? QStringLiteral("O arquivo ") + q(url) + QStringLiteral(" não foi encontrado no site da Orvix.")
                               : QStringLiteral("Não foi possível obter o arquivo %1: %2.").arg(q(url), r.erro);
    perguntaSeInicia(motivo + QStringLiteral(" Deseja iniciar a versão atual do QUORVELLE neste momento?"));
    return false;
}

void TdmAtualizar::VerificaVersaoNoSite(const QString &remota)
{
    // On the web path a missing version is not taken for the oldest one.
    const QString local =
        LocalSettings(ProgramFolder(m_ctx.programFolder), SettingsReader::Upfetcher).Read(LocalKeys::UltimaVersao, QString());
    if (local.isEmpty()) {
        m_ctx.messages->ShowMessage(QStringLiteral(
            "Não foi possível determinar a versão deste programa. A atualização não pode prosseguir. Contate a Orvix."));
        return;
    }
    if (remota.isEmpty()) {
        m_ctx.messages->ShowMessage(QStringLiteral("Não foi possível determinar a versão deste programa no site da "
                                                   "Orvix.A atualização não pode prosseguir. Contate a Orvix."));
        return;
    }
    if (!VersaoDoSistema::MaisNova(remota, local)) {
        iniciaPrincipal();
        return;
    }
    m_versaoRemota = remota;
    const QString pergunta =
        QStringLiteral("Existe uma nova versão do sistema no site da Orvix. Você está utilizando a versão ") + local
        + QStringLiteral(" e existe a versão ") + remota
        + QStringLiteral(" disponível para download. É importante sempre trabalhar com a versão mais atual do sistema, "
                         "pois várias correções são realizadas e melhorias e novos recursos são disponibilizados. É "
                         "importante frisar que seu banco de dados será mantido sem nenhuma perda. Deseja fazer a "
                         "atualização agora?");
    if (m_ctx.messages->MessageBox(pergunta, QStringLiteral("Confirmação"), MessageService::DlgType::Confirmation,
                                   MessageService::mbYes | MessageService::mbNo)
        != MessageService::mrYes) {
        perguntaSeInicia(QStringLiteral("Deseja iniciar o QUORVELLE neste momento?"));
        return;
    }
    m_ctx.messages->ShowMessage(QStringLiteral(
        "                                                A atualização acontecerá em 3 passos:\n\n"
        "1) O sistema iniciará o download da versão atual;\n\n"
        "2) O sistema iniciará a instalação da nova versão. Você deverá concordar, aceitar o termo de licenciamento e "
        "manter a mesma pasta de instalação atual. Caso não tenha escolhido nenhuma pasta além da sugerida pelo "
        "sistema na primeira instalação (\"C:\\Arquivos de programas\\QUORVELLE 3.0\"), deverá apenas mantê-la e "
        "clicar em Next (próximo) até o sistema iniciar a instalação. \n\n"
        "3) Após a instalação aparecerão 3 opções e você deverá escolher a 3ª (\"...acaba de ser atualizado\".)\n\n"
        "Após iniciar o QUORVELLE, verifique no menu \"Help/Histórico de atualizações\" as correções, mudanças e "
        "melhorias realizadas."));
    const QString pacote = QDir(pastaTemporaria()).filePath(Pacote());
    if (!baixaPacote(pacote))
        return;
    InstalaAtualizacao(pacote);
}

bool TdmAtualizar::baixaPacote(const QString &pacote)
{
    if (m_ctx.mostraJanela)
        m_ctx.mostraJanela(true);
    m_cancelou = false;
    const DownloadHttps::Retorno r = m_download->Arquivo(enderecoDe(Pacote()), pacote, [this](qint64 recebidos, qint64 total) {
        if (m_ctx.progresso)
            m_ctx.progresso(recebidos, total);
        S(TextoDoProgresso(recebidos, total));
    });
    DownloadHttps::Retorno assinatura = r;
    if (r.ok())
        assinatura = m_download->Arquivo(enderecoDe(Pacote()) + QStringLiteral(".minisig"),
                                         SignatureCheck::SignaturePath(pacote));
    if (m_ctx.mostraJanela)
        m_ctx.mostraJanela(false);
    if (m_cancelou || r.resultado == DownloadHttps::Resultado::Cancelado) {
        perguntaSeInicia(QStringLiteral("O download não foi completado. Deseja iniciar a versão atual do QUORVELLE "
                                        "neste momento?"));
        return false;
    }
    if (!r.ok())
        return falhaAoBaixar(r, enderecoDe(Pacote()), true);
    if (!assinatura.ok())
        return falhaAoBaixar(assinatura, enderecoDe(Pacote()) + QStringLiteral(".minisig"), true);
    return true;
}

void TdmAtualizar::btnAbortarClick()
{
    if (m_ctx.animacao)
        m_ctx.animacao(false);
    if (m_ctx.messages->MessageBox(QStringLiteral("Tem certeza que deseja cancelar o download da atualização do sistema?"),
                                   QStringLiteral("Confirmação"), MessageService::DlgType::Confirmation,
                                   MessageService::mbYes | MessageService::mbNo)
        != MessageService::mrYes) {
        if (m_ctx.animacao)
            m_ctx.animacao(true);
        return;
    }
    S(QStringLiteral("Abortando..."));
    m_cancelou = true;
    m_download->Cancela();
}

// ---------------------------------------------------------- installation

void TdmAtualizar::InstalaAtualizacao(const QString &pacote)
{
    S(QStringLiteral("Download da atualização concluído"));
    m_ctx.messages->MessageBox(
        QStringLiteral("O download da atualização foi concluído. O sistema agora irá instalar a nova versão."),
        QStringLiteral("Informação"), MessageService::DlgType::Information, MessageService::mbOK);
    if (!SignatureCheck::Verify(pacote, SignatureCheck::SignaturePath(pacote), m_chavePublica)) {
        m_ctx.messages->ShowMessage(assinaturaRecusada(pacote));
        return;
    }
    if (!extraiInstalador(pacote)) {
        m_ctx.messages->ShowMessage(QStringLiteral("Erro na extração do arquivo \"SetupQUORVELLE3\"!"));
        return;
    }
    if (m_ctx.processes->RunAndWait(naPasta(Instalador()), {}, m_ctx.programFolder) < 0) {
        m_ctx.messages->ShowMessage(naoExecutou());
        iniciaPrincipal();
        return;
    }
    if (estacaoPrincipal()) {
        SharedSettings remoto(m_iniRemoto, ProgramFolder(m_ctx.programFolder), SettingsReader::Upfetcher);
        if (!remoto.exists()) {
            m_ctx.messages->ShowMessage(semIniRemoto());
            return;
        }
        try {
            remoto.WriteUltimaVersao(m_versaoRemota);
        } catch (const IniFileError &error) {
            m_ctx.messages->ShowMessage(error.message());
        }
    }
    gravaVersaoInstalada(m_versaoRemota, false);
}

// Only the entry of that very name, written whole into the program folder;
// no other entry of the archive is looked at.
bool TdmAtualizar::extraiInstalador(const QString &pacote)
{
    int erro = 0;
    zip_t *zip = zip_open(QFile::encodeName(pacote).constData(), ZIP_RDONLY, &erro);
    if (!zip)
        return false;
    const zip_int64_t index = zip_name_locate(zip, Instalador().toUtf8().constData(), 0);
    zip_file_t *entrada = index < 0 ? nullptr : zip_fopen_index(zip, zip_uint64_t(index), 0);
    AtomicFileWriter destino(naPasta(Instalador()));
    bool ok = entrada != nullptr;
    QByteArray bloco(1 << 20, Qt::Uninitialized);
    while (ok) {
        const zip_int64_t lidos = zip_fread(entrada, bloco.data(), zip_uint64_t(bloco.size()));
        if (lidos <= 0) {
            ok = lidos == 0;
            break;
        }
        ok = destino.Write(bloco.left(qsizetype(lidos)));
    }
    if (entrada)
        zip_fclose(entrada);
    zip_discard(zip);
    return ok && destino.Commit()
           && QFile::setPermissions(naPasta(Instalador()), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                              | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                                              | QFile::ExeOther);
}
