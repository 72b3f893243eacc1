#pragma once

#include "reports/engine/ElementoDeRelatorio.h"

#include <QString>

struct BandaDeRelatorio;
struct GrupoDeRelatorio;

// Pieces the reports' layouts share, in millimetres from a band's top left
// corner: captions, fields, dates, check marks, the rich texts whose caption
// shows only when they hold something, and the counts that close a group or
// the whole report.
class MoldeDeRelatorio
{
public:
    static constexpr qreal kLinhaMm = 5;

    // A caption in bold, and the column's text at its right.
    static void Rotulado(BandaDeRelatorio &banda, qreal x, qreal y, qreal larguraRotulo, const QString &rotulo,
                         qreal larguraCampo, const QString &coluna);
    static void Rotulo(BandaDeRelatorio &banda, qreal x, qreal y, qreal largura, const QString &texto,
                       bool negrito = true, qreal pontos = 10);
    static void Campo(BandaDeRelatorio &banda, qreal x, qreal y, qreal largura, const QString &coluna,
                      bool negrito = false, qreal pontos = 10);
    // A date and time as "dd/MM/yyyy hh:mm".
    static void DataHora(BandaDeRelatorio &banda, qreal x, qreal y, qreal largura, const QString &coluna);
    // A caption and a box ticked when the column holds "S".
    static void Marca(BandaDeRelatorio &banda, qreal x, qreal y, qreal larguraRotulo, const QString &rotulo,
                      const QString &coluna);
    // The caption, shown only when the rich text holds words, and the text
    // beside it, growing the band.
    static void TextoRico(BandaDeRelatorio &banda, qreal x, qreal y, qreal larguraRotulo, const QString &rotulo,
                          qreal larguraTexto, const QString &coluna);
    // A group on the column whose every value but the first starts a page,
    // under a header of the given height.
    static GrupoDeRelatorio GrupoPorPagina(const QString &coluna, qreal alturaDoCabecalhoMm = 0);
    // Along a group header's top, a caption and the column's text from its
    // right to the page's edge, both in bold and larger than the rows.
    static void Destaque(BandaDeRelatorio &cabecalho, qreal largura, qreal larguraRotulo, const QString &rotulo,
                         const QString &coluna, qreal pontos = 12, qreal alturaMm = 6);
    // A caption and how many rows the group closed.
    static void Total(BandaDeRelatorio &rodape, qreal x, const QString &rotulo, qreal larguraRotulo = 35);
    // A rule across the page, then a caption and how many rows the report listed.
    static void TotalGeral(BandaDeRelatorio &sumario, qreal largura, const QString &rotulo, qreal larguraRotulo = 20);
    // A rule across the page, then a caption and how many rows the group closed.
    static void TotalDoGrupo(BandaDeRelatorio &rodape, qreal largura, const QString &rotulo, qreal larguraRotulo = 20);

    static QString TextoDeDataHora(const QVariant &valor);
    // Whether a stored text, formatted or not, holds anything but blanks.
    static bool TemTexto(const ContextoDeBanda &contexto, const QString &coluna);
    static ElementoDeRelatorio::Condicao Marcado(const QString &coluna);
};
