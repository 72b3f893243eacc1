/*
 * Lists the files attached to each song, under a heading for the song and another for the kind of
 * file. Abre reads the songs that have files, drops the unwanted rows and adds the readable kind
 * that NomeTipoArquivo finds for the stored letter. Monta groups on that added column, so a row
 * has to pass through Abre before it can be laid out. No period is applied, since no event takes
 * part in the statement.
 */
#include "reports/eventos/TrelMusicasXArquivos.h"

#include "reports/engine/Relatorio.h"
#include "reports/MoldeDeRelatorio.h"

#include <QHash>

QString TrelMusicasXArquivos::NomeTipoArquivo(const QString &tipo)
{
    // Built on the first call and kept for later ones. A letter that isn't in the table gives an
    // empty string, so such a file is still listed, under a blank heading.
    static const QHash<QString, QString> nomes = {
        {QStringLiteral("A"), QStringLiteral("Gravações Digitalizadas")}, {QStringLiteral("H"), QStringLiteral("Cifras")},
        {QStringLiteral("L"), QStringLiteral("Letras")}, {QStringLiteral("M"), QStringLiteral("Arranjos Musicais")},
        {QStringLiteral("P"), QStringLiteral("Partituras")}};
    return nomes.value(tipo);
}

void TrelMusicasXArquivos::Abre(const ParametrosRelatEventos &p)
{
    m_linhas.clear();
    for (QVariantMap l : Le(QStringLiteral("SELECT DISTINCT M.Codigo AS CodMusica, M.Nome AS Nome, M.Tipo AS Tipo, "
                                           "A.CaminhoArquivo AS CaminhoArquivo, A.Tom AS Tom, A.Descricao AS Descricao, "
                                           "A.TipoArquivo AS TipoArquivo FROM Musicas AS M INNER JOIN MusicasXArquivos AS X "
                                           "ON X.CodMusica = M.Codigo INNER JOIN ArquivosMusicais AS A ON X.CodArquivo = A.Codigo "
                                           "ORDER BY M.Nome, M.Tipo, A.Tom"))) {
        // Songs whose name is null, empty or only spaces are left out, whatever the filters say.
        if (l.value(QStringLiteral("Nome")).toString().trimmed().isEmpty() || !TipoAceito(l, p)
            || !Igual(p.FiltraPorMusica, l.value(QStringLiteral("CodMusica")), p.ParamCodMusica))
            continue;
        l.insert(QStringLiteral("NomeTipoArquivo"), NomeTipoArquivo(l.value(QStringLiteral("TipoArquivo")).toString()));
        m_linhas.append(l);
    }
}

void TrelMusicasXArquivos::Monta(Relatorio &relatorio) const
{
    using E = ElementoDeRelatorio;
    using M = MoldeDeRelatorio;
    const qreal largura = relatorio.LarguraUtilMm();
    GrupoDeRelatorio musica;
    musica.coluna = QStringLiteral("CodMusica");
    musica.cabecalho.alturaMm = M::kLinhaMm + 3;
    M::Campo(musica.cabecalho, 0, 2, largura, QStringLiteral("Nome"), true, 11);
    // Printed again whenever the kind changes from one file to the next.
    GrupoDeRelatorio tipo;
    tipo.coluna = QStringLiteral("NomeTipoArquivo");
    tipo.cabecalho.alturaMm = M::kLinhaMm + 1;
    M::Campo(tipo.cabecalho, 5, 1, largura - 5, QStringLiteral("NomeTipoArquivo"), true);
    // The kind is nested in the song, but the rows are sorted by key and not by kind. Files of
    // kinds P, L and P in key order therefore give three kind headings under one song.
    relatorio.grupos = {musica, tipo};
    BandaDeRelatorio &detalhe = relatorio.detalhe;
    detalhe.alturaMm = 2 * M::kLinhaMm;
    M::Rotulado(detalhe, 10, 0, 16, QStringLiteral("Arquivo:"), largura - 70, QStringLiteral("CaminhoArquivo"));
    // Decides whether the "Tom:" label prints, so a file without a key doesn't show a label with
    // nothing after it. The field needs no such test, as an empty value leaves no text.
    const auto comTom = [](const ContextoDeBanda &c) { return !c.Texto(QStringLiteral("Tom")).trimmed().isEmpty(); };
    detalhe.elementos.append(E::Rotulo(QRectF(largura - 50, 0, 12, M::kLinhaMm), QStringLiteral("Tom:"), E::Arial(10, true)).VisivelSe(comTom));
    M::Campo(detalhe, largura - 38, 0, 38, QStringLiteral("Tom"));
    // The second line of the band, which is why its height is two lines. Label and text fill the
    // width from the indent on: 10 + 24 + (largura - 34) = largura.
    M::TextoRico(detalhe, 10, M::kLinhaMm, 24, QStringLiteral("Descrição:"), largura - 34, QStringLiteral("Descricao"));
}
