#pragma once

#include "music/ContextoImportacaoKTV.h"
#include "music/OpcoesImportacaoKTV.h"

#include <QHash>
#include <QSet>
#include <QString>

class TabelaKTV;

// The song files of the partner hymnal: one record per file that its archive
// holds, with a path in the kind's folder (the file itself stays in the
// archive), linked to the hymn of its number. Runs in one transaction and
// writes its flag only after the commit; a second run changes the records it
// finds instead of adding others.
class ImportacaoArquivosKTV
{
public:
    struct Pastas
    {
        QString partituras, letras, arranjos, harmonias;
    };

    struct Tipo
    {
        bool OpcoesImportacaoKTV::*opcao;
        const char *zip;
        const char *prefixo;
        const char *extensao;
        char tipoArquivo;
        int codTipoArqImp;
        const char *permissoes;
        QString Pastas::*pasta;
        const char *descricao;
    };
    static const Tipo kTipos[8];

    ImportacaoArquivosKTV(const ContextoImportacaoKTV &ctx, const Pastas &pastas, int codHinario);
    void Importa(const TabelaKTV &musicas, const OpcoesImportacaoKTV &opcoes);
    int Importados() const { return m_importados; }
    bool HouveErro() const { return m_erro; }

    // The key of a hymn's original pitch as a chord symbol ("Fá #" "F#"; "m"
    // after it for a tonal minor); empty for any other pitch.
    static QString Tom(const QString &alturaOriginal, const QString &tonalModal, const QString &maiorMenor);

private:
    void importaArquivo(const Tipo &tipo, const QString &numero, const QString &nomeHino);
    qint64 gravaRegistro(const Tipo &tipo, const QString &caminho, const QString &tom, bool &existia);

    const ContextoImportacaoKTV &m_ctx;
    Pastas m_pastas;
    int m_codHinario;
    QHash<QString, QSet<QString>> m_entradas;
    int m_importados = 0;
    bool m_erro = false;
};
