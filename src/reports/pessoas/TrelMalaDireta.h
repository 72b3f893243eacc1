#pragma once

#include "reports/pessoas/RelatorioDePessoas.h"

// The mailing labels: the label text each person's record keeps, three
// across and thirty to a Letter page, for the people whose address is
// complete. Ordem 0 sorts by CEP, 1 by city then CEP, 2 by name. The
// people left out for an incomplete address are read apart, so that the
// user sees them before printing.
class TrelMalaDireta : public RelatorioDePessoas
{
public:
    explicit TrelMalaDireta(JetConnection &db) : RelatorioDePessoas(db) {}

    // The label grid, in millimetres from the paper's edges.
    static constexpr qreal kMargemEsquerdaMm = 5.08;
    static constexpr qreal kMargemSuperiorMm = 12.7;
    static constexpr qreal kAlturaMm = 25.654;
    static constexpr qreal kColunasMm[3] = {6.35, 76.2, 146.05};
    static constexpr qreal kTextoEsquerdaMm = 2.646;
    static constexpr qreal kTextoTopoMm = 3.44;
    static constexpr qreal kTextoLarguraMm = 64.823;
    static constexpr qreal kTextoAlturaMm = 18.256;
    static constexpr int kLinhasDaEtiqueta = 5;

    QString Titulo() const override { return QStringLiteral("Mala Direta"); }
    // The labels three to a detail row, left to right, no header or footer.
    Relatorio Layout(const TMainSettings &settings) const override;

    // The people chosen whose address, CEP, city, state or label text is
    // missing, by name, through the same age and birthday tests.
    QVector<QVariantMap> Incompletos(const ParametrosRelatPessoas &parametros) const;
    // "Copiar": a line a person, name, address, district, city and state
    // joined by two blanks.
    static QString TextoParaCopiar(const QVector<QVariantMap> &incompletos);

protected:
    QString Base() const override;
    QString Extra() const override;
    QString Ordem(const ParametrosRelatPessoas &parametros) const override;
    bool Aceita(const QVariantMap &linha, const ParametrosRelatPessoas &parametros) const override;
    void Monta(Relatorio &) const override {}
};
