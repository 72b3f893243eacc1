/*
 * Gives the import tests their data: the path and copies of the fixture's archives, zips made from
 * memory, and a table source that can be made to fail. Fonte reads through LeitorMdbTools unless a
 * test names a table to break or replace.
 */
#include "EdicaoKTVDeTeste.h"

#include "mainwindow/backup/ArquivoZip.h"

#include <QDir>
#include <QFile>

const QStringList &EdicaoKTVDeTeste::Tabelas()
{
    static const QStringList tabelas = {
        "Musicas",         "Hinarios",       "Temas",          "MusicasXTemas", "TemaXPalavraChave", "ArquivosMusicais",
        "MusicasXArquivos", "ArquivosXUsuarios", "LeiturasBiblicas", "LeiturasXTemas", "Autores",        "ComparaKTVXCC",
        "ComparaCongXFAC", "Participantes",  "ValoresChave",   "Agenda"};
    return tabelas;
}

QString EdicaoKTVDeTeste::Pasta()
{
    return qEnvironmentVariable("QUORVELLE_SOURCE_DIR") + QStringLiteral("/tests/music/ktv/fixture/");
}

TabelaKTV EdicaoKTVDeTeste::Fonte::Tabela(const QString &nome)
{
    // Failure is tested first, so a table both in falhaEm and in substitutas throws. The default
    // empty falhaEm matches no real table name.
    if (nome == m_falhaEm)
        throw ErroFonteKTV(QStringLiteral("Não foi possível ler a tabela \"%1\" do banco de dados do KTV Digital.").arg(nome));
    const auto substituta = m_substitutas.constFind(nome);
    return substituta != m_substitutas.cend() ? *substituta : m_leitor.Tabela(nome);
}

void EdicaoKTVDeTeste::EscreveZip(const QString &caminho, const QMap<QString, QByteArray> &entradas)
{
    ArquivoZip zip;
    zip.Abre(caminho);
    for (auto it = entradas.cbegin(); it != entradas.cend(); ++it)
        zip.AdicionaDados(it.value(), it.key(), false);
    zip.Fecha();
}

QString EdicaoKTVDeTeste::EscreveArquivos(const QString &pasta)
{
    const QDir fixture(Pasta() + QStringLiteral("KTVDigital"));
    const QString edicao = QDir(pasta).filePath(QStringLiteral("KTVDigital")) + QLatin1Char('/');
    QDir().mkpath(edicao);
    // QFile::copy does not overwrite, so pasta should be a fresh folder: an archive already there
    // would keep its old content.
    for (const QString &arquivo : fixture.entryList({QStringLiteral("*.zip")}, QDir::Files))
        QFile::copy(fixture.filePath(arquivo), edicao + arquivo);
    return edicao;
}
