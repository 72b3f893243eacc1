#pragma once

#include "reports/pessoas/RelatorioDePessoas.h"

// The membership card of each person chosen, by name, several to an A4
// page: the front (church, title, name, identification number, contributor
// code, member since the earliest admission, date of issue, logo) and the
// back (photo, the card text, the signature line), side by side, to be cut
// out and folded.
class TrelCarteiraDeMembro : public RelatorioDePessoas
{
public:
    explicit TrelCarteiraDeMembro(JetConnection &db) : RelatorioDePessoas(db) {}

    static constexpr qreal kAlturaMm = 52.917;

    QString Titulo() const override { return QStringLiteral("Carteirinha da Igreja"); }
    // The card's title and text, chosen before each printing.
    void SetTituloDaCarteira(const QString &titulo) { m_tituloDaCarteira = titulo; }
    void SetTexto(const QString &texto) { m_texto = texto; }
    Relatorio Layout(const TMainSettings &settings) const override;

protected:
    QString Base() const override;
    QString Ordem(const ParametrosRelatPessoas &) const override { return QStringLiteral("ORDER BY Participantes.Nome"); }
    bool Aceita(const QVariantMap &, const ParametrosRelatPessoas &) const override { return true; }
    void Monta(Relatorio &) const override {}

private:
    QString m_tituloDaCarteira = QStringLiteral("Carteira de Membro");
    QString m_texto;
};
