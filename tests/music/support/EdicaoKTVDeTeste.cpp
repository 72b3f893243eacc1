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

QString EdicaoKTVDeTeste::PastaTabelas()
{
    return qEnvironmentVariable("QUORVELLE_SOURCE_DIR") + QStringLiteral("/tests/music/ktv");
}

TabelaKTV EdicaoKTVDeTeste::Fonte::Tabela(const QString &nome)
{
    m_lidas << nome;
    if (nome == m_falhaEm)
        throw ErroFonteKTV(QStringLiteral("Não foi possível ler a tabela \"%1\" do banco de dados do KTV Digital.").arg(nome));
    QByteArray texto = m_substitutas.value(nome);
    if (!m_substitutas.contains(nome)) {
        QFile arquivo(QDir(m_pasta).filePath(nome + QStringLiteral(".csv")));
        if (!arquivo.open(QIODevice::ReadOnly))
            throw ErroFonteKTV(QStringLiteral("A tabela \"%1\" não existe.").arg(nome));
        texto = arquivo.readAll();
    }
    TabelaKTV tabela;
    QString erro;
    if (!tabela.Le(texto, erro))
        throw ErroFonteKTV(erro);
    return tabela;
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
    const QString edicao = QDir(pasta).filePath(QStringLiteral("KTVDigital"));
    QDir().mkpath(edicao);
    const auto escreve = [&](const char *nome, const QStringList &entradas) {
        QMap<QString, QByteArray> conteudo;
        for (const QString &e : entradas)
            conteudo.insert(e, e.toUtf8() + " da edição");
        EscreveZip(QDir(edicao).filePath(QLatin1String(nome)), conteudo);
    };
    // The edition's database stands in the archive as the file the reader is given.
    escreve("Dat.zip", {QStringLiteral("KTV.mdb")});
    escreve("CONPDF.zip", {QStringLiteral("KTVCon 001.pdf"), QStringLiteral("KTVCon 212.pdf"), QStringLiteral("KTVCon 300.pdf")});
    escreve("LETRTF.zip", {QStringLiteral("KTVLetra001.rtf")});
    escreve("CONMID.zip", {QStringLiteral("KTV 001.mid"), QStringLiteral("KTV 002.mid")});
    escreve("LETPPT.zip", {QStringLiteral("KTVLetra212.ppt")});
    escreve("FACPDF.zip", {QStringLiteral("KTVFAC 002.pdf")});
    escreve("CIFPDF.zip", {QStringLiteral("KTVCIF 212.pdf")});
    escreve("FACMID.zip", {QStringLiteral("KTVFAC 212.mid")});
    return edicao + QLatin1Char('/');
}
