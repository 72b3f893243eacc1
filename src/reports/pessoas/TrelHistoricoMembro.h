#pragma once

#include "reports/CriteriosDePessoas.h"

#include <QDate>
#include <QVariantMap>
#include <QVector>

#include <optional>

class JetConnection;
class Relatorio;
class TMainSettings;

// The history items of one history type or of all, grouped by type with
// the type's two complements and counted; the complements and the period
// narrow the items. The period's last day counts whole.
class TrelHistoricoMembro
{
public:
    struct Escolhas
    {
        int tipo = CriteriosDePessoas::kNenhum;
        std::optional<QString> complemento1;
        std::optional<QString> complemento2;
        bool filtraPeriodo = false;
        QDate inicio;
        QDate fim;
    };

    TrelHistoricoMembro(JetConnection &db, const TMainSettings &settings) : m_db(db), m_settings(settings) {}

    static CriteriosDePessoas::Sql Sql(const Escolhas &escolhas);
    void Abre(const Escolhas &escolhas);
    const QVector<QVariantMap> &Linhas() const { return m_linhas; }
    int NumRegistros() const { return int(m_linhas.size()); }
    QString Titulo() const;

    Relatorio Layout() const;

private:
    JetConnection &m_db;
    const TMainSettings &m_settings;
    QVector<QVariantMap> m_linhas;
    Escolhas m_escolhas;
};
