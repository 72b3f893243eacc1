/*
 * Finds the credit lines that name one author and prints each with its song. Abre lets the
 * database pick candidate songs, then acrescentaLinhas converts each credit to plain text and
 * keeps just the lines containing the name. Monta prints the author above the columns, so it
 * relies on the name Abre stored.
 */
#include "reports/eventos/TrelAutoriaMusica.h"

#include "core/richtext/RtfPlainText.h"
#include "reports/engine/Relatorio.h"
#include "reports/MoldeDeRelatorio.h"

#include <QRegularExpression>

QString TrelAutoriaMusica::RetornaLinhaAutoria(QChar tipo, const QString &texto)
{
    // The marks are read as UTF-8 because "Transcrição" has accented letters; one match is enough.
    const auto contem = [&texto](std::initializer_list<const char *> marcas) {
        for (const char *m : marcas)
            if (texto.contains(QString::fromUtf8(m)))
                return true;
        return false;
    };
    // A lyrics line "John Smith" becomes "Autoria: John Smith", while "Port. John Smith" stays as
    // it is.
    if (tipo == QLatin1Char('L') && !contem({"Port.", "Adapt."}))
        return QStringLiteral("Autoria: ") + texto;
    if (tipo == QLatin1Char('M') && !contem({"Arr.", "Harm.", "Transcrição", "Adapt."}))
        return QStringLiteral("Composição: ") + texto;
    return texto;
}

void TrelAutoriaMusica::Abre(const ParametrosRelatEventos &p)
{
    m_linhas.clear();
    m_autor = p.NomeDoAutor;
    // Without this return an empty name would give the pattern "%%", which matches every credit
    // that is not null.
    if (m_autor.isEmpty())
        return;
    // The name is a bound value; the database's own case rules select, the
    // lines are then matched exactly.
    const QString padrao = QLatin1Char('%') + m_autor + QLatin1Char('%');
    for (const QVariantMap &m :
         Le(QStringLiteral("SELECT NumHino, Nome, AutoriaLetra, AutoriaMusica FROM Musicas WHERE AutoriaLetra LIKE :a1 "
                           "OR AutoriaMusica LIKE :a2"),
            {{QStringLiteral("a1"), padrao}, {QStringLiteral("a2"), padrao}})) {
        // Lyrics and music are handled apart, so a song that credits the author in both gives at
        // least two lines.
        acrescentaLinhas(m, QStringLiteral("AutoriaLetra"), QLatin1Char('L'));
        acrescentaLinhas(m, QStringLiteral("AutoriaMusica"), QLatin1Char('M'));
    }
}

void TrelAutoriaMusica::acrescentaLinhas(const QVariantMap &musica, const QString &coluna, QChar tipo)
{
    const QString credito = RtfPlainText::FromStored(musica.value(coluna).toString().toUtf8());
    // This test respects upper and lower case and sees the text without formatting, so a song the
    // database selected may still be dropped here.
    if (!credito.contains(m_autor))
        return;
    // The pair \r\n comes first in the pattern so that it counts as one break and not two.
    for (const QString &linha : credito.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
        // The printed number is the three characters from the fourth on: "ABC012" gives "012".
        if (linha.contains(m_autor))
            m_linhas.append({{QStringLiteral("NumHino"), musica.value(QStringLiteral("NumHino")).toString().mid(3, 3)},
                             {QStringLiteral("Nome"), musica.value(QStringLiteral("Nome"))},
                             {QStringLiteral("Autoria"), RetornaLinhaAutoria(tipo, linha)}});
    }
}

void TrelAutoriaMusica::Monta(Relatorio &relatorio) const
{
    using E = ElementoDeRelatorio;
    using M = MoldeDeRelatorio;
    const qreal largura = relatorio.LarguraUtilMm();
    BandaDeRelatorio &titulo = relatorio.tituloDoRelatorio;
    titulo.alturaMm = 2 * M::kLinhaMm + 4;
    M::Rotulo(titulo, 0, 1, 14, QStringLiteral("Autor:"));
    M::Rotulo(titulo, 14, 1, largura - 14, m_autor, false);
    M::Rotulo(titulo, 0, 2 + M::kLinhaMm, 22, QStringLiteral("Nº do Hino"));
    M::Rotulo(titulo, 24, 2 + M::kLinhaMm, 110, QStringLiteral("Título"));
    // The title column runs from 24 to 134 mm, so starting here at 136 leaves a 2 mm gap; the
    // detail fields below use the same positions.
    M::Rotulo(titulo, 136, 2 + M::kLinhaMm, largura - 136, QStringLiteral("Autoria"));
    titulo.elementos.append(E::Linha(QRectF(0, 2 * M::kLinhaMm + 3, largura, 0)));
    relatorio.detalhe.alturaMm = M::kLinhaMm;
    M::Campo(relatorio.detalhe, 0, 0, 22, QStringLiteral("NumHino"));
    M::Campo(relatorio.detalhe, 24, 0, 110, QStringLiteral("Nome"));
    relatorio.detalhe.elementos.append(
        E::Campo(QRectF(136, 0, largura - 136, M::kLinhaMm), QStringLiteral("Autoria")).Cresce());
}
