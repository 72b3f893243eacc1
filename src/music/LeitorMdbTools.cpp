#include "music/LeitorMdbTools.h"

#include <QFileInfo>
#include <QProcess>

namespace {
const QString kFormatoData = QStringLiteral("%Y-%m-%d %H:%M:%S");
constexpr int kEsperaMs = 10 * 60 * 1000;
} // namespace

LeitorMdbTools::LeitorMdbTools(const QString &arquivoMdb, const QString &programa)
    : m_arquivo(arquivoMdb), m_programa(programa)
{
}

TabelaKTV LeitorMdbTools::Tabela(const QString &nome)
{
    if (!QFileInfo(m_arquivo).isFile())
        throw ErroFonteKTV(QStringLiteral("Arquivo \"%1\" inexistente!").arg(m_arquivo));
    QProcess processo;
    processo.start(m_programa, {QStringLiteral("-D"), kFormatoData, QStringLiteral("-T"), kFormatoData,
                                QStringLiteral("-b"), QStringLiteral("strip"), m_arquivo, nome});
    if (!processo.waitForStarted())
        throw ErroFonteKTV(QStringLiteral("Não foi possível ler o banco de dados do KTV Digital: o programa "
                                          "\"mdb-export\" (pacote mdbtools) não está instalado."));
    processo.closeWriteChannel();
    if (!processo.waitForFinished(kEsperaMs) || processo.exitStatus() != QProcess::NormalExit || processo.exitCode() != 0)
        throw ErroFonteKTV(QStringLiteral("Não foi possível ler a tabela \"%1\" do banco de dados \"%2\" do KTV "
                                          "Digital. O arquivo pode estar danificado.").arg(nome, m_arquivo));
    TabelaKTV tabela;
    QString erro;
    if (!tabela.Le(processo.readAllStandardOutput(), erro))
        throw ErroFonteKTV(QStringLiteral("A tabela \"%1\" do banco de dados do KTV Digital não pôde ser lida: %2.")
                               .arg(nome, erro));
    return tabela;
}
