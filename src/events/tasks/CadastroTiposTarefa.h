#pragma once

#include "core/db/JetRecordset.h"

#include <QString>

#include <optional>

class TSessao;

// The task types: listed by name with their group and description, saved
// after their checks (a new one takes its code from the counter, a changed
// one keeps it, so its tasks and event-type links still point to it) and
// deleted only when no event type lists them and no task uses them.
class CadastroTiposTarefa
{
public:
    explicit CadastroTiposTarefa(TSessao &sessao) : m_sessao(sessao) {}

    // Codigo, Nome, CodGrupo, Detalhamento, by name.
    JetRecordset Lista() const;
    JetRecordset Grupos() const;
    // The code saved; empty when refused (CampoRecusado names the box).
    std::optional<int> Grava(std::optional<int> codigo, const QString &nome, int codGrupo, const QString &detalhamento);
    const QString &CampoRecusado() const { return m_campoRecusado; }
    // After the user confirms and when nothing refers to the type.
    bool Exclui(int codigo);

private:
    std::optional<int> recusa(const QString &texto, const QString &campo);

    TSessao &m_sessao;
    QString m_campoRecusado;
};
