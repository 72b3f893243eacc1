#pragma once

#include "core/settings/LocalSettings.h"

#include <QList>
#include <QString>

#include <optional>

// The rules of the local settings editor that do not need its window: the
// document folders it edits, the checks its OK makes, in their order, and
// what it writes besides its fields.
class TdmLocsetter
{
public:
    struct Pasta
    {
        const PathKey *key;
        const char *rotulo; // the field's label (UTF-8)
    };
    // The folders of the page "Pastas", in the order they are shown.
    static const QList<Pasta> &Pastas();

    // What OK checks.
    struct Dados
    {
        bool secundaria = false;
        QString pastaPrincipal;
        QList<QString> pastas; // texts of Pastas(), in their order
        QString caminhoBD;
        QString caminhoModelo;
    };
    enum class Campo { PastaPrincipal, Pasta, CaminhoBD, CaminhoModelo };
    struct Falha
    {
        Campo campo;
        int pasta = -1; // index into Pastas() for Campo::Pasta
        QString mensagem;
    };

    explicit TdmLocsetter(const ProgramFolder &pasta) : m_pasta(pasta) {}

    // The first check that fails, or none: the principal station's folder of
    // a secondary station, the document folders, the database file, the slide
    // template, the database file's name.
    std::optional<Falha> VerificaOK(const Dados &dados) const;

    // "O arquivo <path> não existe!" when a path is given and names no file.
    static QString MensagemArquivoInexistente(const QString &caminho);
    // Empty when the text names an existing file (relative to the program folder).
    QString VerificaArquivo(const QString &caminho) const;

    // What a confirmed save writes besides the fields.
    static void GravaConfirmacao(LocalSettings &local);

private:
    bool existe(const QString &caminho) const;

    ProgramFolder m_pasta;
};
