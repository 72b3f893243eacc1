#pragma once

#include <QDate>
#include <QDateTime>
#include <QVariantMap>
#include <QVector>

class JetConnection;
class Relatorio;
class TMainSettings;

// The living married couples: a spouse relationship whose two people are
// alive and both married (civil state 1), the husband the male one, with
// the spouses' bonds and ages and the wedding date with the time married.
// The husband's age, the years married and the wedding anniversary in a
// period may narrow the list.
class TrelCasais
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

    TrelCasais(JetConnection &db, const TMainSettings &settings) : m_db(db), m_settings(settings) {}

    void Abre(const Escolhas &escolhas);
    const QVector<QVariantMap> &Linhas() const { return m_linhas; }
    int NumRegistros() const { return int(m_linhas.size()); }

    // "Nome (Vínculo/45 anos)", or "Nome (Vínculo)" without a birth date.
    static QString Conjuge(const QString &nomeEVinculo, const QDate &nascimento, const QDate &hoje);
    // The wedding date and the time married: "10/05/2020 (6 anos)".
    static QString Casamento(const QDate &casamento, const QDate &hoje);

    Relatorio Layout() const;

private:
    bool aceita(const QVariantMap &linha, const Escolhas &e) const;

    JetConnection &m_db;
    const TMainSettings &m_settings;
    QVector<QVariantMap> m_linhas;
};
