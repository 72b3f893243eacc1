/*
 * Loads a found file into a read-only text box and then marks the theme's keywords in it. The
 * marks use the format last given to SetFormatoDePesquisa, so a new format shows only from the
 * next Mostra call.
 */
#include "music/PaginaMusicaPotencial.h"

#include "core/richtext/RtfReader.h"
#include "music/ArquivoDeTexto.h"
#include "music/MarcadorDePalavraChave.h"

#include <QFile>
#include <QGroupBox>
#include <QTextEdit>
#include <QVBoxLayout>

PaginaMusicaPotencial::PaginaMusicaPotencial(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MusicaPotencial"));
    auto *caixa = new QGroupBox(QStringLiteral(" Música candidata ao tema "), this);
    auto *dentro = new QVBoxLayout(caixa);
    m_texto = new QTextEdit(caixa);
    m_texto->setObjectName(QStringLiteral("rchedtMusicaEmPotencialComPalavrasGrifadas"));
    m_texto->setReadOnly(true);
    dentro->addWidget(m_texto);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(caixa);
}

void PaginaMusicaPotencial::Mostra(const QString &caminho, const QStringList &palavras)
{
    // Cleared first, so a file that can't be opened or read leaves the box empty instead of
    // showing the previous song.
    m_texto->clear();
    if (ArquivoDeTexto::ERtf(caminho)) {
        QFile arquivo(caminho);
        if (arquivo.open(QIODevice::ReadOnly))
            RtfReader::Read(arquivo.readAll(), *m_texto->document());
    } else if (const std::optional<ArquivoDeTexto::Conteudo> c = ArquivoDeTexto::Le(caminho)) {
        m_texto->setPlainText(c->texto);
    }
    // Marking works on the loaded document, so it has to follow the load.
    for (const QString &p : palavras)
        MarcadorDePalavraChave::MarcaPalavraChave(*m_texto->document(), p, m_formato);
}
