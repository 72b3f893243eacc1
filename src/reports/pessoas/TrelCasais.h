#pragma once

#include "reports/RelatorioDeLinhas.h"

#include <QDate>
#include <QDateTime>

// The living married couples: a spouse relationship whose two people are
// alive and both married (civil state 1), the husband the male one, with
// the spouses' bonds and ages and the wedding date with the time married.
// The husband's age, the years married and the wedding anniversary in a
// period may narrow the list.
class TrelCasais : public RelatorioDeLinhas
{
public:
    struct Escolhas
    {
        bool filtraIdadeDoMarido = false;
        int idadeMinima = 0;
        int idadeMaxima = 150;
        bool filtraAnosDeCasados = false;
        int anosMinimo = 0;
        int anosMaximo = 150;
        bool filtraPeriodo = false;
        QDateTime inicio; // the first day at 00:00
        QDateTime fim;    // the last day at its last instant
        QDate hoje = QDate::currentDate();
    };

    TrelCasais(JetConnection &db, const TMainSettings &settings) : RelatorioDeLinhas(db), m_settings(settings) {}

    void Abre(const Escolhas &escolhas);
    QString Titulo() const override { return QStringLiteral("Relatório de Casais"); }

    // "Nome (Vínculo/45 anos)", or "Nome (Vínculo)" without a birth date.
    static QString Conjuge(const QString &nomeEVinculo, const QDate &nascimento, const QDate &hoje);
    // The wedding date and the time married: "10/05/2020 (6 anos)".
    static QString Casamento(const QDate &casamento, const QDate &hoje);

protected:
    bool Paisagem() const override { return true; }
    bool ContaPaginas() const override { return true; }
    void Monta(Relatorio &relatorio) const override;

private:
    bool aceita(const QVariantMap &linha, const Escolhas &e) const;

    const TMainSettings &m_settings;
};
