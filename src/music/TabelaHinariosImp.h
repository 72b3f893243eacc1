#pragma once

#include <QChar>
#include <QList>
#include <QString>

#include <optional>

// The archives of the partner hymnal's digital edition in the import folder
// ("<database folder>Arquivos/Importacao/"): one row per kind of file, keyed
// by the code the import writes into each imported file's record, and the
// rules that find a file's archive, its hymn number and the MIDI arrangement
// that goes with a score, from the file's name alone.
class TabelaHinariosImp
{
public:
    struct Linha
    {
        int CodImportado = -9999;  // the partner hymnal's code
        int CodTipoArquivoDoHinario = 0;
        QString NomeArqZip;
        QChar TipoArqZip;
        QString NomeInicial;
    };

    // The eight rows, with the partner hymnal's code (-9999 when it does not exist).
    void MontacdsCDSHinariosImp(int codHinario);
    const QList<Linha> &Linhas() const { return m_linhas; }
    // The row of a kind of imported file; nothing when there is none.
    std::optional<Linha> DadosArquivoImportado(int codTipoArquivoDoHinario) const;
    // "Não foi possível encontrar os dados do arquivo musical de código "<n>"!"
    static QString MensagemSemDados(int codTipoArquivoDoHinario);

    // The import folder beside the database file.
    static QString PastaImportacao(const QString &caminhoBD);

    // The archive of a score, of the MIDI arrangement of a score, of a lyrics or chord-chart text;
    // empty when the name is none of the edition's.
    static QString RetornaArquivoZipDoPDF(const QString &caminho);
    static QString RetornaArquivoZipDoMIDI(const QString &caminhoPartitura);
    static QString RetornaZipDoRTF(const QString &caminho);
    // The MIDI file that goes with a score ("KTV 100.mid" for "KTVCIF 100.pdf").
    static QString RetornaArquivoMIDIDaPartitura(const QString &caminhoPartitura);
    // The hymn number of a score or MIDI file: three characters after a seven-character prefix.
    static QString RetornaNumHinoDoArquivo(const QString &nomeArquivo);

private:
    QList<Linha> m_linhas;
};
