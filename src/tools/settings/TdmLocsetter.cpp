/*
 * Holds the document folder list of the local settings editor and the checks its OK runs.
 * VerificaOK stops at the first failure and reports which field it belongs to, so a caller can
 * show that field. The list's order is shared state in effect: Dados::pastas, Falha::pasta and
 * OrdemDaChecagem are indexes into it, so inserting or moving a folder means adapting them
 * together.
 */
#include "tools/settings/TdmLocsetter.h"

#include "tools/settings/ChecagemDePasta.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

// The order OK checks the folders in (indexes into Pastas()).
constexpr int OrdemDaChecagem[] = {1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10};

} // namespace

const QList<TdmLocsetter::Pasta> &TdmLocsetter::Pastas()
{
    static const QList<Pasta> pastas{
        {&LocalKeys::Harmonias, "Harmonias"},
        {&LocalKeys::Letras, "Letras"},
        {&LocalKeys::Partituras, "Partituras"},
        {&LocalKeys::ArranjosMusicais, "Arranjos musicais (.mid, .kar, .wrk, etc)"},
        {&LocalKeys::GravacoesDigitalizadas, "Gravações digitalizadas (.mp3, .wma, .wav, etc)"},
        {&LocalKeys::Pasta, "Ordens de culto"},
        {&LocalKeys::PastaModelos, "Modelos de ordens de culto"},
        {&LocalKeys::Fotos, "Fotos"},
        {&LocalKeys::Cartas, "Padrões de cartas"},
        {&LocalKeys::ModelosPlanilhas, "Modelos de Planilha"},
        {&LocalKeys::Planilhas, "Planilhas"},
    };
    return pastas;
}

std::optional<TdmLocsetter::Falha> TdmLocsetter::VerificaOK(const Dados &dados) const
{
    // The principal folder matters just on a secondary station; elsewhere its text is not looked
    // at.
    if (dados.secundaria) {
        const QString erro =
            ChecagemDePasta::Verifica(u8("Pasta do QUORVELLE na máquina principal"), dados.pastaPrincipal, m_pasta);
        if (!erro.isEmpty())
            return Falha{Campo::PastaPrincipal, -1, erro};
    }
    // The first two folders are checked in swapped order: with both wrong, the failure reported is
    // "Letras" (index 1), not "Harmonias" (index 0).
    for (const int i : OrdemDaChecagem) {
        // value(i) gives an empty text when the list is shorter than Pastas(), and an empty folder
        // is accepted.
        const QString erro = ChecagemDePasta::Verifica(u8(Pastas().at(i).rotulo), dados.pastas.value(i), m_pasta);
        if (!erro.isEmpty())
            return Falha{Campo::Pasta, i, erro};
    }
    // The database is required, since existe refuses an empty path; the template below is optional
    // and skipped when empty.
    if (!existe(dados.caminhoBD))
        return Falha{Campo::CaminhoBD, -1, MensagemArquivoInexistente(dados.caminhoBD)};
    if (!dados.caminhoModelo.isEmpty() && !existe(dados.caminhoModelo))
        return Falha{Campo::CaminhoModelo, -1, MensagemArquivoInexistente(dados.caminhoModelo)};
    // Compared in upper case, so "dados.mdb" passes; a file that exists under another extension
    // gets this far and is refused.
    if (!dados.caminhoBD.toUpper().endsWith(QLatin1String(".MDB")))
        return Falha{Campo::CaminhoBD, -1,
                     u8("O arquivo de banco de dados não foi encontrado na pasta definida na configuração do "
                        "Quorvelle (\"")
                         + dados.caminhoBD
                         + u8("\"! Escolha um  novo caminho clicando na aba \"Banco de Dados\" e altere seu caminho "
                              "clicando no botão \"...\" ao lado da caixa de texto com o nome \"Caminho do Banco de "
                              "Dados\".")};
    return std::nullopt;
}

QString TdmLocsetter::MensagemArquivoInexistente(const QString &caminho)
{
    return u8("O arquivo ") + caminho + u8(" não existe!");
}

QString TdmLocsetter::VerificaArquivo(const QString &caminho) const
{
    return caminho.isEmpty() || existe(caminho) ? QString() : MensagemArquivoInexistente(caminho);
}

bool TdmLocsetter::existe(const QString &caminho) const
{
    if (caminho.isEmpty())
        return false;
    // isFile is false for a folder, so a path naming one counts as not existing.
    return QFileInfo(QDir::isAbsolutePath(caminho) ? caminho : m_pasta.filePath(caminho)).isFile();
}

void TdmLocsetter::GravaConfirmacao(LocalSettings &local)
{
    local.Write(LocalKeys::JaConfigurou, true);
}
