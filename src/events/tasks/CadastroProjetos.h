#pragma once

#include "core/db/JetRecordset.h"

#include <QDate>
#include <QString>

#include <optional>

class TSessao;

// The projects: listed by name, saved after their checks with their dates
// kept without time (an end erased is kept empty), and deleted only when no
// cost centre, event or task belongs to them.
class CadastroProjetos
{
public:
    explicit CadastroProjetos(TSessao &sessao) : m_sessao(sessao) {}

    // Codigo, Nome, Descricao, DataInicial, DataFinal, by name.
    JetRecordset Lista() const;
    // The code saved; empty when refused (CampoRecusado names the box).
    std::optional<int> Grava(std::optional<int> codigo, const QString &nome, const QString &descricao,
                             const QDate &inicio, const QDate &fim);
    const QString &CampoRecusado() const { return m_campoRecusado; }
    // After the user confirms and when nothing belongs to the project.
    bool Exclui(int codigo);

private:
    std::optional<int> recusa(const QString &texto, const QString &campo);
    bool temReferencia(const QString &sql, int codigo, const QString &texto);

    TSessao &m_sessao;
    QString m_campoRecusado;
};
