/*
 * Holds a fixed table of import archives and the naming rules that link a file to them.
 * MontacdsCDSHinariosImp() has to run before DadosArquivoImportado() can find a row, while the
 * static functions work from the text they are given and need no object. None of them looks at the
 * disk.
 */
#include "music/TabelaHinariosImp.h"

#include <QDir>
#include <QFileInfo>

namespace {

struct Arquivo
{
    const char *zip;
    char tipo;
    const char *prefixo;
};

// A row's position is its code: CIFPDF.zip is 1 and LCFRTF.zip is 8. Reordering or inserting rows
// would change the meaning of codes already stored, so new rows belong at the end.
constexpr Arquivo kArquivos[] = {
    {"CIFPDF.zip", 'P', "KTVCIF "}, {"CONMID.zip", 'A', "KTV "},     {"CONPDF.zip", 'P', "KTVCon "},
    {"FACMID.zip", 'A', "KTVFAC "}, {"FACPDF.zip", 'P', "KTVFAC "},  {"LETPPT.zip", 'L', "KTVLetra"},
    {"LETRTF.zip", 'L', "KTVLetra"}, {"LCFRTF.zip", 'H', "KTVCifra"},
};

// The first six characters of the file's name, which tell the edition it comes from.
QString edicao(const QString &caminho)
{
    // A shorter name is returned whole and simply matches no edition. The comparisons made with
    // the result are case-sensitive.
    return QFileInfo(caminho).fileName().left(6);
}

} // namespace

void TabelaHinariosImp::MontacdsCDSHinariosImp(int codHinario)
{
    // Clearing first lets the call be repeated with another hymnal code without doubling the rows.
    m_linhas.clear();
    int codigo = 0;
    for (const Arquivo &a : kArquivos)
        m_linhas.append({codHinario, ++codigo, QString::fromLatin1(a.zip), QLatin1Char(a.tipo),
                         QString::fromLatin1(a.prefixo)});
}

std::optional<TabelaHinariosImp::Linha> TabelaHinariosImp::DadosArquivoImportado(int codTipoArquivoDoHinario) const
{
    for (const Linha &l : m_linhas) {
        if (l.CodTipoArquivoDoHinario == codTipoArquivoDoHinario)
            return l;
    }
    return std::nullopt;
}

QString TabelaHinariosImp::MensagemSemDados(int codTipoArquivoDoHinario)
{
    return QStringLiteral("Não foi possível encontrar os dados do arquivo musical de código \"%1\"!")
        .arg(codTipoArquivoDoHinario);
}

QString TabelaHinariosImp::PastaImportacao(const QString &caminhoBD)
{
    // A relative path is resolved against the current directory. The result ends in a slash, so a
    // file name can be appended directly.
    return QFileInfo(caminhoBD).absolutePath() + QStringLiteral("/Arquivos/Importacao/");
}

QString TabelaHinariosImp::RetornaArquivoZipDoPDF(const QString &caminho)
{
    const QString e = edicao(caminho);
    if (e == QLatin1String("KTVCIF"))
        return QStringLiteral("CIFPDF.zip");
    if (e == QLatin1String("KTVCon"))
        return QStringLiteral("CONPDF.zip");
    if (e == QLatin1String("KTVFAC"))
        return QStringLiteral("FACPDF.zip");
    return QString();
}

QString TabelaHinariosImp::RetornaArquivoZipDoMIDI(const QString &caminhoPartitura)
{
    const QString e = edicao(caminhoPartitura);
    // Two score editions share one MIDI archive, so this does not map one to one like the score
    // archives.
    if (e == QLatin1String("KTVCIF") || e == QLatin1String("KTVCon"))
        return QStringLiteral("CONMID.zip");
    if (e == QLatin1String("KTVFAC"))
        return QStringLiteral("FACMID.zip");
    return QString();
}

QString TabelaHinariosImp::RetornaZipDoRTF(const QString &caminho)
{
    // There is no empty result here: a name without "CKTV" counts as lyrics.
    return QFileInfo(caminho).fileName().contains(QLatin1String("CKTV")) ? QStringLiteral("LCFRTF.zip")
                                                                          : QStringLiteral("LETRTF.zip");
}

QString TabelaHinariosImp::RetornaArquivoMIDIDaPartitura(const QString &caminhoPartitura)
{
    const QString zip = RetornaArquivoZipDoMIDI(caminhoPartitura);
    if (zip.isEmpty())
        return QString();
    const QString numero = RetornaNumHinoDoArquivo(QFileInfo(caminhoPartitura).fileName());
    // The prefixes agree with those of the two MIDI rows in kArquivos. "KTVFAC 012.pdf" gives
    // "KTVFAC 012.mid".
    return (zip == QLatin1String("CONMID.zip") ? QStringLiteral("KTV ") : QStringLiteral("KTVFAC ")) + numero
        + QStringLiteral(".mid");
}

QString TabelaHinariosImp::RetornaNumHinoDoArquivo(const QString &nomeArquivo)
{
    // In "KTVCIF 100.pdf" the characters at 7 to 9 are "100". The number stays text, which keeps
    // leading zeros, and a shorter name gives fewer characters or none. Any folder must be removed
    // beforehand.
    return nomeArquivo.mid(7, 3);
}
